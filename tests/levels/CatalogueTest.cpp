// What each level holds, read back from the play layer.

#include <algorithm>
#include <map>

#include "engine/core/Text.h"
#include "levels/LevelTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// The colours are those of balls/pentagons/blocks; a dash leaves one as it was. "br." are breakable groups.
constexpr struct {
    // Levels count from 1. The static_assert in the test compares only the number of rows, so a
    // number used twice would leave another level out.
    int number;
    // Compared letter by letter with layer->levelTitle, so both have to change together.
    const char* title;
    // Must equal the text from ContentsOf exactly, including the order of its parts. Level 59, for
    // example, lasts 70 s, has black balls and red blocks, runs at 1.8 times the speed, and holds
    // one small, one medium and two large balls, nine blocks of which seven break, and a field of
    // five tiles that pushes left. Letters run from T for tiny to H for huge.
    const char* contents;
} kCatalogue[] = {
    {1, "the angry balls are here!", "45 s, yellow/-/-, balls 1M"},
    {2, "the ball generator?", "55 s, violet/-/-, balls 1L"},
    {3, "the streets are not safe", "65 s, blue/-/-, balls 1S 1M"},
    {4, "I thought that I can have breakfast", "60 s, magenta/-/blue, balls 1M 1L, blocks 1"},
    {5, "the only tourist on the beach", "70 s, red/-/-, balls 1H"},
    {6, "danger everywhere I go", "75 s, cyan/-/blue, balls 2M 1L, blocks 1"},
    {7, "the summer is over", "85 s, red/-/-, balls 2M 2L"},
    {8, "still too many to-dos on my list", "70 s, blue/-/-, balls 2L"},
    {9, "shoot the balls, beat the score!", "80 s, black/-/blue, balls 2M 1L, blocks 2"},
    {10, "they are invading the pacific too?", "85 s, yellow/-/-, balls 1M 2L"},
    {11, "the greatest ninja in the city", "70 s, orange/-/red, balls 3S 1L, blocks 1"},
    {12, "is someone for a vacation on hawaii?", "90 s, violet/-/red, balls 1L 1H, blocks 1"},
    {13, "where are the penguins?", "50 s, black/-/-, balls 6S"},
    {14, "scarywood", "100 s, green/-/green, balls 6M, blocks 1"},
    {15, "a nice day for ball shooting", "70 s, cyan/-/-, x1.3, balls 2L"},
    {16, "home, sweet home, get ready for me", "60 s, red/-/-, x1.5, balls 6S"},
    {17, "can I rest a little in my home?", "70 s, violet/-/green, balls 6S 1L, blocks 2"},
    {18, "halloween is here", "90 s, white/-/green, balls 3M, blocks 2"},
    {19, "fun in the mojave desert", "30 s, blue/-/red, balls 8T, blocks 1"},
    {20, "balls are even in my dreams", "100 s, magenta/-/-, balls 3L"},
    {21, "the ball factory open again", "90 s, green/-/green, balls 1M 2L, blocks 1"},
    {22, "carefully thought out jumping", "90 s, orange/-/red, balls 1M 1H, blocks 1"},
    {23, "my darling's house is under attack!", "90 s, cyan/-/-, balls 4M 1L"},
    {24, "where am I?", "90 s, yellow/-/red, balls 2M 2L, blocks 3"},
    {25, "night in new york", "90 s, black/-/red, balls 1H, blocks 19 (16 br.)"},
    {26, "beat the score in los angeles", "120 s, violet/-/red, balls 2M 2L, blocks 2"},
    {27, "an eden for balls? not for long!", "100 s, red/-/red, balls 2S 2L, blocks 20 (16 br.)"},
    {28, "having fun in a strange town", "90 s, cyan/-/green, balls 2S 1M 1L, blocks 21 (18 br.)"},
    {29, "get out of my backyard!", "85 s, orange/-/blue, balls 2S 2M 1L, blocks 10 (9 br.)"},
    {30, "my neighbours run away", "90 s, violet/-/blue, balls 1L 1H, blocks 1"},
    {31, "back on the street again", "60 s, yellow/-/green, balls 18T, blocks 3"},
    {32, "I wish I could sail away for a break", "110 s, orange/-/red, balls 3S 1L 1H, blocks 2"},
    {33, "what are these? balls' nests?", "50 s, violet/-/blue, x1.5, balls 3M, blocks 4 (2 br.)"},
    {34, "dawn in miami beach", "120 s, yellow/-/green, balls 2H, blocks 8 (7 br.)"},
    {35, "where are the sheeps?", "90 s, green/-/green, balls 4M 1L, blocks 38 (37 br.)"},
    {36, "everything's gone crazy", "110 s, black/-/red, x1.1, balls 2L, blocks 2"},
    {37, "popping out from the barrels too?", "65 s, green/-/green, x1.5, balls 12S"},
    {38, "what? alien ships brought the balls?",
     "130 s, red/-/red, x1.15, balls 1M 1L 1H, blocks 16 (13 br.)"},
    {39, "they invaded our base on moon!", "110 s, yellow/-/green, balls 2L, blocks 3"},
    {40, "I miss my Pimbo Katze", "120 s, orange/-/green, balls 1L 1H, blocks 16 (10 br.)"},
    {41, "challenge in my living room", "100 s, cyan/-/blue, x1.5, balls 4M, blocks 8 (4 br.)"},
    {42, "creepy dusk", "110 s, white/-/blue, balls 30T, blocks 30 (30 br.)"},
    {43, "happy fields along the road", "110 s, magenta/-/green, balls 6S 1L, blocks 6 (6 br.)"},
    {44, "ninja under the spotlight", "115 s, yellow/-/red, balls 2M 1H, blocks 6 (5 br.)"},
    {45, "back to city for more fun", "100 s, cyan/-/blue, x1.5, balls 4M, blocks 17 (14 br.)"},
    {46, "crazy balls in the park", "50 s, orange/-/green, balls 6S, blocks 1"},
    {47, "dangerous night, but not for a ninja", "90 s, yellow/-/red, balls 10S, blocks 36 (36 br.)"},
    {48, "loving beautiful spring days", "130 s, violet/-/blue, balls 1L 1H, blocks 3"},
    {49, "the greatest star on the stage", "70 s, blue/-/blue, x1.1, balls 5M"},
    {50, "great ninjas can fly", "100 s, magenta/-/red, balls 2M 1H, blocks 2"},
    {51, "you can't hide behind the corner!", "70 s, white/-/blue, x1.3, balls 1M 2L"},
    {52, "cooking something up secretly", "110 s, violet/-/blue, x1.4, balls 6M 1L, blocks 12 (12 br.)"},
    {53, "everything can be solved by a ninja", "120 s, orange/-/blue, x1.2, balls 3L, blocks 4"},
    {54, "I... need... to... have... a... break!",
     "115 s, black/-/green, x1.1, balls 4M 1L, blocks 15 (15 br.)"},
    {55, "what are those things? force fields?", "65 s, white/-/red, balls 1H, right 5, left 5"},
    {56, "everything is in chaos", "75 s, orange/-/green, balls 1L 1H, blocks 1, right 2, left 4"},
    {57, "visiting grandma and grandpa", "110 s, red/-/green, balls 2H, right 3, left 3"},
    {58, "nature is lovely, soul reviving",
     "100 s, yellow/-/green, x1.2, balls 5M, blocks 10 (10 br.), up 5, down 4"},
    {59, "ninjas are swift!", "70 s, black/-/red, x1.8, balls 1S 1M 2L, blocks 9 (7 br.), left 5"},
    {60, "where are the developers?", "100 s, magenta/-/red, x0.9, balls 1M 2L, left 2, down 2, right 2"},
    {61, "I welcome a new sunny day",
     "95 s, orange/-/orange, balls 1M 2L, blocks 4 (4 br.), left 4 every 4 s"},
    {62, "this could be a nice place to rest", "95 s, white/-/grey, balls 2H, blocks 1, left 4 every 4 s"},
    {63, "heading to the alps", "125 s, magenta/-/magenta, balls 2M 2L, blocks 4, down 4 every 4 s"},
    {64, "skiing on alps without balls please",
     "115 s, yellow/-/orange, x0.9, balls 3S 3M 1L, blocks 17 (16 br.), down 5 every 3 s, right 4 every 4 s"},
    {65, "hoorah for using renewable energy!",
     "110 s, black/-/grey, balls 1L 1H, blocks 2, down 4 every 3 s, up 4 every 4 s"},
    {66, "charming colors of nature",
     "100 s, orange/-/magenta, balls 4S 1M 1L, blocks 13 (13 br.), left 4 every 4 s"},
    {67, "what??? rounded pentagons???", "55 s, -/blue/-, pentagons 1H"},
    {68, "more rounded pentagons...", "85 s, -/red/-, pentagons 5M"},
    {69, "where are the balls gone?", "80 s, -/black/violet, pentagons 1S 1M 1H, blocks 1"},
    {70, "I miss the balls :-(", "110 s, -/white/grey, pentagons 1L 1H, blocks 20 (20 br.)"},
    {71, "time to do deadlifts!", "80 s, -/cyan/cyan, pentagons 1L 1H, blocks 4"},
    {72, "winter again. without balls?", "100 s, -/orange/orange, pentagons 1L 1H, blocks 1"},
    {73, "joined forces", "80 s, blue/blue/blue, balls 2L, pentagons 1L"},
    {74, "I'm glad that balls are back!", "105 s, red/red/red, balls 2M, pentagons 2L, blocks 1"},
    {75, "quick and quicker", "45 s, yellow/yellow/yellow, x2, balls 5S, pentagons 1S 1M"},
    {76, "so many? am I ready? oh yes!",
     "90 s, orange/orange/orange, pentagons 47T 4S 2M 1L, blocks 12 (12 br.)"},
    {77, "what a lovely decoration!", "150 s, white/white/grey, balls 2H, pentagons 10S"},
    {78, "my darling, our breakfest! I'm coming!",
     "120 s, magenta/magenta/magenta, balls 4M, pentagons 2L, blocks 8 (4 br.)"},
};

