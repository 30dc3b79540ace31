#pragma once

#include "gymnast/pommel/IPommel.h"
#include "gymnast/pommel/PlanView.h"
#include "gymnast/pommel/PommelTuning.h"

/// Where the gymnast is in a circle. One hand travels while the other is anchored; when it lands they swap, and two
/// travels make a circle. Hands are measured from the horse's center.
struct PommelStance {
    Vector3 pommelLeft;
    Vector3 pommelRight;
    Vector3 pommelOtherDirection;  ///< The body's axis from left to right. A russian turns it ahead of the hands.
    Vector3 pommelDirection;       ///< The way that the body faces.
    float pommelValue = 0;         ///< The travel's progress, 0 at lift-off and 1 at the landing.
    bool isPommelLeft = false;     ///< The left hand travels.
    std::optional<Vector3> pommelGripTarget;
    float direction = 1;  ///< The way round, -1 when the player has reversed it.

    Vector3& Traveling() { return isPommelLeft ? pommelLeft : pommelRight; }
    Vector3& Anchored() { return isPommelLeft ? pommelRight : pommelLeft; }
    const Vector3& Traveling() const { return isPommelLeft ? pommelLeft : pommelRight; }
    const Vector3& Anchored() const { return isPommelLeft ? pommelRight : pommelLeft; }

    /// The first travel of a circle, in which russians and handstands begin.
    bool IsLeadingPhase() const { return isPommelLeft == (direction < 0); }
    Vector3 HandAxis() const { return PlanView::Heading(pommelRight - pommelLeft); }

    void SetBodyAxis(const Vector3& axis) {
        pommelOtherDirection = axis;
        pommelDirection = Math::Normalized(glm::cross(axis, Axis::Up));
    }

    HandTravel Travel(const Vector3& axis, float turnDirection) const {
        return {Traveling(), Anchored(), axis, !isPommelLeft, turnDirection, PommelTuning::MinHandGap};
    }
};
