// How long a player waits, and how much memory the game holds, on the way from start to play: the first menu frame
// of a warm start, a map from its tap, a respawn, and the resident size in play and over many scene changes.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/objects/World.h"
#include "engine/render/gl/RenderTarget.h"
#include "scene/Spawner.h"
#include "support/GameProcess.h"
#include "support/LocalGame.h"
#include "support/ResidentMemory.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Draws a frame and waits until it is on the screen.
void ShowFrame(LocalGame& game) {
    game->RunFrame(1.0 / 60, Game::Drawing::Wanted);
    benchmark::DoNotOptimize(RenderTarget::ReadScreen());
}

/// From opening the window to the first drawn menu frame, on a data folder that an earlier start has filled.
void MenuFirstFrameOfAWarmStart(benchmark::State& state) {
    TemporaryFolder data;
    {
        const Window window({.windowless = true});
        LocalGame first({.dataFolder = data.Path(), .offline = true});
        ShowFrame(first);
    }
    for (auto _ : state) {
        const auto start = Clock::now();
        const Window window({.windowless = true});
        LocalGame game({.dataFolder = data.Path(), .offline = true});
        ShowFrame(game);
        state.SetIterationTime(SecondsSince(start));
    }
}
BENCHMARK(MenuFirstFrameOfAWarmStart)->Iterations(5)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

/// From the tap on a built-in map in the browser to the first drawn frame in which the gymnast hangs on its bar.
void MapPlayableAfterItsTap(benchmark::State& state) {
    const Window window({.windowless = true});
    LocalGame game;
    for (auto _ : state) {
        game.Tap("Solo");
        const auto start = Clock::now();
        game.Do("tap High Bar");
        int frames = 0;
        for (; !Spawner::singleton || game.State()["grab"] == 0; ++frames) ShowFrame(game);
        ShowFrame(game);
        state.SetIterationTime(SecondsSince(start));
        state.counters["framesAfterTap"] = frames;
        game.Tap("Home");
        game.Do("step 1");
    }
}
BENCHMARK(MapPlayableAfterItsTap)->Iterations(5)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Restart in mid-swing. Like a button, the key acts when it comes up: the frame after that must already show the
/// gymnast back on its bar at the spawn.
void RespawnAfterRestart(benchmark::State& state) {
    const Window window({.windowless = true});
    LocalGame game;
    game.Do("map High Bar");
    const nlohmann::json spawned = game.State()["bodies"][0]["position"];
    for (auto _ : state) {
        game.Do("touch 1 0.9 0.8");
        game.Do("step 0.4");
        game.Do("touch 1 0.9 0.2");
        game.Do("step 0.6");
        game.Do("lift 1");
        game.Do("key r down");
        game.Do("step 0.02");
        game.Do("key r up");
        const auto start = Clock::now();
        ShowFrame(game);
        state.SetIterationTime(SecondsSince(start));
        const nlohmann::json hand = game.State()["bodies"][0]["position"];
        const double moved = std::hypot(hand[0].get<double>() - spawned[0].get<double>(),
                                        hand[1].get<double>() - spawned[1].get<double>());
        if (moved > 0.05) state.SkipWithError("The gymnast was not back at the spawn one frame after the restart");
    }
}
BENCHMARK(RespawnAfterRestart)->Iterations(10)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The game as a player runs it, in a process of its own, after half a minute on High Bar with frames drawn.
void ResidentMemoryInPlay(benchmark::State& state) {
    TemporaryFolder data;
    for (auto _ : state) {
        GameProcess game(data.Path());
        game.Do("map High Bar");
        for (int second = 0; second < 30; ++second) {
            game.Do("touch 1 0.9 {}", second % 2 ? 0.8 : 0.2);
            game.Do("step 1");
            game.Do("shot {}", (data / "frame.png").string());
        }
        state.counters["residentMiB"] = ResidentMiB(game.Id());
    }
}
BENCHMARK(ResidentMemoryInPlay)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

/// Menu, map and back a hundred times. The growth counts from the tenth change, once every cache has been filled.
void ResidentMemoryOverSceneChanges(benchmark::State& state) {
    TemporaryFolder data;
    constexpr int Changes = 100, Settled = 10;
    for (auto _ : state) {
        GameProcess game(data.Path());
        double settled = 0;
        for (int change = 1; change <= Changes; ++change) {
            game.Do("{}", change % 2 ? "map High Bar" : "tap Home");
            game.Do("step 0.5");
            game.Do("shot {}", (data / "frame.png").string());
            if (change == Settled) settled = ResidentMiB(game.Id());
        }
        state.counters["settledMiB"] = settled;
        state.counters["growthMiB"] = ResidentMiB(game.Id()) - settled;
    }
}
BENCHMARK(ResidentMemoryOverSceneChanges)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
