#pragma once

#include "gymnast/pommel/BasePommel.h"

/// The horse: a level leather of 4 by 0.9 along X at height 0, and two handles across it at x = -0.5 and 0.5, 0.3
/// high and 0.6 long. Hands stand on the handles or on the leather's edge.
class Pommel final : public BasePommel {
public:
    using BasePommel::BasePommel;

    static bool IsOnHandle(const Vector3& hand);
    static bool IsSameHandle(const Vector3& a, const Vector3& b);
    static Vector3 GetHandleCenter(const Vector3& hand);
    /// On one of the two short ends.
    static bool IsAtDepthEdge(const Vector3& hand);

    Vector3 ClampHandPosition(const Vector3& position) const override;
    Vector3 GetHelperPosition(const Vector3& mainHand, const Vector3& otherHand) const override;
    Vector3 GetClosestVector(const Vector3& target, const std::optional<Vector3>& excluded, bool handleOnly,
                             float minLeftRightDistance) const override;
    Vector3 EnforceSeparation(const Vector3& target, const Vector3& excluded,
                              float minLeftRightDistance) const override;
    HandPair GetStartHandPositions(const Vector3& target, const Vector3& forward,
                                   float minLeftRightDistance) const override;

private:
    Candidates CollectGripCandidates(const Vector3& movingHand, bool includeSpread) const override;
    float GripSpan() const override { return 2; }
    bool IsSameGripSurface(const Vector3& a, const Vector3& b) const override;
};
