/*
 * Moves the menu's parts with tweens, each tied to the object it moves. A new movement first
 * cancels the tweens on its object, so that two of them do not write the same value. Panels slide
 * in from one screen width to the right and come to rest at x 0, while the camera turns to 40
 * degrees for browsing and back to zero for the start screen.
 */
#include "menu/UIAnimations.h"

#include "engine/objects/Screen.h"
#include "engine/objects/Tween.h"
#include "engine/ui/Canvas.h"
#include "menu/MenuCamera.h"
#include "menu/UIMenu.h"
#include "platform/Preferences.h"

namespace {

constexpr float Half = UIAnimations::AnimationDuration / 2;
// Maps and rooms share this angle, so going from one to the other leaves the camera where it
// points.
constexpr float BrowsingYaw = 40;
constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.5f;

/// In the units of the panel's canvas.
float ScreenWidth(const RectTransform& panel) {
    // Pixels become canvas units: 1920 pixels at 2 pixels per unit give 960. The panel must have a
    // Canvas among its parents.
    return Screen::Current().Size().x / panel.Object().GetInParents<Canvas>()->PixelsPerUnit();
}

void Slide(RectTransform& panel, float from, float to, TweenOptions options) {
    Tween::Cancel(panel.Object());
    // Placed at once, so the panel is not seen at its old position before the tween's first step.
    panel.anchoredPosition.x = from;
    Tween::Value(
        panel.Object(), from, to, Half, [&panel](float x) { panel.anchoredPosition.x = x; }, std::move(options));
}

void SlideIn(RectTransform& panel) {
    panel.Object().SetActive(true);
    Slide(panel, ScreenWidth(panel), 0, {.ease = Ease::OutCubic});
}

}  // namespace

void UIAnimations::StartMenuAnimation() {
    const auto scaleButtons = [this](float scale) {
        for (SceneObject* button : view.startButtons) button->SetLocalScale(Vector3(scale));
    };
    // Runs when the elastic growth is over, so the two do not scale the tutorial button at the
    // same time. The preference is read at that moment, not when the animation begins.
    const auto pulse = [this] {
        if (Preferences::Current().GetInt(UIMenu::TutorialPlayedKey) != 0) return;
        Tween::Scale(*view.tutorialButton, Vector3(PulseScale), PulseSeconds,
                     {.ease = Ease::InOutSine, .loop = TweenLoop::PingPong});
    };
    // One tween on the first button scales them all, but the pulse runs on the tutorial button
    // itself, so each button has to be cancelled.
    for (const SceneObject* button : view.startButtons) Tween::Cancel(*button);
    Tween::Value(*view.startButtons.front(), 0.5f, 1.0f, AnimationDuration, scaleButtons,
                 {.ease = Ease::OutElastic, .onComplete = pulse});
    TurnCamera(*view.camera, {}, Half);
}

void UIAnimations::MapAnimation() {
    SlideIn(*view.mapPanel);
    TurnCamera(*view.camera, {0, BrowsingYaw, 0}, Half);
}

void UIAnimations::OnlineAnimation() {
    SlideIn(*view.onlinePanel);
    TurnCamera(*view.camera, {0, BrowsingYaw, 0}, Half, Ease::InOutSine);
}

void UIAnimations::CloseOnlineAnimation() {
    RectTransform& panel = *view.onlinePanel;
    // Starts from the current x, so closing a panel that is still sliding in does not make it
    // jump. It stays active until it is out of view.
    Slide(panel, panel.anchoredPosition.x, ScreenWidth(panel),
          {.ease = Ease::InCubic, .onComplete = [&panel] { panel.Object().SetActive(false); }});
}

void UIAnimations::MapButtonIcon(SceneObject& icon) {
    if (lastIcon == &icon) return;
    const auto scaleTo = [](SceneObject& object, float scale) {
        Tween::Cancel(object);
        Tween::Scale(object, Vector3(scale), Half, {.ease = Ease::OutCubic});
    };
    // Nothing has been chosen before the first call, so there is no icon to shrink.
    if (lastIcon) scaleTo(*lastIcon, UnselectedIconScale);
    scaleTo(icon, 1);
    lastIcon = icon;
}

/// A cell's pivot is its center, so it dips in place.
void UIAnimations::MapClickAnimation(SceneObject& cell) {
    // The value runs from 0 to 0.5 and the scale goes down, then up: 0.1 gives 0.9, the turning
    // point 0.25 gives 0.75 and 0.5 gives 1 again.
    const auto dip = [&cell](float value) { cell.SetLocalScale(Vector3(value < 0.25f ? 1 - value : value + 0.5f)); };
    Tween::Cancel(cell);
    Tween::Value(cell, 0.0f, 0.5f, Half, dip, {.ease = Ease::OutCubic});
}
