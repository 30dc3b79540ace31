/*
 * Holds the state of one run in memory, and raises an event only when the player's name or the
 * administrator flag really changes.
 */
#include "storage/SessionStateSO.h"

void SessionStateSO::SetPlayerName(const std::string& name) {
    if (name.empty() || name == playerName) return;
    playerName = name;
    OnPlayerNameChanged.Raise(playerName);
}

void SessionStateSO::SetIsAdmin(bool value) {
    // The new value is stored before the event, so a listener that calls `IsAdmin` agrees with the
    // argument.
    if (std::exchange(isAdmin, value) != value) OnAdminChanged.Raise(value);
}

void SessionStateSO::SetEditingMap(std::string mapId, std::string mapName) {
    editingMapId = std::move(mapId);
    editingMapName = std::move(mapName);
}

void SessionStateSO::ForgetAccount() {
    SetIsAdmin(false);
    chatTier.reset();
    SetEditingMap({}, {});
    if (playerName.empty()) return;
    // Cleared directly, because `SetPlayerName` ignores an empty name. It comes last, so listeners
    // to the name find everything else forgotten.
    playerName.clear();
    OnPlayerNameChanged.Raise(playerName);
}

// Keeps the map, unlike `BeginTutorial`, since the map may be the one to play.
void SessionStateSO::BeginPlaying() {
    isEditing = false;
    lesson = TutorialVariant::None;
}

void SessionStateSO::BeginEditing() {
    isEditing = true;
    lesson = TutorialVariant::None;
}

void SessionStateSO::BeginTutorial() {
    isEditing = false;
    lesson = TutorialVariant::Restart;
    SetEditingMap({}, {});
}
