#pragma once

#include "online/IAvatarScene.h"

/// Poses the bones of one avatar.
class PlayerMovementSync {
public:
    /// The bones after these, the grips, only turn.
    static constexpr int PositionedBones = 14;

    explicit PlayerMovementSync(const Bones& characterTransforms) : characterTransforms(characterTransforms) {}

    /// Copies the pose of the scene's gymnast. False when there is none.
    bool UpdatePositionRotation(const IAvatarScene* spawner);

private:
    Bones characterTransforms;
};
