/*
 * Poses the figure by turning its bones one after another about fixed axes, first on the left and
 * then on the right.
 */
#include "cosmetics/builder/FigurePose.h"

namespace {

/// From the spread arms of the bind pose to arms that hang clear of the hips.
constexpr float ArmDrop = 84;

// Turning about the bone's own position keeps the joint in place.
void Turn(SceneObject& bone, const Vector3& axis, float degrees) {
    bone.RotateAround(bone.Position(), axis, degrees);
}

}  // namespace

void FigurePose::Strike(const Bones& bones) const {
    for (const int side : {0, 1}) {
        // Relies on each right bone coming directly after its left one in `Bone`.
        const auto bone = [&](Bone left) -> SceneObject& { return *bones[static_cast<int>(left) + side]; };
        const float outwards = side == 0 ? 1 : -1;
        Turn(bone(Bone::LeftGrip), Axis::Right, outwards * grip);
        // A spread of 30 leaves a drop of 54 degrees.
        Turn(bone(Bone::LeftShoulder), Axis::Right, outwards * (ArmDrop - armSpread));
        Turn(bone(Bone::LeftElbow), Axis::Forward, elbow);
        // Comes after the elbow, so that the lift carries the bent forearm along; the leg likewise
        // goes from foot to thigh.
        Turn(bone(Bone::LeftShoulder), Axis::Forward, armLift);
        Turn(bone(Bone::LeftFoot), Axis::Forward, -toePoint);
        Turn(bone(Bone::LeftShin), Axis::Forward, -knee);
        Turn(bone(Bone::LeftThigh), Axis::Right, -outwards * straddle);
        Turn(bone(Bone::LeftThigh), Axis::Forward, hip);
    }
}
