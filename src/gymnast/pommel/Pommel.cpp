/*
 * Answers where hands may be on a box-shaped horse with two handles, working in coordinates
 * relative to its centre. Height tells the two surfaces apart: leather spots lie at 0 and handle
 * spots at 0.3, and the tests in between decide which rules hold for a hand. GetClosestVector
 * snaps to a handle or to the leather's edge and then lets EnforceSeparation move the result off
 * the other hand. CollectGripCandidates lists the landing spots for the base class, which also
 * uses IsSameGripSurface to compare them.
 */
#include "gymnast/pommel/Pommel.h"

#include "gymnast/pommel/PommelTuning.h"

using Math::Sign;

namespace {

// Depth runs along x and width along z, and both are half sizes measured from the centre.
constexpr float DEPTH_RADIUS = 2;
constexpr float WIDTH_RADIUS = 0.45f;
constexpr float HANDLE_X = 0.5f;
constexpr float HANDLE_Y = 0.3f;
constexpr float HANDLE_Z = 0.3f;
constexpr float HANDLE_TEST_MARGIN = 0.05f;
constexpr float EDGE_EPSILON = 0.01f;
// Anything higher counts as being on a handle when hands are separated or an idle hand drifts.
constexpr float ABOVE_BASE_Y = 0.1f;
constexpr float MIN_HAND_SEPARATION = 0.1f;
constexpr float HANDLE_APPROACH_MARGIN = 0.15f;
/// The leather this near to a handle takes no hand.
constexpr float BASE_EXCLUSION = 0.25f;
constexpr float CENTER_MOUNT_RADIUS = 0.6f;

constexpr float SamePlace = 0.001f;
/// A smaller part of the gymnast's sideways axis along the horse says nothing about which handle is on the left.
constexpr float MinSidewaysPart = 0.01f;

bool IsByHandle(float x) {
    return std::abs(std::abs(x) - HANDLE_X) < BASE_EXCLUSION;
}

/// The nearest place along the horse at which the leather takes a hand.
float LeatherX(float x) {
    const float handle = Sign(x) * HANDLE_X;
    // A place too near a handle moves out to the side of the handle on which it already is: 0.6
    // becomes 0.75, and 0.4 becomes 0.25.
    return std::clamp(IsByHandle(x) ? handle + Sign(x - handle) * BASE_EXCLUSION : x, -DEPTH_RADIUS, DEPTH_RADIUS);
}

float LeatherZ(float z) {
    return std::clamp(z, -WIDTH_RADIUS, WIDTH_RADIUS);
}

Vector3 GetClosestHandle(const Vector3& target) {
    // Close to the middle the hand takes the handle's centre; otherwise it takes the front or back
    // end.
    const float z = std::abs(target.z) <= PommelTuning::HandleFrontBackDeadzone ? 0 : Sign(target.z) * HANDLE_Z;
    return {target.x > 0 ? HANDLE_X : -HANDLE_X, HANDLE_Y, z};
}

Vector3 GetClosestBasePerimeter(const Vector3& target) {
    const float x = LeatherX(target.x);
    const float toFront = std::hypot(WIDTH_RADIUS - target.z, target.x - x);
    const float toBack = std::hypot(WIDTH_RADIUS + target.z, target.x - x);
    // This leaves z out, so the target (1.8, 0, 0) is 0.2 from the end but 0.45 from either long
    // edge, and goes to (2, 0, 0).
    const float toEnd = std::abs(DEPTH_RADIUS - std::abs(target.x));
    if (toBack < std::min(toFront, toEnd)) return {x, 0, -WIDTH_RADIUS};
    if (toFront < toEnd) return {x, 0, WIDTH_RADIUS};
    return {Sign(target.x) * DEPTH_RADIUS, 0, LeatherZ(target.z)};
}

/// Slides along the horse to the nearer handle, then climbs it.
Vector3 GetHandleApproach(const Vector3& hand) {
    if (Pommel::IsOnHandle(hand)) return GetClosestHandle(hand);
    const float handle = Sign(hand.x) * HANDLE_X;
    // While the hand is more than 0.15 off, the target keeps its height and z, so that it first
    // moves level. From x = 0.9 it heads for 0.5, and it climbs once x is within 0.65.
    if (std::abs(hand.x - handle) > HANDLE_APPROACH_MARGIN) return {handle, hand.y, hand.z};
    return {handle, HANDLE_Y, Sign(hand.z) * HANDLE_Z};
}

/// Exactly `distance` from the other value: on the side where the value is, or on the other if there is no room.
float PushApart(float value, float excluded, float distance, float limit) {
    // When both values coincide there is no side to keep, so the push goes towards the centre,
    // where there is more room.
    const float push = distance * (std::abs(value - excluded) < SamePlace ? -Sign(value) : Sign(value - excluded));
    const float pushed = std::clamp(excluded + push, -limit, limit);
    // With value 0.2, excluded 0.1, distance 0.4 and limit 0.3, the first push is cut to 0.3,
    // which is only 0.2 away, so the result is -0.3 on the other side.
    return std::abs(pushed - excluded) < distance - SamePlace ? std::clamp(excluded - push, -limit, limit) : pushed;
}

}  // namespace

bool Pommel::IsOnHandle(const Vector3& hand) {
    // The margin lets a hand count from just above 0.25, slightly below the handle's top.
    return hand.y > HANDLE_Y - HANDLE_TEST_MARGIN;
}

bool Pommel::IsSameHandle(const Vector3& a, const Vector3& b) {
    return IsOnHandle(a) && IsOnHandle(b) && IsByHandle(a.x) && IsByHandle(b.x) && a.x * b.x > 0;
}

