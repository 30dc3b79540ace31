#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <new>

#include "engine/objects/Time.h"
#include "support/PerformedGame.h"
#include "support/PiledMaps.h"

namespace {

thread_local int64_t allocations = 0;

constexpr int HighBar = 1;
constexpr int LandingMat = 0;

/// Whole frames of one physics step each, undrawn, while the gymnast swings giants. Only the frame is timed and
/// counted, not the thumb that plays it.
void MeasureSteps(benchmark::State& state, PerformedGame& performer) {
    performer.Pump(10);
    int64_t allocated = 0;
    for (auto _ : state) {
        performer.Pump(Time::Step, 0.4f);
        const int64_t before = allocations;
        const auto start = std::chrono::steady_clock::now();
        performer.game->RunFrame(Time::Step, Game::Drawing::Skipped);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        allocated += allocations - before;
    }
    state.counters["allocations"] = static_cast<double>(allocated);
    if (!performer.Gymnast().IsGrabbed()) state.SkipWithError("The gymnast fell off");
}

/// A high bar in the middle of a wall of other objects, with room to swing.
LevelData HighBarAmong(std::vector<LevelTransform> LevelData::* list, int index, int count) {
    constexpr int Columns = 30;
    LevelData map{.BarTransforms = {{HighBar}}};
    for (int i = 0; i < count; ++i) {
        const float distance = 7 + 6.1f * static_cast<float>(i % Columns / 2);
        (map.*list).push_back({index, i % 2 ? distance : -distance, 1.9f * static_cast<float>(i / Columns), 0});
    }
    return map;
}

/// Budget: 100 microseconds.
void StepOnHighBar(benchmark::State& state) {
    PerformedGame performer;
    performer.Open("High Bar");
    MeasureSteps(state, performer);
}

/// Budget: 200 microseconds.
void StepAmong1500StaticObjects(benchmark::State& state) {
    PerformedGame performer;
    performer.Open(HighBarAmong(&LevelData::GroundTransforms, LandingMat, 1500));
    MeasureSteps(state, performer);
}

/// Budget: 1 millisecond.
void StepAmong500BendingBars(benchmark::State& state) {
    PerformedGame performer;
    performer.Open(HighBarAmong(&LevelData::BarTransforms, HighBar, 499));
    MeasureSteps(state, performer);
}

/// Ten seconds of play without input from the map's opening, undrawn, as a player who opens a map and watches: the
/// gymnast hangs on a built-in map, and falls or hangs among the parts of a piled one. Budget: 5 seconds each, and
/// real time twice over.
void TenSecondsOfPlay(benchmark::State& state, const std::function<void(PerformedGame&)>& open) {
    constexpr int Frames = 500;
    for (auto _ : state) {
        PerformedGame performer;
        open(performer);
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < Frames; ++frame) performer.game->RunFrame(Time::Step, Game::Drawing::Skipped);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        state.counters["msPerFrame"] = 1000 * seconds / Frames;
    }
}

void RegisterTenSecondsOfPlay() {
    const auto add = [](const std::string& name, std::function<void(PerformedGame&)> open) {
        benchmark::RegisterBenchmark(("TenSecondsOfPlay/" + name).c_str(),
                                     [open](benchmark::State& state) { TenSecondsOfPlay(state, open); })
            ->Iterations(1)
            ->Repetitions(5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("High Bar", [](PerformedGame& performer) { performer.Open("High Bar"); });
    for (PiledMaps::Pile& pile : PiledMaps::All()) {
        add("piled " + pile.name, [map = std::move(pile.map)](PerformedGame& performer) { performer.Open(map); });
    }
}

[[maybe_unused]] const bool registered = (RegisterTenSecondsOfPlay(), true);

BENCHMARK(StepOnHighBar)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(StepAmong1500StaticObjects)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(StepAmong500BendingBars)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

#if !__has_feature(address_sanitizer)  // The sanitizer brings its own.

void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

#endif
