#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/widgets/Dialog.h"

namespace Velmora::UI::Feedback {

enum class DeletionKind { FavoriteMap = 0, EditorMap = 1, SharedMap = 2, Room = 3 };

namespace DeletionCatalog {

std::string_view GetKey(DeletionKind kind);

}  // namespace DeletionCatalog

/// Asks before something is deleted. Opening it while it shows replaces the question and its action.
class DeletionConfirmPanel final : public Component {
public:
    using Action = std::function<void()>;

    static void Bootstrap() { Instance(); }

    /// The name fills the message's placeholder. The panel outlives scenes, but a question does not.
    static void Show(DeletionKind kind, Action onConfirm, std::optional<std::string> itemName = {});
    static void Show(std::string_view messageKey, Action onConfirm, std::optional<std::string> itemName = {});

private:
    static DeletionConfirmPanel& Instance();

    void Awake() override;
    void OnConfirmClicked();

    Dialog* dialog = nullptr;
    Label* messageText = nullptr;
    Action pendingConfirm;
};

}  // namespace Velmora::UI::Feedback

using Velmora::UI::Feedback::DeletionConfirmPanel;
using Velmora::UI::Feedback::DeletionKind;
