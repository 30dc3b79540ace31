/*
 * Times whole frames under three kinds of load: the graphics quality settings, the winter season
 * at full strength and a map filled up to its limits. Each benchmark sets its game up first and
 * then hands the loop to PlayedGame::Measure, so the setup stays outside the measured frames.
 */
#include "PlayedGame.h"
#include "core/Files.h"
#include "engine/objects/World.h"
#include "scene/level/LevelDataLimits.h"
#include "seasons/SeasonalDirector.h"
#include "support/TestServer.h"

namespace {

/// Copies the objects that the list has already, in rows behind the bar. Nearly all are in view.
void Fill(std::vector<LevelTransform>& objects, int firstRow) {
    constexpr int Columns = 25;
    // The list must hold an object already, as copying starts at objects[0]. It runs on into the
    // copies, so three objects repeat as 0, 1, 2, 0, 1.
    for (int i = 0; objects.size() < LevelDataLimits::MaxTransformsPerCategory; ++i) {
        // First rows 0, 1 and 2 start at z 6, 9 and 12, and each list's next row is 9 further on,
        // so the categories share no row.
        const Vector3 place = Vector3(i % Columns - Columns / 2, 0, i / Columns * 3 + firstRow + 2) * Vector3(6, 0, 3);
        objects.push_back({.Index = objects[i].Index, .PosX = place.x, .PosZ = place.z});
    }
}

void FrameAtQuality(benchmark::State& state) {
    PlayedGame played;
    // The range 0 to 2 becomes -1, 0 and 1.
    played.game->Stores().settings.SetGraphicsQuality(static_cast<float>(state.range() - 1));
    played.Measure(state);
}

/// Snow, bloom, striped bars and props, at their strongest.
void FrameInWinter(benchmark::State& state) {
    using namespace std::chrono;
    TestServer server;
    const auto now = floor<seconds>(system_clock::now());
    // Negative late in the year: on 30 December it turns the clock back.
    server.AdvanceClock(sys_days(year_month_day(floor<days>(now)).year() / December / 28) - now);
    PlayedGame played(server.OptionsForGame());
    const auto& director = *World::Current().FindFirst<Velmora::Seasons::SeasonalDirector>();
    if (!played.game.WaitUntil([&] { return director.Current().intensity == 1; }))
        return state.SkipWithError("No winter");
    played.game.Do("step 10");
    played.Measure(state);
}

void FrameWith1500Objects(benchmark::State& state) {
    PlayedGame played;
    LevelData map = played.game->Stores().level.LevelData();
    Fill(map.BarTransforms, 0);
    Fill(map.GroundTransforms, 1);
    Fill(map.EnvironmentTransforms, 2);
    const std::string file = played.game.DataPath() / "full.json";
    Files::Write(file, ToJson(map));
    played.game.Do("map {}", file);
    played.Measure(state);
}

BENCHMARK(FrameAtQuality)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FrameInWinter)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWith1500Objects)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
