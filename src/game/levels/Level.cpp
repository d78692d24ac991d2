/*
 * Puts level layouts together from small pieces. The modifiers of the pieces return changed
 * copies, so calls can be chained. Stairs, Row, Column and BothSides repeat a layout by appending
 * shifted or mirrored copies of its pieces, which keeps the order of creation.
 */
#include "game/levels/Level.h"

namespace levels {
namespace {

// `piece` is taken by value, so the original keeps its old member.
template <class Kind, class Member, class Value>
Kind With(Kind piece, Member Kind::*member, const Value& value) {
    piece.*member = value;
    return piece;
}

template <class Kind>
void Shift(Kind& piece, Length x, Length y) {
    piece.x = piece.x + x;
    // NinjaAt has no y, so the vertical step is left out for it at compile time.
    if constexpr (requires { piece.y; }) piece.y = piece.y + y;
}

void Mirror(RoundBall& ball) {
    ball.x = W - ball.x;
    if (ball.direction != DirectionNone)
        ball.direction = ball.direction == DirectionLeft ? DirectionRight : DirectionLeft;
}

void Mirror(Pentagon& pentagon) {
    pentagon.x = W - pentagon.x;
    pentagon.heading.x = -pentagon.heading.x;
}

void Mirror(Blocks& blocks) {
    // Blocks are placed by their left edge, so their width is taken off as well. If W were 20 B,
    // four blocks at 3 B would move to 13 B.
    blocks.x = W - blocks.x - blocks.wide * B;
}

void Mirror(Field& field) {
    // A horizontal field is `tiles` blocks wide, a vertical one a single block.
    field.x = W - field.x - (ForceFieldKinds::IsHorizontal(field.direction) ? field.tiles : 1) * B;
}

void Mirror(NinjaAt& ninja) {
    ninja.x = W - ninja.x;
}

/// Appends the pieces of `source`, each after a change.
template <class Change>
void AppendChanged(Layout& layout, const Layout& source, Change change) {
    // The copy is changed in place. `source` must not be `layout` itself, as appending would upset
    // the loop; the callers pass a separate layout.
    for (const Piece& piece : source.pieces) std::visit(change, layout.pieces.emplace_back(piece));
}

}  // namespace

RoundBall RoundBall::Rolling(BallKinds::ERollMode mode) const {
    return With(*this, &RoundBall::rollMode, mode);
}

RoundBall RoundBall::TurningOnFloor(int bounces, BallKinds::EDirection heading) const {
    return With(*this, &RoundBall::turnOnFloor, Turn{bounces, heading});
}

RoundBall RoundBall::TurningOnBlock(int bounces, BallKinds::EDirection heading) const {
    return With(*this, &RoundBall::turnOnBlock, Turn{bounces, heading});
}

Blocks Blocks::Breakable() const {
    return With(*this, &Blocks::breakable, true);
}

Blocks Blocks::Moving(const Patrol& way) const {
    return With(*this, &Blocks::patrol, way);
}

Field Field::SwitchingEvery(float seconds) const {
    return With(*this, &Field::switchSeconds, seconds);
}

Layout::Layout(std::initializer_list<Layout> parts) {
    for (const Layout& part : parts) pieces.insert(pieces.end(), part.pieces.begin(), part.pieces.end());
}

Layout Stairs(int count, Length stepX, Length stepY, const Layout& first) {
    // The first copy is unshifted, so three copies with a step of 2 lie at 0, 2 and 4. A count
    // below 1 still gives one copy.
    Layout run = first;
    for (int i = 1; i < count; ++i)
        AppendChanged(run, first, [&](auto& piece) { Shift(piece, i * stepX, i * stepY); });
    return run;
}

Layout Row(int count, Length step, const Layout& first) {
    return Stairs(count, step, {}, first);
}

Layout Column(int count, Length step, const Layout& first) {
    return Stairs(count, {}, step, first);
}

Layout BothSides(const Layout& layout) {
    Layout both = layout;
    AppendChanged(both, layout, [](auto& piece) { Mirror(piece); });
    return both;
}

}  // namespace levels