// Builds levels on the play layer and turns what it finds there into text or counts. Counts,
// BlockCounts, Fields and Positions read whatever the last Build left, while ColorsOf, ContentsOf
// and CountByLevel build levels themselves and so replace the current one.
class Catalogue : public LevelTest {
protected:
    /// "ball/pentagon/block". A colour that two different earlier values both survive was left alone.
    std::string ColorsOf(int number) {
        const auto buildOver = [&](Ball::EColor ball, Obstacle::EColorType block) {
            // Has to come before Build, so that a level which sets no colour leaves these values
            // standing.
            layer->ballColor = layer->pentagonColor = ball;
            layer->obstacleColor = block;
            Build(number);
            return std::array<std::string, 3>{Ball::kColorNames[layer->ballColor],
                                              Ball::kColorNames[layer->pentagonColor],
                                              Obstacle::kColorNames[layer->obstacleColor]};
        };
        // One build would not do: level 9 really sets black, which could not be told from the
        // black put there beforehand. With black and then white as the start, level 9 reads black
        // twice, while the balls of level 67 read black and then white and so give a dash.
        const auto first = buildOver(Ball::ColorBlack, Obstacle::BlockRed);
        const auto second = buildOver(Ball::ColorWhite, Obstacle::BlockGrey);
        const auto name = [&](int i) { return first[i] == second[i] ? first[i] : "-"; };
        return name(0) + "/" + name(1) + "/" + name(2);
    }

