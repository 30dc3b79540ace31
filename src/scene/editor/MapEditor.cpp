/*
 * Spawns the current map's three kinds of objects into their containers, tells the spawner which
 * bars can be started on, then loads and applies the level adjustments. The session state decides
 * the rest: editing uses the still palettes and adds an `EditingSession`, while playing hides the
 * leading spawn points and may show the test buttons. A reload runs only the loading part again.
 */
#include "scene/editor/MapEditor.h"

#include "gymnast/Tags.h"
#include "scene/Spawner.h"
#include "scene/editor/EditingSession.h"

namespace {

/// The bars that the gymnast can start on. A rail has many grips on the layer without physics, and one to start at.
std::vector<Ref<SceneObject>> StartingBars(std::span<SceneObject* const> apparatus) {
    std::vector<Ref<SceneObject>> bars;
    for (SceneObject* object : apparatus) {
        if (object->tag == Tags::Bar) bars.emplace_back(object);
        for (SceneObject* part : object->Children()) {
            if (part->tag == Tags::Bar && part->layer != Layer::NoPhysics) bars.emplace_back(part);
        }
    }
    return bars;
}

}  // namespace

void MapEditor::Awake() {
    const SessionStateSO& session = services.stores.session;
    // Must come before `LoadMap`, which picks its palettes by whether this is filled. The
    // `EditingSession` also gets a reference into it.
    if (session.IsEditing()) stillPalettes = MapEditorSO::Load(ObjectMotion::Still);
    LoadMap();
    spawner.OnReloadMap.Subscribe(*this, [this] { LoadMap(); });

    if (session.IsEditing()) {
        Object().Add<EditingSession>(spawner, *stillPalettes, containers);
    } else if (!session.EditingMapId().empty()) {
        spawner.buttons.ShowMapTestButtons();
    }
}

void MapEditor::LoadMap() {
    PlayerStores& stores = services.stores;
    const LevelData& map = stores.level.LevelData();
    const MapEditorSO& palettes = stillPalettes ? *stillPalettes : services.palettes;
    const auto bars = MapLayout::Spawn(map.BarTransforms, palettes.barObjects, containers.bars);
    const auto grounds = MapLayout::Spawn(map.GroundTransforms, palettes.groundObjects, containers.grounds);
    const auto others =
        MapLayout::Spawn(map.EnvironmentTransforms, palettes.environmentObjects, containers.environments);
    spawner.places.bars = StartingBars(bars);

    const bool isEditing = stores.session.IsEditing();
    // An empty map in play leaves the adjustments and `canReload` as they were. In the editor an
    // empty map goes on, as its adjustments still have to be loaded.
    if (bars.empty() && grounds.empty() && others.empty() && !isEditing) return;
    if (!isEditing) spawner.places.spawnPointsCount = MapLayout::HideLeadingSpawnPoints(containers.environments);
    stores.adjustments.LoadLevelAdjustments(stores.level, isEditing);
    stores.adjustments.ApplyLevelAdjustments();
    spawner.canReload = false;
}