Vector3 Pommel::GetHandleCenter(const Vector3& hand) {
    return {Sign(hand.x) * HANDLE_X, HANDLE_Y, 0};
}

bool Pommel::IsAtDepthEdge(const Vector3& hand) {
    // The corners don't count, because there the hand is on a long edge too.
    return std::abs(hand.z) < WIDTH_RADIUS - EDGE_EPSILON && std::abs(hand.x) >= DEPTH_RADIUS - EDGE_EPSILON;
}

Vector3 Pommel::ClampHandPosition(const Vector3& position) const {
    return glm::clamp(position, {-DEPTH_RADIUS, 0, -WIDTH_RADIUS}, {DEPTH_RADIUS, HANDLE_Y, WIDTH_RADIUS});
}

Vector3 Pommel::GetHelperPosition(const Vector3& mainHand, const Vector3& otherHand) const {
    // With either hand at an end of the horse the helper is the hand's own place, which means no
    // drift.
    if (std::max(std::abs(mainHand.x), std::abs(otherHand.x)) + EDGE_EPSILON > DEPTH_RADIUS) return mainHand;
    if (IsOnHandle(mainHand) && IsOnHandle(otherHand) && std::abs(mainHand.x - otherHand.x) > MIN_HAND_SEPARATION) {
        // With the hands on different handles, the idle one drifts to the mirrored end of its own
        // handle.
        return GetClosestHandle({mainHand.x, mainHand.y, -mainHand.z});
    }
    if (std::max(mainHand.y, otherHand.y) > ABOVE_BASE_Y) return GetHandleApproach(mainHand);
    return {otherHand.x, otherHand.y, -otherHand.z};
}

Vector3 Pommel::GetClosestVector(const Vector3& target, const std::optional<Vector3>& excluded, bool handleOnly,
                                 float minLeftRightDistance) const {
    const Vector3 handle = GetClosestHandle(target);
    const Vector3 leather = GetClosestBasePerimeter(target);
    const bool takesHandle = handleOnly || glm::distance(target, handle) < glm::distance(target, leather);
    const Vector3 closest = takesHandle ? handle : leather;
    return excluded ? EnforceSeparation(closest, *excluded, minLeftRightDistance) : closest;
}

Vector3 Pommel::EnforceSeparation(const Vector3& target, const Vector3& excluded, float minLeftRightDistance) const {
    // The distance includes height, so a hand on a handle and one on the leather below it are
    // already 0.3 apart.
    if (glm::distance(target, excluded) >= minLeftRightDistance) return target;
    Vector3 pushed = target;
    // The push follows the line on which the hand stands: z along a handle or a short end, x along
    // a long edge. That keeps it on its surface.
    if (target.y > ABOVE_BASE_Y) {
        pushed.z = PushApart(target.z, excluded.z, minLeftRightDistance, HANDLE_Z);
    } else if (std::abs(std::abs(target.x) - DEPTH_RADIUS) < SamePlace) {
        pushed.z = PushApart(target.z, excluded.z, minLeftRightDistance, WIDTH_RADIUS);
    } else {
        pushed.x = PushApart(target.x, excluded.x, minLeftRightDistance, DEPTH_RADIUS);
    }
    return pushed;
}

IPommel::HandPair Pommel::GetStartHandPositions(const Vector3& target, const Vector3& forward,
                                                float minLeftRightDistance) const {
    if (std::hypot(target.x, target.z) > CENTER_MOUNT_RADIUS) {
        return BasePommel::GetStartHandPositions(target, forward, minLeftRightDistance);
    }
    // The direction points to the gymnast's left, so a positive x puts the left hand on the handle
    // at 0.5 and the right hand on the other. When it runs across the horse, z decides instead.
    const float leftX = HANDLE_X * Sign(std::abs(forward.x) > MinSidewaysPart ? forward.x : forward.z);
    return {{leftX, HANDLE_Y, 0}, {-leftX, HANDLE_Y, 0}};
}

BasePommel::Candidates Pommel::CollectGripCandidates(const Vector3& movingHand, bool includeSpread) const {
    Candidates candidates;
    // Order matters, as earlier spots win ties: handles come before leather. These six, two ends
    // and two edge spots leave 70 of the 80 places for the spread, and Add drops what goes beyond.
    for (const float x : {HANDLE_X, -HANDLE_X}) {
        for (const float z : {HANDLE_Z, 0.0f, -HANDLE_Z}) candidates.Add({x, HANDLE_Y, z});
    }
    for (const float x : {DEPTH_RADIUS, -DEPTH_RADIUS}) candidates.Add({x, 0, LeatherZ(movingHand.z)});
    for (const float z : {WIDTH_RADIUS, -WIDTH_RADIUS}) candidates.Add({LeatherX(movingHand.x), 0, z});

    const int count = includeSpread ? PommelTuning::LeatherGripCount.value : 0;
    for (const float z : {WIDTH_RADIUS, -WIDTH_RADIUS}) {
        for (int i = 0; i < count; ++i) {
            // Spaces the spots evenly from end to end: a count of 5 gives -2, -1, 0, 1 and 2.
            const float x = Math::Lerp(-DEPTH_RADIUS, DEPTH_RADIUS, Math::InverseLerp(0, count - 1, i));
            if (!IsByHandle(x)) candidates.Add({x, 0, z});
        }
    }
    return candidates;
}

bool Pommel::IsSameGripSurface(const Vector3& a, const Vector3& b) const {
    // The two handles are separate surfaces, told apart by the sign of x, while the whole leather
    // is one.
    return IsOnHandle(a) == IsOnHandle(b) && (!IsOnHandle(a) || a.x * b.x > 0);
}
