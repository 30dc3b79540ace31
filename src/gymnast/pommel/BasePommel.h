#pragma once

#include <array>

#include "gymnast/pommel/IPommel.h"

/// What does not depend on the shape: scoring grip spots, and steering a hand by a swipe.
class BasePommel : public IPommel {
public:
    explicit BasePommel(const Vector3& offset) : offset(offset) {}

    Vector3 Offset() const final { return offset; }
    Vector3 GetGripTarget(const HandTravel& travel) final;
    SweptGrip GetSweptGripTarget(const HandTravel& travel, float minSweep, float maxSweep) final;
    HandPair GetStartHandPositions(const Vector3& target, const Vector3& forward,
                                   float minLeftRightDistance) const override;
    void UpdateHandPosition(Vector3& mainHand, const Vector3& otherHand, Vector2& input,
                            const HandSteering& steering) final;

protected:
    /// Grip spots in the order in which they win ties. It holds all that a shape offers, without the heap.
    class Candidates {
    public:
        void Add(const Vector3& spot) {
            if (count < spots.size()) spots[count++] = spot;
        }
        const Vector3* begin() const { return spots.data(); }
        const Vector3* end() const { return spots.data() + count; }

    private:
        std::array<Vector3, 80> spots;
        size_t count = 0;
    };

    /// With `includeSpread` also spots all over the shape, not only those near the hand.
    virtual Candidates CollectGripCandidates(const Vector3& movingHand, bool includeSpread) const = 0;
    /// The distance that counts as a long reach.
    virtual float GripSpan() const = 0;
    virtual bool IsSameGripSurface(const Vector3&, const Vector3&) const { return true; }

private:
    /// The turn of the hand axis that landing on the spot makes. Empty when it is too near the other hand.
    static std::optional<float> TurnTo(const Vector3& spot, const HandTravel& travel);
    float Reach(const Vector3& spot, const HandTravel& travel) const;
    float SpeedFactor(float handGap, const HandSteering& steering);

    Vector3 offset;
    /// For each hand while its thumb is down: the speed that it carried in, which drains when the hands close.
    std::array<std::optional<float>, 2> savedSpeedFactor;
};
