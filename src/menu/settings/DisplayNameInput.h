#pragma once

#include "backend/feedback/ErrorCode.h"
#include "core/tasks/Task.h"
#include "engine/ui/controls/TextField.h"

class BackendClient;
class SessionStateSO;

/// The field of the player's name. A new name passes the check for personal information and the backend's moderation
/// before it is sent; whatever refuses it, the field goes back to the current name.
class DisplayNameInput final : public Component {
public:
    DisplayNameInput(SessionStateSO& session, BackendClient& backend, TextField& field);

    Task<> UpdateDisplayName(std::string newDisplayName);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Why the name may not be sent. A moderation that does not answer refuses nothing.
    Task<std::optional<ErrorCode>> FindObjection(std::string name);
    void Restore() const;

    SessionStateSO& session;
    BackendClient& backend;
    TextField& playerNameInputField;
};
