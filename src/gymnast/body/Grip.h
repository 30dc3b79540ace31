#pragma once

#include <array>

#include "gymnast/GymnastState.h"
#include "gymnast/body/GymnastBody.h"
#include "gymnast/body/Surroundings.h"

/// Tells regrabs that were earned from those that were farmed by letting go and catching again at once.
class RegrabCounter {
public:
    /// Notes a catch and says whether it counts. `distance` is from the apparatus held before, if there was one.
    bool Note(std::optional<float> distance, double secondsSinceRelease);

private:
    bool IsNotFarmingRegrab() const;

    /// The three catches before, oldest first.
    std::array<std::optional<double>, 3> regrabsTimestamps;
};

/// Catches and lets go of bars and rings.
class Grip {
public:
    Grip(GymnastBody& body, GymnastState& state) : body(body), state(state) {}

    /// Closes the hands again a moment after a release, unless the player keeps them open.
    void Rearm();

    bool IsInReach(const SceneObject& candidate) const;
    void Catch(SceneObject& bar, bool canControl);

    /// Opens the hands, frees the feet from a landing and the body from its plane.
    void LetGo();

    /// Returns the rings last caught, and those of the given bar, to where they hang.
    void RespawnRings(SceneObject* spawnBar) const;

private:
    void Count(SceneObject& bar, bool canControl);
    void HoldBendingBar(SceneObject& bar);
    void HoldRings(SceneObject& rings);
    void ReleaseBar();

    GymnastBody& body;
    GymnastState& state;
    RegrabCounter counter;
};
