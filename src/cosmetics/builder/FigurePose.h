#pragma once

#include "cosmetics/builder/Skeleton.h"

/// A still pose, alike on both sides, for showing the figure without physics. Angles are degrees; with all at 0 the
/// figure stands with its arms down.
struct FigurePose {
    float armLift = 0;    ///< Forwards and up.
    float armSpread = 0;  ///< Away from the sides.
    float elbow = 0;
    float grip = 0;
    float hip = 0;
    float straddle = 0;
    float knee = 0;
    float toePoint = 0;

    /// The bones must be in the bind pose, and their figure not turned.
    void Strike(const Bones& bones) const;
};
