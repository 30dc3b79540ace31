#pragma once

#include "online/IAvatarScene.h"
#include "online/IdlePoseFilter.h"
#include "online/protocol/MovementUpdate.h"

/// Poses the bones of one avatar: after the player's gymnast, or after the poses that come from a room.
class PlayerMovementSync {
public:
    /// The bones after these, the grips, only turn.
    static constexpr int PositionedBones = 14;
    static constexpr uint32_t PositionMask = (1 << PositionedBones) - 1;

    explicit PlayerMovementSync(const Bones& characterTransforms) : characterTransforms(characterTransforms) {}

    /// Copies the pose of the scene's gymnast. False when there is none.
    bool UpdatePositionRotation(const IAvatarScene* spawner);
    /// The avatar's pose when it is time to send it, else null. The rate is in seconds between poses.
    const MovementUpdate* TakePoseToSend(float deltaTime, float movementRate);

    /// Takes a received pose as the next to move to.
    void UpdateMove(Message& body);
    /// Moves from the pose before towards the latest, within one interval. False until a pose has come.
    bool Interpolate(float deltaTime, float movementRate);

private:
    Bones characterTransforms;
    MovementUpdate wirePose{BoneCount, PositionMask};

    IdlePoseFilter idlePoseFilter;
    float timeSinceLastMove = 0;

    AvatarPose older;
    AvatarPose newer;
    bool hasReceivedPose = false;
    float movementLerpValue = 0;
    double lastDroppedUpdateWarningTime = -10;
};
