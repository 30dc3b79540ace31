#pragma once

#include "gymnast/GymnastState.h"
#include "gymnast/body/GymnastBody.h"

/// What happens when the gymnast comes down on something: sticking, bouncing and splashing.
class Landing {
public:
    Landing(const GymnastBody& body, GymnastState& state) : body(body), state(state) {}

    /// After a stick, allows the next once the feet have left the spot and a bar has been let go of.
    void Rearm();

    /// Plants the feet, unless the gymnast holds something, twists or has only just stuck a landing.
    void StickGround(const Vector3& point, const Vector3& normal);
    void TrampoBounce(const Vector3& point, const Vector3& normal);
    /// Also starts a somersault: what lies below the torso is thrown along `angular`, what lies above against it.
    void SpringBounce(const Vector3& point, const Vector3& normal, const Vector3& angular);
    void EnteredWater(const Vector3& position);

private:
    void Bounce(const Vector3& point, const Vector3& normal, float strength, const Vector3& spin);

    const GymnastBody& body;
    GymnastState& state;
    Vector3 lastStickPosition;
    double lastBounceTime = 0;
    double lastWaterEnteredTime = 0;
};
