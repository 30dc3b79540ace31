#include <benchmark/benchmark.h>

#include "core/Files.h"
#include "engine/render/gl/RenderTarget.h"
#include "scene/level/LevelDataLimits.h"
#include "support/LocalGame.h"

namespace {

/// Shaders are compiled at their first use, and the camera settles.
constexpr int WarmUpFrames = 30;

/// The real game on a windowless 1280 x 720 screen: rules, physics, scene and HUD.
class PlayedGame {
public:
    PlayedGame() { game.Do("map High Bar"); }

    /// Adds objects of every kind in rows behind the bar, up to the most that a map holds. Nearly all are in view.
    void FillMap() {
        LevelData map = game->Stores().level.LevelData();
        Fill(map.BarTransforms, 0);
        Fill(map.GroundTransforms, 1);
        Fill(map.EnvironmentTransforms, 2);
        Files::Write(game.DataPath() / "full.json", ToJson(map));
        game.Do("map {}", (game.DataPath() / "full.json").string());
    }

    void SetQualityLevel(int level) { game->Stores().settings.SetGraphicsQuality(static_cast<float>(level - 1)); }

    void Measure(benchmark::State& state) {
        for (int frame = 0; frame < WarmUpFrames; ++frame) RunFrame();
        for (auto _ : state) RunFrame();
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }

private:
    /// Copies the objects that the list has already.
    static void Fill(std::vector<LevelTransform>& objects, int firstRow) {
        constexpr int Columns = 25;
        for (int i = 0; objects.size() < LevelDataLimits::MaxTransformsPerCategory; ++i) {
            const Vector3 place =
                Vector3(i % Columns - Columns / 2, 0, i / Columns * 3 + firstRow + 2) * Vector3(6, 0, 3);
            objects.push_back({.Index = objects[i].Index, .PosX = place.x, .PosZ = place.z});
        }
    }

    /// Reading the frame back waits until it is drawn, and stands in for showing it.
    void RunFrame() {
        game->RunFrame(1.0 / 60, Game::Drawing::Wanted);
        benchmark::DoNotOptimize(RenderTarget::ReadScreen());
    }

    Window window{{.windowless = true}};
    LocalGame game;
};

void FrameAtQuality(benchmark::State& state) {
    PlayedGame game;
    game.SetQualityLevel(static_cast<int>(state.range()));
    game.Measure(state);
}

void FrameWithBloom(benchmark::State& state) {
    PlayedGame game;
    Environment::Current().bloom.intensity = 0.5f;
    game.Measure(state);
}

void FrameWith1500Objects(benchmark::State& state) {
    PlayedGame game;
    game.FillMap();
    game.Measure(state);
}

BENCHMARK(FrameAtQuality)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWithBloom)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWith1500Objects)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
