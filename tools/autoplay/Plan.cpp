// The coming seconds are laid out as a grid of steps in time by the places that the ninja can walk to.
// A forecast marks the dangers and the targets in it. Working back from the last step then gives the value
// of being at each place at each step.

#include "autoplay/Plan.h"

#include <algorithm>

#include "autoplay/Forecast.h"
#include "game/PlayLayer.h"
#include "harness/HeadlessEngine.h"

using namespace engine;

namespace autoplay {
namespace {

constexpr int kSteps = 40;
constexpr float kStepSeconds = kFramesPerStep * harness::kFrameTime;
/// What is left of a gain or a loss that comes one step later.
constexpr float kDiscount = 0.94f;
// Against a hit's worth of about 1.
constexpr float kCostOfBeingHit = 200;
constexpr float kCostOfCloseShave = 0.5f;
/// For each window's width between the ninja and the nearest ball, when the grid ends.
constexpr float kCostOfDistance = 0.5f;
/// A throw is made now unless waiting is better by more than this.
constexpr float kEagerness = 0.01f;
constexpr float kNothingAbove = 1e6f;

/// The lowest thing above a place, which a shot from there would meet first.
struct Target {
    float y = kNothingAbove;
    float worth = 0;
};

struct Cell {
    float danger = 0;
    Target ball;
    float safety = 0;  ///< The value of this cell to a ninja that only dodges: 0 at best.
    float value = 0;   ///< Its value to one that also makes the best throw on its way.
};

class Grid {
public:
    Grid(const PlayLayer& playLayer, const Style& playStyle, Forecast forecast);

    /// The best way to walk now, and the value of doing so.
    std::pair<Walk, float> BestWalk() const;
    /// What a throw in this very frame would gain.
    float GainOfThrowNow() const { return GainOfThrow(0, here); }

private:
    void LayOutPlaces();
    void MarkRoofs(const Forecast& forecast);
    void MarkDanger(const Forecast::Body& ball, int step);
    void MarkTarget(const Forecast::Body& ball, int step);
    void ValueLastStep(const Forecast& forecast);
    void ValueStep(int step);
    float GainOfThrow(int step, int place) const;

    /// Visits the places that are nearer to `x` than `reach`.
    template <class Visitor>
    void ForPlacesNear(float x, float reach, Visitor visit) const {
        auto place = std::ranges::upper_bound(places, x - reach);
        for (; place != places.end() && *place < x + reach; ++place) visit(place - places.begin());
    }
    int PlaceCount() const { return static_cast<int>(places.size()); }
    int Beside(int place, Walk walk) const { return std::clamp(place + int(walk), 0, PlaceCount() - 1); }
    Cell& At(int step, int place) { return cells[place * (kSteps + 1) + step]; }
    const Cell& At(int step, int place) const { return cells[place * (kSteps + 1) + step]; }

