// A frame of the two busiest levels: ours, its logic alone, and the same picture from SDL's renderer.
// Only the ratios within one run mean anything.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "SdlBaseline.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "game/PlayLayer.h"
#include "game/levels/LevelMaker.h"
#include "harness/HeadlessApp.h"

namespace {

/// The first seconds of a level over and over, while every ball and block is still there.
class Opening : public harness::HeadlessApp {
public:
    static constexpr int kFrames = 120;

    Opening(const benchmark::State& state, bool graphics) {
        StartApp({.graphics = graphics});
        layer = &OpenLevel(static_cast<int>(state.range()));
        BeginPlay();
    }

    /// Call it before each frame. It starts the level anew when that is due, off the clock.
    void RewindIfOver(benchmark::State& state) {
        if (++frame < kFrames && !layer->IsGamePaused()) return;
        state.PauseTiming();
        frame = 0;
        layer->ResetLevel(false);
        LevelMaker::CreateLevel(layer->currentLevel, layer);
        layer->BeginPlayState(PlayLayer::PlayStatePlaying);
        Step();
        state.ResumeTiming();
    }

    void RunFrame() {
        Step();
        if (running->draw()) window->present();
        glFinish();
    }

    /// Changes whenever something is created or ended or a text changes.
    auto Census() const {
        return std::tuple(engine::Ref::getLiveCount(), layer->batchNode->getChildren().size(),
                          layer->playState, std::ceil(layer->levelTimer), layer->score);
    }

    PlayLayer* layer = nullptr;

private:
    int frame = 0;
};

void Frame(benchmark::State& state) {
    Opening game(state, true);
    // Loads the pictures, and lets the driver compile its shaders.
    for (int frame = 0; frame < 3; ++frame) game.RunFrame();

    size_t drawCalls = 0;
    long allocations = 0;
    for (auto _ : state) {
        game.RewindIfOver(state);
        const auto census = game.Census();
        const long before = CountAllocations();
        game.RunFrame();
        if (game.Census() == census) allocations = std::max(allocations, CountAllocations() - before);
        drawCalls = std::max(drawCalls, engine::renderer().getDrawList().batches.size());
    }
    // The most in any one frame.
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
    state.counters["allocations"] = static_cast<double>(allocations);
}

void SdlRenderer(benchmark::State& state) {
    Opening game(state, false);
    SdlBaseline baseline(WindowSize());
    for (int frame = 0; frame < Opening::kFrames && !game.layer->IsGamePaused(); ++frame) {
        game.Step();
        game.running->draw();
        baseline.Record(engine::renderer().getDrawList());
    }
    baseline.DrawNext();
    glFinish();

    for (auto _ : state) {
        baseline.DrawNext();
        glFinish();
    }
}

void Logic(benchmark::State& state) {
    Opening game(state, false);
    for (auto _ : state) {
        game.RewindIfOver(state);
        game.Step();
    }
}

void OnBusiestLevels(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(42)->Arg(76)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Frame)->Apply(OnBusiestLevels);
BENCHMARK(SdlRenderer)->Apply(OnBusiestLevels);
BENCHMARK(Logic)->Apply(OnBusiestLevels);

}  // namespace

BENCHMARK_MAIN();
