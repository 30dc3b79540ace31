#pragma once

#include <string>
#include <vector>

#include "backend/feedback/ErrorCode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Label.h"

class LocalDataProvider;

namespace Velmora::UI::Feedback {

/// Short error messages under the top edge of the screen, in any scene. The oldest stands on top; a tap dismisses
/// one, and when all are in use a new message replaces the oldest.
class ErrorToast final : public Component {
public:
    static constexpr int MaxToasts = 3;
    static constexpr float ToastDuration = 4;
    static constexpr float ToastHeight = 80;
    static constexpr float ToastSpacing = 10;

    /// From now on every failure of the storage shows a toast; so does one that it has had already.
    static void Bootstrap(LocalDataProvider& storage);

    /// The arguments fill the message's placeholders.
    static void Show(ErrorCode code, std::vector<std::string> arguments = {});

private:
    struct ToastWidget {
        CanvasGroup* group = nullptr;
        Label* mainText = nullptr;
        SceneObject* slide = nullptr;  ///< Owns the movement, which runs beside the fade.
        double hideTime = 0;
        bool isActive = false;
    };

    static ErrorToast& Instance();
    static float SlotPosition(int slot);

    void Awake() override;
    void Update() override;

    ToastWidget BuildToast(SceneObject& canvas, int slot);
    void ShowInternal(ErrorCode code, std::vector<std::string> arguments);
    void Dismiss(ToastWidget& toast);
    void Restack();

    std::vector<ToastWidget> pool;
};

}  // namespace Velmora::UI::Feedback

using Velmora::UI::Feedback::ErrorToast;
