#include "PlayedGame.h"
#include "scene/level/LevelDataLimits.h"

namespace {

/// As many objects as a category holds, of all its kinds. They stand as the editor places them: each at its own depth,
/// in rows above one another that fill the editor's area and the whole view.
std::vector<LevelTransform> Stack(const Palette& palette, int firstRow) {
    constexpr int Columns = 40;
    std::vector<LevelTransform> objects;
    for (int i = 0; i < LevelDataLimits::MaxTransformsPerCategory; ++i) {
        const MapObject& object = palette.objects[i % palette.objects.size()];
        const int column = (i + Columns / 2) % Columns - Columns / 2;
        const Vector2 place = Vector2(column, i / Columns * 3 + firstRow) * Vector2(5, 1.5f);
        objects.push_back({object.id, place.x, place.y, object.depth});
    }
    return objects;
}

/// The editor opens with the next frame.
void EditAFullMap(PlayerStores& stores) {
    const MapEditorSO palettes = MapEditorSO::Load();
    stores.level.LoadLevelData({.BarTransforms = Stack(palettes.barObjects, 0),
                                .GroundTransforms = Stack(palettes.groundObjects, 1),
                                .EnvironmentTransforms = Stack(palettes.environmentObjects, 2)});
    stores.session.SetEditingMap(LevelDataSO::NewMapId(), "Benchmark");
    stores.session.BeginEditing();
    World::Current().LoadScene(SceneId::Game);
}

/// Up to the first picture.
void EditorOpensWith1500Objects(benchmark::State& state) {
    PlayedGame played;
    EditAFullMap(played.game->Stores());
    for (auto _ : state) {
        played.game.Do("step 0.02");
        benchmark::DoNotOptimize(played.game->Screenshot());
    }
}

void EditorFrameWith1500Objects(benchmark::State& state) {
    PlayedGame played;
    EditAFullMap(played.game->Stores());
    played.Measure(state);
}

// Once in a game, so that building the models counts.
BENCHMARK(EditorOpensWith1500Objects)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(EditorFrameWith1500Objects)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
