#pragma once

#include <functional>

#include "engine/objects/Easing.h"
#include "engine/objects/SceneObject.h"

enum class TweenLoop { Once, Restart, PingPong };

struct TweenOptions {
    Ease ease = Ease::Linear;
    float delay = 0;
    TweenLoop loop = TweenLoop::Once;  ///< A loop runs until it is cancelled.
    bool realTime = false;             ///< Follows the real clock instead of the game's.
    std::function<void()> onComplete;  ///< Not called for a cancelled tween.
};

/// Animations of a value over time. Each belongs to an object and ends with it:
///
///     Tween::Cancel(button);
///     Tween::Scale(button, Vector3(1), 0.35f, {.ease = Ease::OutBack});
namespace Tween {

/// Calls `apply` every frame with the eased progress, and with exactly 1 at the end.
void Progress(SceneObject& owner, float seconds, std::function<void(float)> apply, TweenOptions options = {});

/// Animates a float or a vector.
template <class T, class Apply>
void Value(SceneObject& owner, T from, T to, float seconds, Apply apply, TweenOptions options = {}) {
    Progress(owner, seconds, [=](float t) { apply(glm::mix(from, to, t)); }, std::move(options));
}

/// Animates the local scale from what it is when the delay is over.
void Scale(SceneObject& object, const Vector3& to, float seconds, TweenOptions options = {});

/// Stops the object's tweens where they are.
void Cancel(const SceneObject& owner);

// For the frame loop.
void UpdateAll();
void CancelAll();

}  // namespace Tween
