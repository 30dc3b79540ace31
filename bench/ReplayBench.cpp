#include <benchmark/benchmark.h>

#include "gymnast/Hands.h"
#include "gymnast/replay/GymnastReplay.h"
#include "gymnast/replay/ReplayManager.h"
#include "scene/Spawner.h"
#include "support/LocalGame.h"

namespace {

/// What recording adds to a physics step on High Bar. Budgets: 5 microseconds, and 8 MiB for the full buffer.
void CaptureReplayFrame(benchmark::State& state) {
    LocalGame game;
    game.Do("map High Bar");
    game.Do("step 1");
    auto& target = *Spawner::singleton->Gymnast()->Object().Get<GymnastReplay>();
    ReplayBuffer buffer(ReplayManager::DefaultFrameCount, target.TransformCount(), target.BallCount());
    SavedReplay frame;
    frame.Initialize(target.TransformCount(), target.BallCount());

    for (auto _ : state) {
        target.CaptureState(frame);
        buffer.Append(frame);
    }
    state.counters["MiB"] = static_cast<double>(buffer.ReservedBytes()) / (1 << 20);
}
BENCHMARK(CaptureReplayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
