#pragma once

#include "engine/objects/Tween.h"

/// Turns the menu's camera on the spot to local Euler angles, in place of any turn that is under way.
inline void TurnCamera(SceneObject& camera, const Vector3& degrees, float seconds, Ease ease = Ease::OutCubic) {
    const auto apply = [&camera, from = camera.LocalRotation(), to = Math::Euler(degrees)](float t) {
        camera.SetLocalRotation(Math::Slerp(from, to, t));
    };
    Tween::Cancel(camera);
    Tween::Progress(camera, seconds, apply, {.ease = ease, .realTime = true});
}
