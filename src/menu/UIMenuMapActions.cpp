/*
 * Carries out what a player or an administrator does to a single map or room: renaming, changing
 * visibility, deleting, unsharing. Deletions go through ConfirmDeletion, which hands the real work
 * to the panel as a callback. Local changes are written to the store first and then uploaded by a
 * debounced sync, whereas changes to a map the server already holds wait for its answer, which
 * AdoptVisibility copies into the library. A running join blocks renames, visibility changes and
 * new confirmations.
 */
#include "backend/feedback/ErrorToast.h"
#include "backend/feedback/PiiFeedbackMap.h"
#include "core/Unicode.h"
#include "menu/UIMenu.h"

namespace {

/// Records what the server has just confirmed. Whatever else waits to be uploaded still does.
void AdoptVisibility(MapLibrary& maps, const std::string& mapId, MapVisibility visibility,
                     const VelmoraShared::Responses::MapWriteResponse& answer) {
    // A shared map need not be in the local library, and then there is nothing to record.
    const MapEntry entry = maps.GetEntry(mapId);
    if (!entry) return;
    entry->Visibility = visibility;
    entry->RemoteRevision = answer.Revision;
    // Rounded down to whole milliseconds: a time 1.2349 s after the clock's epoch is stored as
    // 1234.
    entry->UpdatedAt = std::chrono::floor<std::chrono::milliseconds>(answer.DateUpdated).time_since_epoch().count();
    maps.AddOrUpdateEntry(entry, true);
}

}  // namespace

bool UIMenu::RenameCustomMap(const std::string& newMapName, const MapEntry& entry) {
    const std::string name = Unicode::Trim(newMapName);
    if (isJoiningRoom || name.empty()) return false;
    // An unchanged name counts as accepted but causes no write and no sync. The comparison follows
    // the trimming, so " Cave " equals "Cave".
    if (name == entry->Name) return true;

    if (const PiiCheckResult check = PiiPatterns::CheckAsRead(name); check.IsFlagged) {
        ErrorToast::Show(PiiFeedbackMap::ToErrorCode(check.Category));
        return false;
    }
    if (!stores.maps.RenameMap(entry->MapId, name)) return false;
    // Set only after the library has accepted the name, because the cell reads the entry
    // afterwards to show the outcome.
    entry->Name = name;
    services.backend.mapSync.TriggerSyncDebounced();
    return true;
}

// With revision 0 the change is made locally and left to the sync. With a higher one the server
// decides first, and without its answer nothing changes locally. False also means that the map
// already had this visibility.
Task<bool> UIMenu::UpdateCustomMapVisibility(MapEntry entry, MapVisibility visibility) {
    if (isJoiningRoom || entry->Visibility == visibility) co_return false;
    if (entry->RemoteRevision == 0) {
        if (!stores.maps.SetMapVisibility(entry->MapId, visibility)) co_return false;
        services.backend.mapSync.TriggerSyncDebounced();
    } else {
        const auto answer = co_await services.backend.client.UpdateMapVisibility(entry->MapId, visibility);
        if (!answer) co_return false;
        AdoptVisibility(stores.maps, entry->MapId, visibility, *answer);
    }
    // The caller's entry is updated too, as AdoptVisibility writes to the one it looks up by id.
    entry->Visibility = visibility;
    co_return true;
}

void UIMenu::ConfirmDeletion(DeletionKind kind, const std::string& itemName, std::function<void()> action) {
    if (!isJoiningRoom) DeletionConfirmPanel::Show(kind, std::move(action), itemName);
}

// The callback holds its own copy of the shared pointer, so the entry stays alive until the panel
// is answered.
void UIMenu::RemoveCustomMap(const MapEntry& entry) {
    ConfirmDeletion(DeletionKind::EditorMap, entry->Name, [this, entry] {
        stores.maps.DeleteMap(entry->MapId);
        view.maps.customMapsScroller->Refresh();
        services.backend.mapSync.TriggerSyncDebounced();
    });
}

void UIMenu::RemoveFavoriteMap(const FavoriteEntry& entry) {
    ConfirmDeletion(DeletionKind::FavoriteMap, entry->Name, [this, entry] {
        stores.favorites.DeleteFavorite(entry->Id);
        view.maps.favoriteMapsScroller->Refresh();
        services.backend.mapSync.TriggerSyncDebounced();
    });
}

void UIMenu::MapDatabaseUnshare(const std::string& id, const std::string& mapName) {
    ConfirmDeletion(DeletionKind::SharedMap, mapName, [this, id] { Unshare(id); });
}

// The id is a copy because the callback that started this may be gone before the answer comes. The
// library takes the answer before the Exists check, the lists after it.
Task<> UIMenu::Unshare(std::string id) {
    const auto answer = co_await services.backend.client.UpdateMapVisibility(id, MapVisibility::Private);
    if (!answer) co_return;
    AdoptVisibility(stores.maps, id, MapVisibility::Private, *answer);
    if (!Exists()) co_return;
    view.maps.customMapsScroller->Refresh();
    RemoveFromSharedLists(id);
}

// The map leaves the lists at once, whereas Unshare waits for the server's answer.
void UIMenu::MapDatabaseRemoveAdmin(const std::string& id, const std::string& mapName) {
    ConfirmDeletion(DeletionKind::SharedMap, mapName, [this, id] {
        services.backend.client.AdminRemoveMap(id);
        RemoveFromSharedLists(id);
    });
}

void UIMenu::RoomRemoveAdmin(const std::string& id, const std::string& mapName) {
    ConfirmDeletion(DeletionKind::Room, mapName, [this, id] {
        services.backend.client.AdminRemoveRoom(id);
        view.rooms.roomsScroller->RemoveItems([&](const RoomResponse& room) { return room.Id == id; });
    });
}

// One map can stand in several of these lists, so each is searched.
void UIMenu::RemoveFromSharedLists(const std::string& id) {
    for (auto* list : {view.maps.recentMapsScroller, view.maps.popularMapsScroller, view.maps.mapSearchScroller}) {
        list->RemoveItems([&](const MapResponse& map) { return map.Id == id; });
    }
}