    std::string Counts(const char* heading, Ball::EShape shape) const {
        std::string text;
        // The size is also the index into the letters below, so the sizes have to run from 0 to 4,
        // from tiny to huge.
        for (int size = Ball::SizeTiny; size <= Ball::SizeHuge; ++size) {
            const int count = static_cast<int>(std::ranges::count_if(
                layer->balls, [&](Ball* ball) { return ball->shape == shape && ball->ballSize == size; }));
            if (count > 0) text += format(" %i%c", count, "TSMLH"[size]);
        }
        // Without a ball of this shape the heading is left out as well, so a level with pentagons
        // alone has no "balls" part.
        return text.empty() ? text : heading + text;
    }

    std::string BlockCounts() const {
        // The result is a signed difference type, which is why it is printed with %ti and the
        // pool's size with %zu.
        const auto breakable = std::ranges::count_if(layer->obstacles, &Obstacle::breakable);
        // A level without blocks adds nothing. If none of its blocks break, the bracket is left
        // out, so "blocks 1" means one solid block.
        if (layer->obstacles.activeList.empty()) return "";
        return format(", blocks %zu", layer->obstacles.activeList.size()) +
               (breakable > 0 ? format(" (%ti br.)", breakable) : "");
    }

    std::string Fields() const {
        // Indexed by forceDirection, so the order has to follow that enumeration.
        constexpr const char* kDirections[] = {"right", "left", "up", "down"};
        std::string text;
        // Fields appear in the order in which the layer holds them, and the catalogue has to list
        // them so: level 64 has "down 5 every 3 s" before "right 4 every 4 s".
        for (ForceField* field : layer->forceFields) {
            text += format(", %s %i", kDirections[field->forceDirection], field->tileCount);
            // Only a field that switches direction has its period printed, so "left 5" stands for
            // a constant one.
            if (field->fieldType == ForceField::ForceFieldDirectionSwitcher)
                text += format(" every %g s", field->switchPeriod);
        }
        return text;
    }

