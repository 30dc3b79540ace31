/*
 * Turns the end of an edit in the name field into a request for a new name. UpdateDisplayName
 * drops blank and unchanged names, asks FindObjection, and then shows the objection or sends the
 * name. Restore always takes the text from the session, so a new name stays in the field only once
 * the session holds it.
 */
#include "menu/settings/DisplayNameInput.h"

#include "backend/BackendClient.h"
#include "backend/feedback/ErrorToast.h"
#include "backend/feedback/PiiFeedbackMap.h"
#include "core/Unicode.h"
#include "storage/SessionStateSO.h"

DisplayNameInput::DisplayNameInput(SessionStateSO& session, BackendClient& backend, TextField& field)
    : session(session), backend(backend), playerNameInputField(field) {
    field.editingEnded.Subscribe(*this, [this](const std::string& name) { UpdateDisplayName(name); });
}

void DisplayNameInput::OnEnable() {
    session.OnPlayerNameChanged.Subscribe(*this, [this](const std::string&) { Restore(); });
    // Changes made while this was disabled were not heard, so the field catches up here.
    Restore();
}

void DisplayNameInput::OnDisable() {
    session.OnPlayerNameChanged.Unsubscribe(*this);
}

/// Leaving the field as it was sends nothing, since the backend allows only so many changes.
Task<> DisplayNameInput::UpdateDisplayName(std::string newDisplayName) {
    if (Unicode::IsBlank(newDisplayName) || newDisplayName == session.PlayerName()) co_return Restore();
    if (const auto objection = co_await FindObjection(newDisplayName)) {
        ErrorToast::Show(*objection);
    } else {
        co_await backend.UpdateDisplayName(newDisplayName);
    }
    // The component may have been destroyed during the awaits above, and then the field must not
    // be touched.
    if (Exists()) Restore();
}

Task<std::optional<ErrorCode>> DisplayNameInput::FindObjection(std::string name) {
    // The local check comes first, so a name it flags is not sent to the backend at all.
    if (const PiiCheckResult check = PiiPatterns::CheckAsRead(name); check.IsFlagged) {
        co_return PiiFeedbackMap::ToErrorCode(check.Category);
    }
    const auto verdict = co_await backend.CheckText(name);
    if (!verdict || verdict->Allowed) co_return std::nullopt;
    co_return PiiFeedbackMap::ToErrorCode(verdict->Category, ErrorCode::NameRejected);
}

void DisplayNameInput::Restore() const {
    playerNameInputField.SetText(session.PlayerName());
}
