#pragma once

#include <optional>

#include "core/math/Vector.h"

/// One hand on its way while the other carries the body.
struct HandTravel {
    Vector3 movingHand;
    Vector3 anchorHand;
    Vector3 currentAxis;  ///< From the left hand to the right, level.
    bool movingHandIsRight = false;
    float turnDirection = 1;  ///< The way round that is wanted, 1 or -1.
    float minLeftRightDistance = 0;
};

/// How a thumb moves its hand in one step.
struct HandSteering {
    bool hasTouch = false;
    Vector3 direction;          ///< Where a drag up the screen leads.
    Vector3 otherDirection;     ///< Where a drag to the right leads.
    Vector3 fallbackDirection;  ///< From the other hand, should the two coincide.
    float speedMultiplier = 0;  ///< Units a step for each pixel of drag.
    float minLeftRightDistance = 0;
    float maxReach = 0;
    float helperAmount = 0;  ///< The share of the way to its assist spot that an idle hand drifts.
    int handIndex = 0;       ///< 0 left, 1 right.
};

/// The shape of an apparatus for circles: where hands can be, and where they go next. Positions are measured from
/// `Offset` along the world's axes.
class IPommel {
public:
    struct SweptGrip {
        Vector3 position;
        float sweep = 0;  ///< The signed turn of the hand axis that landing there makes.
    };

    struct HandPair {
        Vector3 left;
        Vector3 right;
    };

    virtual ~IPommel() = default;

    virtual Vector3 Offset() const = 0;
    virtual Vector3 ClampHandPosition(const Vector3& position) const = 0;
    /// The spot towards which an idle hand drifts.
    virtual Vector3 GetHelperPosition(const Vector3& mainHand, const Vector3& otherHand) const = 0;
    /// The grip spot nearest to the target, kept apart from the excluded one.
    virtual Vector3 GetClosestVector(const Vector3& target, const std::optional<Vector3>& excluded, bool handleOnly,
                                     float minLeftRightDistance) const = 0;
    virtual Vector3 EnforceSeparation(const Vector3& target, const Vector3& excluded,
                                      float minLeftRightDistance) const = 0;
    /// Where the hand lands in a circle: nearby, and turning the shoulders little.
    virtual Vector3 GetGripTarget(const HandTravel& travel) = 0;
    /// Where it lands in a russian: on the other hand's surface, turning the hand axis by an angle in the range.
    virtual SweptGrip GetSweptGripTarget(const HandTravel& travel, float minSweep, float maxSweep) = 0;
    virtual HandPair GetStartHandPositions(const Vector3& target, const Vector3& forward,
                                           float minLeftRightDistance) const = 0;
    /// Moves the hand by the thumb's drag, which acts as a velocity. Without a touch the drag is forgotten.
    virtual void UpdateHandPosition(Vector3& mainHand, const Vector3& otherHand, Vector2& input,
                                    const HandSteering& steering) = 0;
};
