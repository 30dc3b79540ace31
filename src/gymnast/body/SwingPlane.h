#pragma once

#include "gymnast/body/GymnastBody.h"

/// The gymnast swings in the plane z = 0, facing either way along X. A twist leaves it, and these bring it back.
namespace SwingPlane {

/// 0 or 180: the way along X that the rotation is nearer to facing.
float NearestYaw(const Quaternion& rotation);

/// The rotation with that yaw and only its own turn about Z.
Quaternion Flattened(const Quaternion& rotation, float yaw);

/// Turns the arm into the plane at once, to meet a bar square.
void AlignArmToGrabPlane(const GymnastBody& body);

/// One step of the way back into the plane, for a body that is out of it.
void Straighten(const GymnastBody& body, float dt);

/// One step of a twist about the body's long axis, at a signed speed in radians a second.
void Twist(const GymnastBody& body, float speed, float dt);

}  // namespace SwingPlane