    std::string ContentsOf(int number) {
        // Has to be a statement of its own, because ColorsOf builds the level. Inside the sum
        // below, C++ could read the timer before that build, as the order of operands is not
        // fixed.
        const std::string colors = ColorsOf(number);
        return format("%g s, ", layer->levelTimer) + colors +
               (layer->speedScale != 1 ? format(", x%g", layer->speedScale) : "") +
               Counts(", balls", Ball::BallShapeRound) + Counts(", pentagons", Ball::BallShapePentagon) +
               BlockCounts() + Fields();
    }

    /// Each level that has such actors, with their number.
    template <class Actor, class Predicate>
    std::map<int, int> CountByLevel(const ActorPool<Actor>& pool, Predicate matches) {
        // A level gets an entry with its first match, so levels without one are absent. Comparing
        // the whole map therefore also catches actors in a level where none belong.
        std::map<int, int> counts;
        for (int number = 1; number <= kLevelCount; ++number) {
            // Refills the layer's own pools, which `pool` refers to, so the loop below sees this
            // level alone.
            Build(number);
            for (Actor* actor : pool) {
                if (matches(*actor)) ++counts[number];
            }
        }
        return counts;
    }

    std::vector<Vec2> Positions() const {
        // The ninja comes first, then balls, then blocks, each in pool order. Two results are
        // equal only if the number of actors, their order and their exact places agree.
        std::vector<Vec2> positions{layer->ninja->GetPosition()};
        for (Ball* ball : layer->balls) positions.push_back(ball->GetPosition());
        for (Obstacle* block : layer->obstacles) positions.push_back(block->GetPosition());
        return positions;
    }
};

using ByLevel = std::map<int, int>;

TEST_F(Catalogue, EveryLevelHoldsWhatItShould) {
    // Stops the build when a level is added without a row in the catalogue.
    static_assert(std::size(kCatalogue) == kLevelCount);
    for (const auto& [number, title, contents] : kCatalogue) {
        SCOPED_TRACE(number);
        // Has to precede the title check, since ContentsOf builds the level whose title is read
        // there.
        EXPECT_EQ(ContentsOf(number), contents);
        EXPECT_EQ(layer->levelTitle, title);
    }
}

