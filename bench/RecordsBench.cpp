/*
 * Times three kinds of record on their way through the code: a saved map read back from its file,
 * a pose packed into a datagram and unpacked again, and a chat line matched against the patterns
 * for personal data. The inputs are built before the loops, so only the conversions and checks are
 * timed.
 */
#include <benchmark/benchmark.h>

#include "core/net/Message.h"
#include "engine/objects/Random.h"
#include "online/protocol/MovementUpdate.h"
#include "online/protocol/PackedRotation.h"
#include "online/protocol/PiiPatterns.h"
#include "platform/Preferences.h"
#include "storage/sync/PlayerStores.h"
#include "support/TestFiles.h"

namespace {

/// From the file to the holder. The budget is 10 ms.
void LoadMapOf1500Objects(benchmark::State& state) {
    const TemporaryFolder folder;
    Preferences preferences(folder / "preferences.json");
    PlayerStores stores(folder.Path(), preferences);
    LevelData map;
    const auto any = [] { return Random::Range(0.0f, 360.0f); };
    for (auto* category : {&map.BarTransforms, &map.GroundTransforms, &map.EnvironmentTransforms}) {
        // Three categories of 500 make the 1500 objects. The indices run from 0 to 79 and start
        // again, so 0 to 19 come up seven times in a category and the others six times.
        for (int i = 0; i < 500; ++i) category->push_back({i % 80, any(), any(), any(), any(), any(), any()});
    }
    stores.maps.SaveMap(map, "Crowded");
    for (auto _ : state) benchmark::DoNotOptimize(stores.level.LoadCustomMap(map.MapId));
}
BENCHMARK(LoadMapOf1500Objects)->Unit(benchmark::kMillisecond);

/// From the sender's rotations through the datagram's bytes to the receiver's. The budget is 2 microseconds.
void WriteAndReadPoseOf16Bones(benchmark::State& state) {
    MovementUpdate sent(16, 0xFFFF);
    // Starts as a copy, so it has the same bone count and mask as the sender's before anything is
    // read into it.
    MovementUpdate received = sent;
    std::array<Quaternion, 16> rotations, arrived;
    for (int bone = 0; bone < 16; ++bone) {
        sent.Positions[bone] = Vector3(0.1f, 0.2f, -0.05f) * static_cast<float>(bone);
        // Gives the bones different rotations: bone 0 has none, and bone 1 has the Euler angles
        // 20, 40 and -10.
        rotations[bone] = Math::Euler(sent.Positions[bone] * 200.0f);
    }
    for (auto _ : state) {
        // Packing is inside the loop, as is unpacking below, so both count towards the budget.
        std::ranges::transform(rotations, sent.Rotations.begin(), PackedRotation::Pack);
        Message outgoing;
        sent.WriteBody(outgoing);
        Message incoming(outgoing.AsDatagram());
        benchmark::DoNotOptimize(received.TryReadBody(incoming));
        std::ranges::transform(received.Rotations, arrived.begin(), PackedRotation::Unpack);
        benchmark::DoNotOptimize(arrived);
    }
}
BENCHMARK(WriteAndReadPoseOf16Bones)->Unit(benchmark::kMicrosecond);

/// A chat line of 500 characters that nearly fits a rule at every position.
void CheckHostileChatLine(benchmark::State& state, std::string_view piece) {
    // Whole pieces are added until the line has at least 500 characters, so "a dot " ends at 504.
    // An empty piece would never end the loop.
    std::string line;
    while (line.size() < 500) line += piece;
    for (auto _ : state) benchmark::DoNotOptimize(PiiPatterns::Check(line));
}
BENCHMARK_CAPTURE(CheckHostileChatLine, at, "at")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckHostileChatLine, dotted, "a.")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckHostileChatLine, mailed, "a@")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckHostileChatLine, dialled, "1-")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckHostileChatLine, addressed, "1 a ")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckHostileChatLine, spoken, "a dot ")->Unit(benchmark::kMillisecond);

}  // namespace
