/*
 * Connects the cells of locally stored maps to the menu. Each constructor subscribes to its
 * controls once, and the handlers look up the current item and context when they run, so a cell
 * can be given another item without subscribing again. ConfigureCell has to come before the first
 * tap, because the context is null until then. It also queues the cover.
 */
#include "menu/cells/LocalMapCells.h"

#include "core/ScopeExit.h"
#include "menu/cells/VisibilityButton.h"
#include "menu/covers/CoverQueue.h"
#include "storage/maps/MapLibrary.h"

namespace {

// Written for map and favourite entries alike. A stub counts even at revision 0; a full entry
// counts from revision 1.
bool IsOnServer(const auto& entry) {
    return entry.IsStub || entry.RemoteRevision > 0;
}

}  // namespace

ResourceMapCell::ResourceMapCell(const View& view) : view(view) {
    view.mainButton->clicked.Subscribe(*this, [this] { context->ResourceMapOnClick(Object(), currentMapName); });
}

void ResourceMapCell::ConfigureCell(const std::string& mapName, IResourceMapCellContext& cellContext) {
    currentMapName = mapName;
    context = &cellContext;
    view.mainButton->Object().name = mapName;
    // The name is shown through the localisation table, whereas tap and cover use it unchanged.
    view.mapNameText->SetKey(mapName);
    context->Covers().EnqueueResourceMapImage(mapName, *view.cover);
}

CustomMapCell::CustomMapCell(const View& view) : view(view) {
    view.mainButton->clicked.Subscribe(*this, [this] { context->CustomMapOnClick(Object(), currentEntry); });
    view.editButton->clicked.Subscribe(*this, [this] { context->EditCustomMap(currentEntry); });
    // The menu takes this entry by reference. The temporary copy keeps it valid even if the cell
    // is given another entry during the call.
    view.duplicateButton->clicked.Subscribe(*this, [this] { context->DuplicateCustomMap(MapEntry(currentEntry)); });
    view.removeButton->clicked.Subscribe(*this, [this] { context->RemoveCustomMap(currentEntry); });
    view.visibilityButton->clicked.Subscribe(*this, [this] { CycleVisibility(); });
    view.mapNameInputField->editingEnded.Subscribe(*this, [this](const std::string& name) { Rename(name); });
}

void CustomMapCell::ConfigureCell(const MapEntry& entry, ICustomMapCellContext& cellContext) {
    currentEntry = entry;
    context = &cellContext;
    view.mapNameInputField->SetText(entry->Name);
    ShowVisibility(*view.visibilityButton, entry->Visibility);
    context->Covers().EnqueueCustomMapImage(entry->MapId, *view.cover, IsOnServer(*entry));
}

/// The entry is the library's own, so it holds the new name if that was accepted and the old one if not.
void CustomMapCell::Rename(const std::string& newMapName) {
    // Set up before the call so that the field is rewritten on every way out: " Cave " becomes
    // "Cave", and a refused name gives way to the old one.
    const ScopeExit show([this] { view.mapNameInputField->SetText(currentEntry->Name); });
    context->RenameCustomMap(newMapName, currentEntry);
}

// The button stays disabled until the answer is in, so a second tap cannot start another change
// meanwhile.
Task<> CustomMapCell::CycleVisibility() {
    view.visibilityButton->SetInteractable(false);
    const ScopeExit show([this] {
        // The cell may have been destroyed during the wait. If it was given another map instead,
        // currentEntry is that map, and its visibility is the one shown.
        if (!Exists()) return;
        ShowVisibility(*view.visibilityButton, currentEntry->Visibility);
        view.visibilityButton->SetInteractable(true);
    });
    co_await context->UpdateCustomMapVisibility(currentEntry, MapVisibilityCycle::GetNext(currentEntry->Visibility));
}

FavoriteMapCell::FavoriteMapCell(const View& view) : view(view) {
    view.mainButton->clicked.Subscribe(*this, [this] { context->FavoriteMapOnClick(Object(), currentEntry); });
    view.removeButton->clicked.Subscribe(*this, [this] { context->RemoveFavoriteMap(currentEntry); });
}

void FavoriteMapCell::ConfigureCell(const FavoriteEntry& entry, IFavoriteMapCellContext& cellContext) {
    currentEntry = entry;
    context = &cellContext;
    view.mapNameText->SetText(entry->Name);
    context->Covers().EnqueueFavoriteMapImage(entry->Id, *view.cover, IsOnServer(*entry));
}