TEST_F(Catalogue, RareBallsComeOnlyInTheirLevels) {
    const auto count = [&](auto matches) { return CountByLevel(layer->balls, matches); };
    // The roll mode counts only for a ball that has `rolling` set. In level 17 that holds for six
    // of the seven balls.
    EXPECT_EQ(count([](Ball& ball) { return ball.rolling && ball.rollMode == Ball::RollUntilBounce; }),
              (ByLevel{{17, 6}, {28, 2}, {29, 5}, {31, 10}, {32, 3}, {35, 4}, {41, 4}, {54, 3}, {66, 4}}));
    // A ball has one roll mode, so it cannot be in both lists. Level 54 has three balls in the
    // first and two in this one, which together are all five of its balls.
    EXPECT_EQ(
        count([](Ball& ball) { return ball.rolling && ball.rollMode == Ball::RollWhenTiny; }),
        (ByLevel{{18, 2}, {20, 3}, {39, 1}, {53, 3}, {54, 2}, {61, 3}, {63, 2}, {64, 3}, {66, 2}, {78, 2}}));
    // The two bounce counters are separate fields: this one concerns two balls of level 16, the
    // next one balls in levels 58 and 63.
    EXPECT_EQ(count([](Ball& ball) { return ball.directionChangeBounces > 0; }), (ByLevel{{16, 2}}));
    EXPECT_EQ(count([](Ball& ball) { return ball.obstacleDirectionChangeBounces > 0; }),
              (ByLevel{{58, 4}, {63, 2}}));
    // Compares the numbers behind two enumerations: a round ball normally has the speed that goes
    // with its size. The levels listed here depart from that, such as level 42, where it is true
    // of all 30 tiny balls. Pentagons are left out of the comparison.
    EXPECT_EQ(count([](Ball& ball) { return !ball.IsPentagon() && int{ball.ballSpeed} != ball.ballSize; }),
              (ByLevel{{15, 1}, {16, 6}, {23, 4}, {27, 4}, {42, 30}, {52, 6}}));
}

TEST_F(Catalogue, BlocksMoveOnlyInTheirLevels) {
    // Matches axis, back-and-forth movement and speed together. Speeds are given in level units
    // and scaled as the game scales them: with a unit of 2.4 pixels, 25 becomes 60 pixels a
    // second. The small tolerance absorbs rounding. A block with a speed not asked for below is
    // not noticed, so a new speed needs a line of its own.
    const auto count = [&](Obstacle::EMoveAxis axis, float levelUnitsPerSecond) {
        return CountByLevel(layer->obstacles, [&](Obstacle& block) {
            return block.moveAxis == axis && block.pingPong &&
                   std::abs(block.moveSpeed - levelUnitsPerSecond * ScaleFactor()) < 0.01f;
        });
    };
    EXPECT_EQ(count(Obstacle::MoveHorizontal, 25), (ByLevel{{56, 1}}));
    EXPECT_EQ(count(Obstacle::MoveHorizontal, 30), (ByLevel{{30, 1}, {36, 2}}));
    EXPECT_EQ(count(Obstacle::MoveHorizontal, 50), (ByLevel{{21, 1}, {72, 1}, {74, 1}}));
    EXPECT_EQ(count(Obstacle::MoveVertical, 25), (ByLevel{{50, 2}}));
    EXPECT_EQ(count(Obstacle::MoveVertical, 30), (ByLevel{{44, 1}, {46, 1}}));
    EXPECT_EQ(count(Obstacle::MoveVertical, 50), (ByLevel{{22, 1}, {65, 2}, {69, 1}}));
}

TEST_F(Catalogue, NinjaStartsInTheMiddleOfAllButFourLevels) {
    // Shares of the window's width. Level 18 starts at 0.625 * 1152 = 720 and level 20 at 432,
    // while a level that is not listed starts at 576.
    const std::map<int, float> shares = {{18, 0.625f}, {20, 0.375f}, {21, 0.3f}, {32, 0.4f}};
    for (int number = 1; number <= kLevelCount; ++number) {
        Build(number);
        const float share = shares.contains(number) ? shares.at(number) : 0.5f;
        EXPECT_FLOAT_EQ(layer->ninja->GetPositionX(), share * 1152) << number;
    }
}

