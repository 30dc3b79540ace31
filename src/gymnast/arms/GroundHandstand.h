#pragma once

#include "gymnast/GymnastState.h"
#include "gymnast/arms/ArmIkSolver.h"
#include "gymnast/body/GymnastBody.h"

/// Holds a handstand on the ground. With locked shoulders, hands that meet a surface stay where they landed, and
/// the body is damped and steered over them.
class GroundHandstand {
public:
    GroundHandstand(GymnastBody& body, GymnastState& state) : body(body), state(state) {}

    /// One step with empty hands. The colliders are what each hand has met, if anything. While the handstand holds,
    /// the targets are replaced by the spots on which the hands stand.
    void Update(HandTargets& targets, const Collider* leftSurface, const Collider* rightSurface, float dt);

    /// For when the hands hold an apparatus.
    void Interrupt();

private:
    struct Hand {
        bool hasContact = false;
        std::optional<HandTarget> latched;

        void ApplyLatch(HandTarget& target);
    };

    void AbsorbImpact() const;
    bool ApplyGroundHandstandLockHelp(const HandTargets& targets, float dt);
    void Balance(float sideways, float dt) const;
    void Unlock();

    GymnastBody& body;
    GymnastState& state;
    Hand left;
    Hand right;
    bool hadHandCollided = false;
};
