/*
 * Turns a level's pieces into SVG that shows its starting position. LayoutMarkup sends each piece
 * through one Painter, which picks the overload for the piece's type, finds the matching game
 * sprite and appends its placed markup. Coordinates stay in actor units with the floor at 0 until
 * the outer group scales and moves the whole. Tiles, targets and the ninja are gathered apart, so
 * the order of the pieces does not decide which kind lies on top.
 */
#include "assets/thumbnails/LayoutMarkup.h"

#include <algorithm>

#include "assets/sprites/Sprite.h"
#include "tools/assets/Artwork.h"

using namespace levels;

namespace assets {
namespace {

/// Clockwise, by direction. A field's tile points to the right.
constexpr int kFieldDegrees[] = {0, 180, -90, 90};
/// At its true size a tiny ball would be a speck.
constexpr Length kLeastRadius = B / 2;

// The list is built on the first call and stays unchanged afterwards, so the returned reference
// remains valid and Painter can keep one. The name has to match a GameSprites frame exactly.
const Sprite& FindSprite(std::string_view name) {
    static const std::vector<Sprite> sprites = GameSprites();
    return *std::ranges::find(sprites, name, &Sprite::name);
}

/// Collects the drawing of each kind of piece, in actor units with y running downwards from the floor.
class Painter {
public:
    // Keeps a reference to the colours, so the level must outlive the painter.
    explicit Painter(const Colors& levelColors) : colors(levelColors) {}

    void operator()(const RoundBall& ball) { AddTarget("ball", colors.balls, ball.x, ball.y, ball.size); }

    void operator()(const Pentagon& pentagon) {
        AddTarget("pentagon", colors.pentagons, pentagon.x, pentagon.y, pentagon.size);
    }

    void operator()(const Blocks& blocks) {
        // A level that names no block colour gets red ones.
        const char* color = ObstacleKinds::kColorNames[colors.blocks.value_or(BlockRed)];
        const Sprite& tile = FindSprite(Markup("block_{}{}", color, blocks.breakable ? "_d" : ""));
        AddTiles(tile, blocks.x, blocks.y, blocks.wide, blocks.high, 0);
    }

    void operator()(const Field& field) {
        const bool lies = ForceFieldKinds::IsHorizontal(field.direction);
        // A field is one tile thick: a horizontal one spreads its tiles across, any other stacks
        // them upwards. One that switches on and off, with nonzero switchSeconds, uses the second
        // drawing.
        AddTiles(FindSprite(field.switchSeconds ? "forcefield2" : "forcefield"), field.x, field.y,
                 lies ? field.tiles : 1, lies ? 1 : field.tiles, kFieldDegrees[field.direction]);
    }

    void operator()(const NinjaAt& start) { ninjaX = start.x; }

    // What comes later covers what comes before, so the ninja is in front. Its y is half a body
    // above the floor, because Place works from the centre.
    std::string Result() const { return tiles + targets + Place(ninja, ninjaX, F + N / 2, ninja.width, 0); }

private:
    float Units(Length length) const {
        return length.InPixels(1, kNinjaBodyHeightShare * static_cast<float>(ninja.height));
    }

    /// A sprite by its centre.
    std::string Place(const Sprite& sprite, Length x, Length y, double width, int degrees) const {
        // SVG applies the transforms from right to left: scale, turn, then move. The inner svg is
        // centred on the origin, so the sprite turns about its middle, and it gives percentages in
        // the markup the frame's size to refer to. A ball frame of 192 drawn 48 wide is scaled by
        // 0.25.
        return Markup(
            "<g transform='translate({} {}) rotate({}) scale({})'>"
            "<svg x='{}' y='{}' width='{}' height='{}'>{}</svg></g>",
            Units(x), Units(F - y), degrees, width / sprite.width, -sprite.width / 2.0, -sprite.height / 2.0,
            sprite.width, sprite.height, sprite.markup);
    }

    void AddTarget(const char* shape, std::optional<BallKinds::EColor> color, Length x, Length y,
                   BallKinds::ESize size) {
        const char* colorName = BallKinds::kColorNames[color.value_or(ColorBlack)];
        // The sprite is as wide as the diameter, hence twice this radius below. A size under the
        // least radius is enlarged on the thumbnail but keeps its true centre.
        const float radius = std::max(Units(R(size)), Units(kLeastRadius));
        targets += Place(FindSprite(Markup("{}_{}", shape, colorName)), x, y, 2 * radius, 0);
    }

    // `left` and `bottom` are the corner of the group, while Place wants centres, hence the added
    // halves. Three tiles across have their centres at 0.5, 1.5 and 2.5 B. Passing the tile's own
    // width keeps its scale at 1.
    void AddTiles(const Sprite& tile, Length left, Length bottom, int wide, int high, int degrees) {
        for (int column = 0; column < wide; ++column) {
            for (int row = 0; row < high; ++row)
                tiles +=
                    Place(tile, left + (column + 0.5) * B, bottom + (row + 0.5) * B, tile.width, degrees);
        }
    }

    const Colors& colors;
    const Sprite& ninja = FindSprite("ninja_idle1");
    // The middle of the playfield, unless the level has a NinjaAt piece; with several, the last
    // one counts.
    Length ninjaX = W / 2;
    std::string tiles, targets;
};

}  // namespace

std::string LayoutMarkup(const Level& level, double width, double floorY) {
    Painter painter(level.colors);
    // The painter is passed as an lvalue, so the same object collects the pieces. A new type of
    // piece needs its own overload in Painter.
    for (const Piece& piece : level.layout.pieces) std::visit(painter, piece);
    // The scale is applied before the shift, so `floorY` is in the units of the result and not in
    // actor units.
    return Markup("<g transform='translate(0 {}) scale({})'>{}</g>", floorY, width / W.actorUnits,
                  painter.Result());
}

}  // namespace assets
