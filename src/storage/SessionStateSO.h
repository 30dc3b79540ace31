#pragma once

#include <optional>
#include <string>

#include "core/Event.h"
#include "online/protocol/ChatAccess.h"
#include "scene/level/TutorialVariant.h"

/// What the game knows about this run and nothing that outlives it. Texts are empty until they are known.
class SessionStateSO {
public:
    Event<const std::string&> OnPlayerNameChanged;
    Event<bool> OnAdminChanged;

    const std::string& PlayerName() const { return playerName; }
    /// An empty name is ignored.
    void SetPlayerName(const std::string& name);

    /// Only shows the administrator's buttons; the backend decides what the account may do.
    bool IsAdmin() const { return isAdmin; }
    void SetIsAdmin(bool value);

    /// The game scene was opened to edit or test a map, not to play.
    bool IsEditing() const { return isEditing; }
    void SetIsEditing(bool value) { isEditing = value; }

    /// The map that is being edited or played. Its id is empty until it has been saved.
    const std::string& EditingMapId() const { return editingMapId; }
    const std::string& EditingMapName() const { return editingMapName; }
    void SetEditingMap(std::string mapId, std::string mapName);
    void SetEditingMapId(std::string mapId) { editingMapId = std::move(mapId); }
    void SetEditingMapName(std::string mapName) { editingMapName = std::move(mapName); }

    /// The lesson that runs, or `None`.
    TutorialVariant IsTutorialMode() const { return lesson; }
    void SetIsTutorialMode(TutorialVariant variant) { lesson = variant; }

    std::optional<ChatTier> ResolvedChatTier() const { return chatTier; }
    void SetChatTier(std::optional<ChatTier> tier) { chatTier = tier; }

    /// After the account has been deleted: no name, no administrator, no chat tier and no map of the account.
    void ForgetAccount();

    void BeginPlaying();
    void BeginEditing();
    /// Starts at the first lesson, and forgets the map.
    void BeginTutorial();

private:
    std::string playerName;
    bool isAdmin = false;
    bool isEditing = false;
    std::string editingMapId;
    std::string editingMapName;
    TutorialVariant lesson = TutorialVariant::None;
    std::optional<ChatTier> chatTier;
};
