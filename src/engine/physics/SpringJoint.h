#pragma once

#include <optional>

#include "engine/physics/Joint.h"

/// Pulls a body's origin towards a point of the world.
class SpringJoint final : public Joint {
public:
    SpringJoint(float spring, float damper);

    float spring;  ///< N/m
    float damper;  ///< N s/m

    /// Where the body rests: the place at which it stood when the joint was first enabled.
    Vector3 ConnectedAnchor() const { return connectedAnchor.value_or(Object().Position()); }
    void SetConnectedAnchor(const Vector3& worldPoint);

private:
    void Connect() override;
    void Drive(double secondsLeftInStep) override;
    void Slacken() override;

    OdeHandle<dxJoint> motor;
    std::optional<Vector3> connectedAnchor;
};
