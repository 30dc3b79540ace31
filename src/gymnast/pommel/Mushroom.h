/*
 * A disc-shaped apparatus that supplies the clamping, separation and candidate spots, while
 * BasePommel does the scoring, the steering and the start positions on top of them.
 */
#pragma once

#include "gymnast/pommel/BasePommel.h"

/// The round trainer for circles: a level disc without handles.
class Mushroom final : public BasePommel {
public:
    using BasePommel::BasePommel;

    Vector3 ClampHandPosition(const Vector3& position) const override;
    Vector3 GetHelperPosition(const Vector3& mainHand, const Vector3& otherHand) const override;
    Vector3 GetClosestVector(const Vector3& target, const std::optional<Vector3>& excluded, bool handleOnly,
                             float minLeftRightDistance) const override;
    Vector3 EnforceSeparation(const Vector3& target, const Vector3& excluded,
                              float minLeftRightDistance) const override;

private:
    Candidates CollectGripCandidates(const Vector3& movingHand, bool includeSpread) const override;
    // Equals the disc's diameter, so a reach right across it counts as long.
    float GripSpan() const override { return 1; }
};
