/*
 * Moves and scales the objects of the wardrobe with tweens. Each function first cancels the
 * object's running tweens, so that an old movement does not go on writing the same value. The
 * callbacks hold references, so the object must outlive its tween. SlideIn and RefusedShake take
 * the resting place from the caller instead of reading it, so cutting a movement short does not
 * shift it.
 */
#include "cosmetics/screens/WardrobeMotion.h"

#include <cmath>

#include "engine/objects/Tween.h"

namespace {

constexpr float EntranceSeconds = 0.3f;
constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.15f;  ///< Each way.
constexpr float ShakeDistance = 10;    ///< Units to the right.
constexpr float ShakeLegSeconds = 0.1f;
constexpr int ShakeLoops = 2;  ///< Each out and back.

/// Out in the first half of a loop and back in the second, easing at both ends of each leg.
float ShakeOffset(float progress) {
    // Never negative. With two loops, progress 0.25 gives cos(pi) = -1 and the full 10 units, and
    // 0.5 gives cos(2 pi) = 1 and 0 again.
    return ShakeDistance * (1 - std::cos(2 * Math::Pi * ShakeLoops * progress)) / 2;
}

}  // namespace

namespace WardrobeMotion {

void Entrance(SceneObject& object, float delay) {
    Tween::Cancel(object);
    // Set at once and not by the tween, so the object is already invisible during the delay.
    object.SetLocalScale(Vector3(0));
    Tween::Scale(object, Vector3(1), EntranceSeconds, {.ease = Ease::OutBack, .delay = delay});
}

void Pulse(SceneObject& object) {
    Tween::Cancel(object);
    const Vector3 scale = object.LocalScale();
    Tween::Scale(object, Vector3(PulseScale), PulseSeconds, {.ease = Ease::OutCubic, .onComplete = [&object, scale] {
                                                                 Tween::Scale(object, scale, PulseSeconds,
                                                                              {.ease = Ease::OutCubic});
                                                             }});
}

void SlideIn(RectTransform& part, float restX, float distance, float seconds) {
    Tween::Cancel(part.Object());
    part.anchoredPosition.x = restX + distance;
    Tween::Value(part.Object(), restX + distance, restX, seconds, [&part](float x) { part.anchoredPosition.x = x; },
                 {.ease = Ease::OutCubic});
}

void RefusedShake(RectTransform& button, float restX) {
    Tween::Cancel(button.Object());
    // Two loops of two legs take 2 * 0.1 * 2 = 0.4 seconds. The completion callback then sets
    // restX itself, without the rounding of the cosine.
    Tween::Progress(button.Object(), 2 * ShakeLegSeconds * ShakeLoops,
                    [&button, restX](float t) { button.anchoredPosition.x = restX + ShakeOffset(t); },
                    {.onComplete = [&button, restX] { button.anchoredPosition.x = restX; }});
}

}  // namespace WardrobeMotion
