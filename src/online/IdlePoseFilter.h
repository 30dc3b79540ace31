#pragma once

#include <array>

#include "core/math/Rotation.h"
#include "cosmetics/builder/Skeleton.h"

/// The bones of one avatar, in world space.
struct AvatarPose {
    std::array<Vector3, BoneCount> positions;
    std::array<Quaternion, BoneCount> rotations;
};

/// Keeps a gymnast who stands still from being sent twenty times a second.
class IdlePoseFilter {
public:
    static constexpr float PositionThreshold = 0.002f;
    /// The cosine of a quarter degree: rotations half a degree apart have this dot product.
    static constexpr float MinSameRotationDot = 0.99999046f;
    static constexpr float HeartbeatSeconds = 1;

    /// A pose for which it answers true counts as sent.
    bool ShouldSend(const AvatarPose& pose, float secondsSinceLastCheck) {
        secondsSinceSent += secondsSinceLastCheck;
        if (sent && secondsSinceSent < HeartbeatSeconds && !HasMoved(pose)) return false;
        sent = pose;
        secondsSinceSent = 0;
        return true;
    }

private:
    bool HasMoved(const AvatarPose& pose) const {
        for (int bone = 0; bone < BoneCount; ++bone) {
            if (glm::distance(pose.positions[bone], sent->positions[bone]) > PositionThreshold) return true;
            if (std::abs(glm::dot(pose.rotations[bone], sent->rotations[bone])) < MinSameRotationDot) return true;
        }
        return false;
    }

    std::optional<AvatarPose> sent;
    float secondsSinceSent = 0;
};
