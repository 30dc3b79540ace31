#pragma once

#include <array>
#include <string>

#include "engine/objects/SceneObject.h"

/// The figure's bones, in the order that the gymnast, replays and room poses share. Parents come before children.
enum class Bone {
    Root,
    LeftShoulder,
    RightShoulder,
    LeftThigh,
    RightThigh,
    LeftShin,
    RightShin,
    LeftFoot,
    RightFoot,
    LeftElbow,
    RightElbow,
    Head,
    LeftHand,
    RightHand,
    LeftGrip,
    RightGrip,
};

constexpr int BoneCount = 16;

/// The scene objects of one figure's bones.
struct Bones : std::array<SceneObject*, BoneCount> {
    SceneObject& operator[](Bone bone) const { return *at(static_cast<size_t>(bone)); }
    using array::operator[];
};

/// The skeleton of assets/gymnast/skeleton.json. In the bind pose the figure stands on the origin and faces +X, its
/// left side towards +Z, with the arms spread and the palms down. The bones' own axes:
///
///     root             those of the figure
///     head             Z through the face, Y up
///     shoulder, elbow  Z along the arm, X out of the palm
///     hand             X out of the palm, Z turned 45 degrees from the fingers towards the thumb
///     grip             at the knuckles with the hand open; closing curls it about 65 degrees
///     thigh, shin      Z down the leg and Y forwards; the shin's axes lean back by 11 degrees
///     foot             Z from the ankle to the toes, Y out of the instep
namespace Skeleton {

/// A bone in the bind pose, in the figure's space.
struct BindBone {
    std::string name;
    int parent = -1;
    Vector3 position;
    Quaternion rotation;
};

const std::array<BindBone, BoneCount>& BindPose();

/// Creates the bones in the bind pose under the figure, each a child of its parent bone.
Bones Build(SceneObject& figure);

}  // namespace Skeleton