    const PlayLayer& layer;
    const Style& style;
    const Rect body = layer.ninja->GetCollisionRect(0);
    const float stride = layer.ninja->speed.x * kStepSeconds;
    const Forecast::Shot shot;
    std::vector<float> places;  ///< Their x, from left to right.
    int here = 0;
    std::vector<Target> roofs;  ///< For each place, the block or the ceiling at which a shot ends.
    std::vector<Cell> cells;
    int firstArmedStep = 1;
};

Grid::Grid(const PlayLayer& playLayer, const Style& playStyle, Forecast forecast)
    : layer(playLayer), style(playStyle), shot(forecast.NextShot()) {
    LayOutPlaces();
    cells.resize(places.size() * (kSteps + 1));
    const float safeSeconds = std::max(layer.ninja->shieldTimer, layer.freezeBallsTimer);
    for (int step = 1; step <= kSteps; ++step) {
        for (int frame = 1; frame <= kFramesPerStep; ++frame) {
            forecast.RunFrame();
            if (forecast.seconds < safeSeconds) continue;
            const int nearestStep = frame < kFramesPerStep / 2 ? std::max(step - 1, 1) : step;
            for (const Forecast::Body& ball : forecast.balls) MarkDanger(ball, nearestStep);
        }
        for (const Forecast::Body& ball : forecast.balls) MarkTarget(ball, step);
        if (step == firstArmedStep && !forecast.CanThrow()) ++firstArmedStep;
    }
    MarkRoofs(forecast);
    ValueLastStep(forecast);
    for (int step = kSteps - 1; step > 0; --step) ValueStep(step);
}

void Grid::LayOutPlaces() {
    const float x = layer.ninja->GetPositionX();
    const float left = layer.ninja->GetSizeX() / 2, right = WindowSize().width - left;
    here = std::max(static_cast<int>(std::ceil((x - left) / stride)), 0);
    do {
        places.push_back(std::clamp(x + static_cast<float>(PlaceCount() - here) * stride, left, right));
    } while (places.back() < right || PlaceCount() <= here);
}

void Grid::MarkRoofs(const Forecast& forecast) {
    roofs.assign(places.size(), {CeilingY(), 0});
    for (const auto& [box, breakable] : forecast.blocks) {
        const Target roof{box.minY(), breakable ? style.blockWorth : 0};
        ForPlacesNear(box.midX(), (box.width + shot.box.width) / 2, [&](int place) {
            if (roof.y < roofs[place].y) roofs[place] = roof;
        });
    }
}

void Grid::MarkDanger(const Forecast::Body& ball, int step) {
    const float above = std::max(ball.position.y - body.maxY(), 0.0f);
    const auto mark = [&](float radius, float cost) {
        if (above >= radius) return;
        // A walking ninja is up to half a stride away from the place that stands for it.
        const float reach = std::sqrt(radius * radius - above * above) + (body.width + stride) / 2;
        ForPlacesNear(ball.position.x, reach,
                      [&](int place) { At(step, place).danger = std::max(At(step, place).danger, cost); });
    };
    mark(ball.radius, kCostOfBeingHit);
    mark(ball.radius + style.caution, kCostOfCloseShave);
}

void Grid::MarkTarget(const Forecast::Body& ball, int step) {
    const float worth = 1 + style.sizeWorth * static_cast<float>(ball.size);
    ForPlacesNear(ball.position.x, ball.radius, [&](int place) {
        const float aside = places[place] - ball.position.x;
        const float y =
            ball.position.y - std::sqrt(std::max(ball.radius * ball.radius - aside * aside, 0.0f));
        if (y < At(step, place).ball.y) At(step, place).ball = {y, worth};
    });
}

void Grid::ValueLastStep(const Forecast& forecast) {
    const float width = WindowSize().width;
    for (int place = 0; place < PlaceCount(); ++place) {
        float distance = width;
        for (const Forecast::Body& ball : forecast.balls)
            distance = std::min(distance, std::abs(ball.position.x - places[place]));
        Cell& cell = At(kSteps, place);
        cell.safety = -cell.danger;
        cell.value = cell.safety - kCostOfDistance * distance / width;
    }
}

void Grid::ValueStep(int step) {
    for (int place = 0; place < PlaceCount(); ++place) {
        const Cell &left = At(step + 1, Beside(place, Walk::Left)), &stay = At(step + 1, place),
                   &right = At(step + 1, Beside(place, Walk::Right));
        Cell& cell = At(step, place);
        cell.safety = kDiscount * std::max({left.safety, stay.safety, right.safety}) - cell.danger;
        cell.value = kDiscount * std::max({left.value, stay.value, right.value}) - cell.danger;
        // Places that are out of reach by this step do not matter, and aiming is the costly part.
        if (step < firstArmedStep || std::abs(place - here) > step) continue;
        if (const float gain = GainOfThrow(step, place); gain > 0)
            cell.value = std::max(cell.value, cell.safety + gain);
    }
}

float Grid::GainOfThrow(int step, int place) const {
    float tip = shot.box.maxY(), share = 1;
    while (++step <= kSteps) {
        tip += shot.riseSpeed * kStepSeconds;
        share *= kDiscount;
        if (tip >= roofs[place].y) return share * roofs[place].worth;
        if (tip >= At(step, place).ball.y) return share * At(step, place).ball.worth;
    }
    return 0;
}

std::pair<Walk, float> Grid::BestWalk() const {
    const auto valueOf = [&](Walk walk) { return kDiscount * At(1, Beside(here, walk)).value; };
    const Walk best = std::ranges::max({Walk::Stand, Walk::Left, Walk::Right}, {}, valueOf);
    return {best, valueOf(best)};
}

/// Drunk, the ninja walks away from the button.
Walk ButtonFor(Walk walk, const Ninja& ninja) {
    return ninja.drunkTimer > 0 ? static_cast<Walk>(-static_cast<int>(walk)) : walk;
}

}  // namespace

Move PlanStep(const PlayLayer& layer, const Style& style, bool mayThrow) {
    Forecast forecast(layer);
    const Grid waiting(layer, style, forecast);
    const auto [walk, value] = waiting.BestWalk();
    if (const float gain = waiting.GainOfThrowNow(); gain > 0 && mayThrow && forecast.CanThrow()) {
        forecast.shots.push_back(forecast.NextShot());
        const auto [walkAfter, valueAfter] = Grid(layer, style, forecast).BestWalk();
        if (gain + valueAfter + kEagerness >= value)
            return {ButtonFor(walkAfter, *layer.ninja), true, kFramesPerStep};
    }
    return {ButtonFor(walk, *layer.ninja), false, kFramesPerStep};
}

}  // namespace autoplay
