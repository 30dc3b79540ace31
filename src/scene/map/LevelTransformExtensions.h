/*
 * Converts between a scene object's place and the flat numbers of a LevelTransform, with the
 * rotation held as Euler angles on the way out and back.
 */
#pragma once

#include "engine/objects/SceneObject.h"
#include "scene/level/LevelData.h"

namespace LevelTransformExtensions {

// The index comes from the caller; the object's name is not read here.
inline LevelTransform ToLevelTransform(const SceneObject& object, int index) {
    const Vector3 position = object.Position();
    const Vector3 angles = Math::EulerAngles(object.Rotation());
    return {index, position.x, position.y, position.z, angles.x, angles.y, angles.z};
}

inline Vector3 Position(const LevelTransform& entry) {
    return {entry.PosX, entry.PosY, entry.PosZ};
}

inline Quaternion Rotation(const LevelTransform& entry) {
    return Math::Euler(entry.RotX, entry.RotY, entry.RotZ);
}

}  // namespace LevelTransformExtensions
