/*
 * Shows and hides a panel over a dimmed screen. `AddDialog` builds a hidden canvas with a scrim
 * behind the panel; `Open` activates it and starts the fade and growth, and `Close` reverses them
 * and deactivates the object once the fade has ended.
 */
#include "engine/ui/widgets/Dialog.h"

#include "engine/objects/Tween.h"
#include "engine/ui/widgets/Basics.h"

namespace {

constexpr float FadeSeconds = 0.15f;
constexpr float GrowSeconds = 0.25f;
constexpr float ClosedScale = 0.85f;

}  // namespace

void Dialog::Open() {
    open = true;
    Object().SetActive(true);
    group.SetTakesInput(true);
    group.FadeTo(1, FadeSeconds);
    // An earlier closing tween would otherwise go on changing the scale that is set next.
    Tween::Cancel(panel);
    panel.SetLocalScale(Vector3(ClosedScale));
    Tween::Scale(panel, Vector3(1), GrowSeconds, {.ease = Ease::OutBack, .realTime = true});
}

void Dialog::Close() {
    // The flag is cleared before anything else, so a repeated call does nothing and `closed` is
    // raised once per opening.
    if (!std::exchange(open, false)) return;
    // Input stops at once, while the object stays active until the fade is done.
    group.SetTakesInput(false);
    group.FadeTo(0, FadeSeconds, [this] { Object().SetActive(false); });
    Tween::Cancel(panel);
    Tween::Scale(panel, Vector3(ClosedScale), FadeSeconds, {.ease = Ease::InCubic, .realTime = true});
    closed.Raise();
}

Widget<Dialog> AddDialog(SceneObject& owner, std::string_view titleKey, float width, int sortOrder) {
    const Theme& theme = Theme::Current();
    const auto canvas = AddCanvas(owner, "Dialog", sortOrder).Hidden();
    auto& group = canvas.Object().Add<CanvasGroup>();
    // Starts transparent, so that the first opening fades in.
    group.alpha = 0;

    const auto scrim = AddWidget<Button>(canvas, "Dismiss").Fill().AlsoOnEscape();
    scrim.Object().Add<UiImage>(theme.scrim);
    const auto panel = AddPanel(canvas).Width(width).Column(32).Padding(theme.margin);
    if (!titleKey.empty()) AddLabel(panel, titleKey, TextRole::Title);

    Dialog& dialog = canvas.Object().Add<Dialog>(group, panel);
    // The flag is read at each click, so it can be changed while the dialog is open.
    scrim.OnClick([&dialog] {
        if (dialog.isDismissible) dialog.Close();
    });
    return Widget(dialog);
}