// In a window 1152 wide the level unit is 2.4, the floor 112.5, the ninja 98.55 and a block 47.25.
TEST_F(Catalogue, UnitsBecomePixels) {
    Build(21);
    // The last ball stands 380 units from the left, 380 * 2.4 = 912, and 200 units above the
    // floor, 112.5 + 480 = 592.5.
    EXPECT_EQ(layer->balls.activeList.back()->GetPosition(), (Vec2{912, 592.5f}));
    const Obstacle& platform = *layer->obstacles.activeList.front();
    // The platform is a single obstacle as wide as five blocks: 5 * 47.25 = 236.25.
    EXPECT_EQ(platform.GetCollisionRect(0), (Rect{121, 408, 236.25f, 47.25f}));
    // The limits are 150 and 330 units, which puts them 216 pixels to either side of the middle at
    // 576.
    EXPECT_EQ(platform.moveMin, 360);
    EXPECT_EQ(platform.moveMax, 792);

    // A run and its mirror image; the fourth block from the right begins on a whole pixel.
    Build(25);
    std::vector<float> lefts;
    for (Obstacle* block : layer->obstacles) {
        // Leaves out the three solid blocks of this level, so that the two runs of eight remain.
        if (block->breakable) lefts.push_back(block->GetCollisionRect(0).minX());
    }
    // Places are cut to whole pixels, not rounded: from the left, 3 * 47.25 = 141.75 becomes 141.
    // The right run is listed from the edge inwards and begins at 1152 - 47.25 = 1104.75, cut to
    // 1104. Its fourth block lies at 1152 - 189 = 963 without any cut.
    EXPECT_THAT(lefts,
                ElementsAre(0, 47, 94, 141, 189, 236, 283, 330, 1104, 1057, 1010, 963, 915, 868, 821, 774));
}

TEST_F(Catalogue, NumberThatIsNoLevelChangesNothing) {
    // Values picked beforehand so that a change would show. Building a number out of range leaves
    // no balls, blocks or title, but must not touch the timer or the colour.
    layer->SetCurrentLevelTimer(7);
    layer->ballColor = Ball::ColorCyan;
    // The values just outside both ends of the range, and a negative one.
    for (const int number : {0, -1, kLevelCount + 1}) {
        Build(number);
        EXPECT_TRUE(layer->balls.activeList.empty() && layer->obstacles.activeList.empty()) << number;
        EXPECT_EQ(layer->levelTitle, "");
        EXPECT_EQ(layer->levelTimer, 7);
        EXPECT_EQ(layer->ballColor, Ball::ColorCyan);
    }
}

TEST_F(Catalogue, RetryOpensExactlyLikeTheFirstAttempt) {
    // Builds the level afresh and lets it run for two seconds, long enough for anything left from
    // an earlier attempt to show in the positions.
    const auto playOpening = [&](int number) {
        Build(number);
        RunSeconds(2);
        return Positions();
    };
    for (int number = 1; number <= kLevelCount; ++number)
        EXPECT_EQ(playOpening(number), playOpening(number)) << number;
}

TEST_F(Catalogue, EveryLevelFindsItsPictures) {
    for (int number = 1; number <= kLevelCount; ++number) {
        SCOPED_TRACE(number);
        // Gathers what is logged while the level is built and both thumbnails are looked up, so
        // one comparison covers all its pictures.
        const std::string log = LogOf([&] {
            layer->currentLevel = number;
            Build(number);
            // The number is padded to three digits: level 7 needs "level007_thumb.png" and its
            // locked twin.
            spriteFrames().require(format("level%03i_thumb.png", number));
            spriteFrames().require(format("level%03i_thumb_locked.png", number));
        });
        EXPECT_EQ(log, "");
        // A background narrower than the window would leave a bare strip at the side.
        EXPECT_GE(layer->backgroundSprite->getContentSize().width, WindowSize().width);
    }
}

}  // namespace
