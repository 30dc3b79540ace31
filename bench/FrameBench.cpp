#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/Skies.h"
#include "engine/render/model/Models.h"
#include "support/SampleScene.h"

namespace {

using namespace SampleScene;

/// A windowless 1280 x 720 screen with the floor, one apparatus and the camera at play distance.
class Stage {
public:
    Stage() {
        Skies::All().front().Show();
        Place(Models::Get("floor"));
        Place(LoadModel("frame"));
        AddCamera({0, 3, -8}, {0, 3, 0}).shadowFocus = Place(LoadModel("bar"), {0, 3.8f, 0}).Object();
    }

    /// Reading a frame back waits until it is drawn, and stands in for showing it.
    void Measure(benchmark::State& state) {
        DrawFrame();
        for (auto _ : state) DrawFrame();
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }

private:
    void DrawFrame() {
        engine.Draw();
        benchmark::DoNotOptimize(RenderTarget::ReadScreen());
    }

    Window window{{.windowless = true}};
    Engine engine;
};

void FrameAtQuality(benchmark::State& state) {
    Stage stage;
    Graphics::Current().SetQuality(static_cast<int>(state.range()));
    stage.Measure(state);
}

void FrameWithBloom(benchmark::State& state) {
    Stage stage;
    Environment::Current().bloom.intensity = 0.5f;
    stage.Measure(state);
}

/// Nearly all of them are in view.
void FrameWith1500Objects(benchmark::State& state) {
    Stage stage;
    const std::array models{LoadModel("frame"), LoadModel("block"), LoadModel("tree")};
    for (int i = 0; i < 1500; ++i) Place(models[i % 3], Vector3(i % 25 - 12, 0, i / 25 + 2) * Vector3(5, 0, 3));
    stage.Measure(state);
}

BENCHMARK(FrameAtQuality)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWithBloom)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWith1500Objects)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
