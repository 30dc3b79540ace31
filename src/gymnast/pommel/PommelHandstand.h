#pragma once

#include "gymnast/pommel/PommelStance.h"

/// Fits the player's wish for a handstand into the circle: the body goes up at the end of a trailing travel, and
/// comes down at the start of a leading one.
class PommelHandstand {
public:
    float handstandValue = 0;  ///< 1 when fully up.

    /// `staysUp`: the handstand is still wanted and no russian runs.
    void BeginLeadingPhase(bool staysUp) {
        wasHandstandUp = isHandstandUp;
        isHandstandUp = isHandstandUp ? staysUp : isHandstandLifting;
        isHandstandLifting = false;
    }

    void Update(const PommelStance& stance, bool isWanted) {
        const bool isLeading = stance.IsLeadingPhase();
        if (!isLeading && stance.pommelValue < 1 - handstandWindow) isHandstandLifting = isWanted && !isHandstandUp;

        if (isHandstandUp) {
            handstandValue = 1;
        } else if (isLeading) {
            handstandValue = wasHandstandUp ? Math::InverseLerp(handstandWindow, 0, stance.pommelValue) : 0;
        } else {
            handstandValue = isHandstandLifting ? Math::InverseLerp(1 - handstandWindow, 1, stance.pommelValue) : 0;
        }
    }

private:
    /// The share of a travel that going up or coming down takes.
    static constexpr float handstandWindow = 0.4f;

    bool isHandstandLifting = false;
    bool isHandstandUp = false;
    bool wasHandstandUp = false;
};
