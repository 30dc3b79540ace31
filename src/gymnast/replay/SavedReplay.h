#pragma once

#include <vector>

#include "core/json/RecordFields.h"
#include "gymnast/replay/TouchData.h"
#include "online/protocol/PackedRotation.h"

/// A vector that files hold as `{"x": ..., "y": ..., "z": ...}`.
struct SerializableVector3 : Vector3 {
    SerializableVector3(const Vector3& value = {}) : Vector3(value) {}
    RECORD_FIELDS(x, y, z)
};

/// Files hold it packed into one integer.
using SerializableQuaternion = Quaternion;

/// What a replay keeps of one physics step besides the poses.
struct ReplayMetadata {
    int playerState = 0;  ///< The step's event code, 0 for none.
    SerializableVector3 playerStatePosition;
    int barIndex = -1;  ///< The bar that the gymnast bends, in the controller's list.
    SerializableVector3 barPosition;
    bool isLockingShoulders = false;
    bool isSticked = false;
    bool isStraddle = false;
    bool isHandstand = false;
    TouchData touch0;
    TouchData touch1;
    TouchData touch2;

    void CaptureTouches(const TouchRecords& touches) { std::tie(touch0, touch1, touch2) = std::tuple_cat(touches); }
    TouchRecords Touches() const { return {touch0, touch1, touch2}; }
};

/// One frame of a replay, and of a lesson's demonstration file. All poses are in world space.
struct SavedReplay : ReplayMetadata {
    /// Hand, arm, torso, leg, tibia and feet. The figure's bones follow them.
    static constexpr int BodyCount = 6;

    std::vector<SerializableVector3> positions;
    std::vector<SerializableQuaternion> rotations;
    std::vector<SerializableVector3> footBallPositions;  ///< Balls and rings, in the controller's order.
    std::vector<SerializableQuaternion> footBallRotations;

    RECORD_FIELDS(positions, rotations, footBallPositions, footBallRotations, playerState, playerStatePosition,
                  barIndex, barPosition, isLockingShoulders, isSticked, isStraddle, isHandstand, touch0, touch1, touch2)

    void Initialize(int transformCount, int ballCount) {
        positions.assign(BodyCount + transformCount, {});
        rotations.assign(BodyCount + transformCount, {});
        footBallPositions.assign(ballCount, {});
        footBallRotations.assign(ballCount, {});
    }

    /// Whether a gymnast with that many bones can show it.
    bool Fits(int transformCount) const {
        return std::min(std::ssize(positions), std::ssize(rotations)) >= BodyCount + transformCount &&
               footBallRotations.size() >= footBallPositions.size();
    }
};
