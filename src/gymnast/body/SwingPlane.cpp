#include "gymnast/body/SwingPlane.h"

namespace {

constexpr float untwistSmoothRate = 1;
/// The solver drags the chain after the straightened hand and leaves it spinning. With only this share of that spin
/// kept from step to step, the body settles into the plane instead of swinging through it.
constexpr float UntwistSpinShare = 0.3f;

/// How strongly a twist axis that leans out of the plane feeds the somersault, per second.
constexpr float TwistToSomersaultRate = 20;
/// The share of the way back to z = 0 that a twisting body makes each step.
constexpr float TwistPlaneReturn = 0.1f;

bool IsSquare(float degrees) {
    return degrees == 0 || degrees == 180;
}

}  // namespace

float SwingPlane::NearestYaw(const Quaternion& rotation) {
    const Vector3 angles = Math::EulerAngles(rotation);
    return std::abs(angles.y - 180) > 90 && std::abs(angles.x - 180) > 90 ? 0 : 180;
}

Quaternion SwingPlane::Flattened(const Quaternion& rotation, float yaw) {
    return Math::Euler(0, yaw, Math::EulerAngles(rotation).z);
}

void SwingPlane::AlignArmToGrabPlane(const GymnastBody& body) {
    body.arm.SetRotation(Flattened(body.arm.Rotation(), NearestYaw(body.hand.Rotation())));
}

void SwingPlane::Straighten(const GymnastBody& body, float dt) {
    const Vector3 handAngles = Math::EulerAngles(body.hand.Rotation());
    if (IsSquare(handAngles.x) || IsSquare(handAngles.y)) return;

    const float yaw = NearestYaw(body.hand.Rotation());
    for (Rigidbody* part : body.chain) {
        const float share = part == &body.hand ? 1 : Math::SmoothingFactor(untwistSmoothRate, dt);
        const Vector3 position = part->Position();
        part->SetPose({position.x, position.y, 0},
                      Math::Lerp(part->Rotation(), Flattened(part->Rotation(), yaw), share));
        part->SetAngularVelocity(part->AngularVelocity() * Vector3(UntwistSpinShare, UntwistSpinShare, 1));
    }
}

void SwingPlane::Twist(const GymnastBody& body, float speed, float dt) {
    const Vector3 center = body.torso.Position();
    const Vector3 spin = speed * Math::Normalized(center - body.leg.Position());
    for (Rigidbody* part : body.chain) {
        part->SetAngularVelocity({spin.x, spin.y, part->AngularVelocity().z + TwistToSomersaultRate * dt * spin.z});
    }

    const Vector3 axis = Math::Normalized(spin);
    const Vector3 axisInPlane = Math::Normalized(Vector3(spin.x, spin.y, 0));
    body.RotateBody(center, Math::AngleAxis(Math::Angle(axis, axisInPlane), glm::cross(axis, axisInPlane)));
    body.TranslateBody({0, 0, -TwistPlaneReturn * center.z});
}
