/*
 * Carries poses between bones and messages. The local avatar copies the gymnast's bones and then
 * offers them for sending at the room's rate; a remote one unpacks each update into newer, moves
 * the one before to older, and blends between them over one interval. wirePose serves both
 * directions, so the pointer from TakePoseToSend holds its pose until wirePose is next filled.
 */
#include "online/PlayerMovementSync.h"

#include "core/Log.h"
#include "engine/objects/Time.h"
#include "online/protocol/PackedRotation.h"

namespace {

/// A root that jumps farther has respawned, and is not dragged across the map.
constexpr float SnapDistance = 1;
constexpr double DroppedWarningSeconds = 2;

}  // namespace

bool PlayerMovementSync::UpdatePositionRotation(const IAvatarScene* spawner) {
    const Bones* gymnast = spawner ? spawner->GymnastBones() : nullptr;
    if (!gymnast) return false;
    for (int i = 0; i < BoneCount; ++i) {
        if (i < PositionedBones) characterTransforms[i]->SetPosition((*gymnast)[i]->Position());
        characterTransforms[i]->SetRotation((*gymnast)[i]->Rotation());
    }
    return true;
}

const MovementUpdate* PlayerMovementSync::TakePoseToSend(float deltaTime, float movementRate) {
    timeSinceLastMove += deltaTime;
    // With a rate of 0.05 and frames of 0.02 s the sums are 0.02, 0.04 and 0.06, so the third
    // frame goes on to the filter.
    if (timeSinceLastMove <= movementRate) return nullptr;
    AvatarPose pose;
    for (int i = 0; i < BoneCount; ++i) {
        pose.positions[i] = characterTransforms[i]->Position();
        pose.rotations[i] = characterTransforms[i]->Rotation();
    }
    // The timer restarts even when the filter refuses the pose, so the filter is asked once per
    // interval.
    if (!idlePoseFilter.ShouldSend(pose, std::exchange(timeSinceLastMove, 0))) return nullptr;
    std::ranges::copy(pose.positions, wirePose.Positions.begin());
    std::ranges::transform(pose.rotations, wirePose.Rotations.begin(), PackedRotation::Pack);
    return &wirePose;
}

void PlayerMovementSync::UpdateMove(Message& body) {
    if (!wirePose.TryReadBody(body)) {
        if (Time::Game() - lastDroppedUpdateWarningTime <= DroppedWarningSeconds) return;
        lastDroppedUpdateWarningTime = Time::Game();
        return Log::Warning(
            "Dropping movement update: the sender's rig or layout differs, or the message is malformed.");
    }
    older = newer;
    std::ranges::copy(wirePose.Positions, newer.positions.begin());
    std::ranges::transform(wirePose.Rotations, newer.rotations.begin(), PackedRotation::Unpack);
    // The first pose has none before it; copying it to older keeps the blend from starting at a
    // default pose.
    if (!std::exchange(hasReceivedPose, true)) older = newer;
    movementLerpValue = 0;
}

bool PlayerMovementSync::Interpolate(float deltaTime, float movementRate) {
    if (!hasReceivedPose || movementLerpValue >= 1) return hasReceivedPose;
    const bool hasJumped = glm::distance(older.positions[0], newer.positions[0]) > SnapDistance;
    // With a rate of 0.05 and frames of 0.02 s, t runs 0.4, 0.8, 1; a jump goes to 1 at once.
    const float t = movementLerpValue = hasJumped ? 1 : std::min(movementLerpValue + deltaTime / movementRate, 1.0f);
    for (int i = 0; i < BoneCount; ++i) {
        if (i < PositionedBones)
            characterTransforms[i]->SetPosition(Math::Lerp(older.positions[i], newer.positions[i], t));
        characterTransforms[i]->SetRotation(Math::Lerp(older.rotations[i], newer.rotations[i], t));
    }
    return true;
}
