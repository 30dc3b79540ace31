#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include "engine/render/gl/RenderTarget.h"
#include "support/LocalGame.h"

/// The real game on High Bar, on a windowless 1280 x 720 screen: rules, physics, scene and HUD.
class PlayedGame {
    Window window{{.windowless = true}};

public:
    explicit PlayedGame(GameOptions options = {.offline = true}) : game(std::move(options)) { game.Do("map High Bar"); }

    void Measure(benchmark::State& state, const std::function<void()>& betweenFrames = [] {}) {
        for (int frame = 0; frame < WarmUpFrames; ++frame) RunFrame(betweenFrames);
        const double startWork = WorkSeconds();
        for (auto _ : state) RunFrame(betweenFrames);
        const double work = WorkSeconds() - startWork;
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        // What the frames cost all threads, the driver's included. It changes less with the machine's load than the
        // time does.
        state.counters["work_ms"] = 1000 * work / static_cast<double>(state.iterations());
    }

    LocalGame game;

private:
    /// Shaders are compiled at their first use, and the camera settles.
    static constexpr int WarmUpFrames = 30;

    static double WorkSeconds() {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    }

    /// Reading the frame back waits until it is drawn, and stands in for showing it.
    void RunFrame(const std::function<void()>& betweenFrames) {
        betweenFrames();
        game->RunFrame(1.0 / 60, Game::Drawing::Wanted);
        benchmark::DoNotOptimize(RenderTarget::ReadScreen());
    }
};
