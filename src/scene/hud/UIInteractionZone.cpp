/*
 * Drives the shader material and the opacity of one touch zone. Update first checks whether this
 * kind of zone suits the present view, then follows the player's activity, the glow and the
 * guides. The pommel zones and the other two are never shown together, since both kinds test the
 * same condition from opposite sides. Glow tweens and ShowControls write to different entries of
 * one material.
 */
#include "scene/hud/UIInteractionZone.h"

#include "engine/input/Input.h"
#include "engine/objects/Time.h"
#include "engine/objects/Tween.h"
#include "gymnast/Hands.h"
#include "scene/Spawner.h"

namespace {

constexpr float ActiveGlowIntensity = 0.4f;
constexpr float InactiveGlowIntensity = 0.05f;
constexpr float TransitionSeconds = 0.15f;
constexpr double InactivityDelay = 5;
constexpr float GhostAlpha = 0.55f;
constexpr float FadeSeconds = 0.5f;

// One sign of the pommel is enough: the gymnast, the lesson's camera or the current view. Without
// a spawner the answer is no, which leaves the slider and release zones.
bool ShowsPommelZones(const Spawner* spawner) {
    if (!spawner) return false;
    const ITutorialVariant* lesson = spawner->tutorial.CurrentTutorialVariant();
    return (spawner->Gymnast() && spawner->Gymnast()->IsPommel()) ||
           (lesson && lesson->GetCameraMode() == CameraView::Pommel) || IsPommelView(spawner->cameraFollow.View());
}

}  // namespace

// Creates the material inside the image and keeps a reference to it, so the image's material must
// not be replaced while the zone lives.
UIInteractionZone::UIInteractionZone(ZoneType zoneType, UiImage& image, const LevelAdjustmentsSO& levelAdjustmentsSO)
    : zoneType(zoneType), image(image), material(image.material.emplace()), levelAdjustmentsSO(levelAdjustmentsSO) {
    material.shader = "touch_zone";
    material.floats = {{"_ShowTargetY", zoneType == ZoneType::Slider},
                       {"_ShowTargetX", !IsPommelZone()},
                       {"_GlowIntensity", InactiveGlowIntensity}};
    material.vectors = {{"_GlowColor", Color::White().ToVector()}};
}

void UIInteractionZone::Awake() {
    canvasGroup = Object().Add<CanvasGroup>();
    lastInteractionTime = Time::Game();
}

void UIInteractionZone::Update() {
    const Spawner* spawner = Spawner::singleton;
    if (ShowsPommelZones(spawner) != IsPommelZone()) {
        // Vanishes at once, but fades in from 0 when its turn comes again.
        canvasGroup->alpha = 0;
        return;
    }
    const Hands* hands = spawner ? spawner->Gymnast() : nullptr;
    const bool isReplay = hands && hands->state.isReplay;
    const bool isPlayerActive = !Input::Touches().empty() || Input::MouseMoved() || !Input::Typing().empty();
    // Input during a replay does not count as playing.
    if (isPlayerActive && !isReplay) lastInteractionTime = Time::Game();

    const bool isOn = hands && IsModeOn(*hands);
    if (std::exchange(isCurrentlyTouched, isOn) != isOn) AnimateGlow();
    if (hands) ShowControls(*hands);

    // A zone whose mode is on never counts as idle. A replay makes the others idle at once,
    // without the five seconds' wait.
    const bool isIdle = !isOn && (isReplay || Time::Game() - lastInteractionTime > InactivityDelay);
    // A full change of 1 would take half a second, so the fade from 1 to 0.55 takes about 0.23
    // seconds. Real time keeps it going when game time is slowed.
    canvasGroup->alpha =
        Math::MoveTowards(canvasGroup->alpha, isIdle ? GhostAlpha : 1, Time::RealDelta() / FadeSeconds);
}

bool UIInteractionZone::IsModeOn(const Hands& hands) const {
    switch (zoneType) {
        case ZoneType::Slider: return hands.IsLockingShoulders();
        case ZoneType::TwistRelease: return hands.IsSticked();
        case ZoneType::PommelLeft: return hands.IsStraddle();
        case ZoneType::PommelRight: break;
    }
    return hands.IsHandstand();
}

// Relies on Update having stored the new isCurrentlyTouched. A zone that is on glows halfway
// between the map's primary colour and white, and one that is off turns plain white.
void UIInteractionZone::AnimateGlow() {
    const Color tint =
        Math::Lerp(levelAdjustmentsSO.PrimaryColor().ToColor(), Color::White(), isCurrentlyTouched ? 0.5f : 1);
    const auto animate = [this](auto& value, auto target) {
        Tween::Value(Object(), value, target, TransitionSeconds, [&value](auto now) { value = now; },
                     {.realTime = true});
    };
    // Cancels by object, so it has to come before both animations; between them it would stop the
    // first.
    Tween::Cancel(Object());
    animate(material.floats["_GlowIntensity"], isCurrentlyTouched ? ActiveGlowIntensity : InactiveGlowIntensity);
    animate(material.vectors["_GlowColor"], tint.ToVector());
}

// A replay shows the controls at rest: slider 0, arm 1 and straddle 0 give a target Y of 1 and a
// target X of 0 in any zone.
void UIInteractionZone::ShowControls(const Hands& hands) {
    const bool isReplay = hands.state.isReplay;
    const float slider = isReplay ? 0 : hands.SliderValue();
    const float arm = isReplay ? 1 : hands.ArmValue();
    const float straddle = isReplay ? 0 : hands.StraddleValue();
    material.vectors["_RectSize"] = Vector4(image.Rect().Size(), 0, 0);
    material.floats["_TargetY"] = 1 - slider;
    material.floats["_TargetX"] = zoneType == ZoneType::Slider ? 1 - arm : straddle;
    material.floats["_SliderValue"] = slider;
}
