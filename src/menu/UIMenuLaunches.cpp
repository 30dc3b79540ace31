/*
 * Takes a tapped map, a typed name or the tutorial into the game scene. The handlers for playing a
 * map leave if the menu is busy, bump the cell, load the map, remember it through SelectMap and
 * end in StartLevel, which loads the scene in solo mode and goes through StartOnline otherwise.
 * Ways into the editor end in StartEditor. Asynchronous loads run inside LoadForLaunch, which
 * holds the launch guard. The session and the level must be ready before LoadGameScene, so that
 * call comes last.
 */
#include "backend/feedback/ErrorToast.h"
#include "core/ScopeExit.h"
#include "core/Unicode.h"
#include "engine/objects/World.h"
#include "menu/UIAnimations.h"
#include "menu/UIMenu.h"
#include "menu/covers/CoverQueue.h"
#include "platform/Preferences.h"

namespace {

constexpr const char* TutorialMap = "High Bar";

void LoadGameScene() {
    World::Current().LoadScene(SceneId::Game);
}

}  // namespace

void UIMenu::Online() {
    selectedMode = PlayMode::Online;
    stores.level.ClearLevelData();
    InitializeRoomsRecyclable();
}

void UIMenu::StartLevel() {
    if (selectedMode == PlayMode::Online) {
        // The task is not awaited; it runs on by itself after this method returns.
        StartOnline();
    } else {
        stores.session.BeginPlaying();
        LoadGameScene();
    }
}

void UIMenu::StartTutorial() {
    // Marked as played on starting, not on finishing, and saved before the scene changes. The
    // tutorial button does not pulse on the next visit.
    Preferences::Current().SetInt(TutorialPlayedKey, 1);
    Preferences::Current().Save();
    stores.session.BeginTutorial();
    stores.level.LoadResourceMap(TutorialMap);
    LoadGameScene();
}

void UIMenu::StartEditor(const std::string& mapId, const std::string& mapName) {
    lastSelectedMap = mapName;
    stores.session.SetEditingMap(mapId, mapName);
    stores.session.BeginEditing();
    LoadGameScene();
}

void UIMenu::AddMap(const std::string& mapName) {
    if (Unicode::IsBlank(mapName)) return;
    // Trimmed before the search for a free name, so surrounding spaces do not make a taken name
    // look new.
    const std::string name = stores.maps.GetNextAvailableName(Unicode::Trim(mapName));
    const std::string mapId = LevelDataSO::NewMapId();
    stores.level.ClearLevelData();
    // Set after the clearing, so that the new id goes into the emptied level data.
    stores.level.LevelData().MapId = mapId;
    StartEditor(mapId, name);
}

void UIMenu::SelectMap(const std::string& mapName, CoverReader loadCover) {
    lastSelectedMap = mapName;
    // The reader is only stored here and may run long after the tap, so callers capture names and
    // ids by value.
    loadSelectedMapCover = std::move(loadCover);
    stores.session.SetEditingMap({}, {});
}

Task<bool> UIMenu::LoadForLaunch(std::function<Task<bool>()> load, bool reportsFailure) {
    isMapLaunchInProgress = true;
    // Releases the guard however the coroutine ends, also when `load` throws, so a failed map does
    // not block later taps.
    const ScopeExit release([this] { isMapLaunchInProgress = false; });
    const bool loaded = co_await load();
    if (!loaded && reportsFailure) ErrorToast::Show(ErrorCode::MapUnavailable);
    // Asked again after the wait, because the menu may have gone or a room join may have begun
    // while the map was loading.
    co_return loaded&& Exists() && !isJoiningRoom;
}

// Loads without waiting, so it needs no LoadForLaunch and cannot overlap with another launch.
void UIMenu::ResourceMapOnClick(SceneObject& cell, const std::string& mapName) {
    if (IsBusy()) return;
    animations.MapClickAnimation(cell);
    SelectMap(mapName,
              [this, mapName] { return stores.storage.LoadResourceWebP(CoverQueue::ResourceFolder, mapName); });
    stores.level.LoadResourceMap(mapName);
    StartLevel();
}

Task<> UIMenu::CustomMapOnClick(SceneObject& cell, MapEntry entry) {
    if (IsBusy()) co_return;
    animations.MapClickAnimation(cell);
    SelectMap(entry->Name, [this, entry] { return stores.maps.LoadCover(entry->MapId); });
    // The loader may capture by reference, since it is awaited here while the coroutine still
    // holds `entry`. The cover reader above outlives the coroutine and takes a copy.
    if (co_await LoadForLaunch([&] { return stores.level.LoadCustomMapAsync(entry->MapId); }, true)) StartLevel();
}

Task<> UIMenu::FavoriteMapOnClick(SceneObject& cell, FavoriteEntry entry) {
    if (IsBusy()) co_return;
    animations.MapClickAnimation(cell);
    SelectMap(entry->Name, [this, entry] { return stores.favorites.LoadCover(entry->Id); });
    if (co_await LoadForLaunch([&] { return stores.level.LoadFavoriteMapAsync(entry->Id); }, true)) StartLevel();
}

/// The backend client shows its own toast for a map that does not load.
Task<> UIMenu::MapDatabaseOnClick(SceneObject& cell, std::string id, std::string mapName) {
    if (IsBusy()) co_return;
    animations.MapClickAnimation(cell);
    // Unlike the custom and favorite maps, this one is selected after it has loaded, so a failure
    // leaves the earlier selection as it was.
    if (!co_await LoadForLaunch([&] { return services.backend.client.LoadMainMapFromIdAsync(id); }, false)) co_return;
    SelectMap(mapName, [this, id] { return stores.maps.LoadCover(id); });
    StartLevel();
}

Task<> UIMenu::EditCustomMap(MapEntry entry) {
    if (IsBusy()) co_return;
    if (co_await LoadForLaunch([&] { return stores.level.LoadCustomMapAsync(entry->MapId); }, true)) {
        StartEditor(entry->MapId, entry->Name);
    }
}

void UIMenu::DuplicateCustomMap(const MapEntry& entry) {
    if (IsBusy()) return;
    const MapEntry copy = stores.maps.DuplicateMap(entry->MapId);
    // Without a copy there is nothing to edit, so the list and the current level stay unchanged.
    if (!copy) return;
    view.maps.customMapsScroller->Refresh();
    stores.level.LoadCustomMap(copy->MapId);
    StartEditor(copy->MapId, copy->Name);
}
