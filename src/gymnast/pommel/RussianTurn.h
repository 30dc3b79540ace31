#pragma once

#include "gymnast/pommel/PommelStance.h"

/// A russian: the body stays face down and turns with the hands, which walk round each other. Each travel is a
/// phase with a sweep of its own, latched when the hand's landing spot is chosen. With both hands on one handle, the
/// leading hand goes half way round the other, and the trailing one is carried along.
class RussianTurn {
public:
    /// From the leather, or with both hands on one handle.
    static bool CanStartRussian(const PommelStance& stance);

    /// Begins with the stance's present travel.
    RussianTurn(IPommel& pommel, PommelStance& stance);

    /// Turns the body and advances `pommelValue` by one step.
    void Advance(float dt);

    /// The spot on a handle that the anchored hand slides to and the other goes round.
    const std::optional<Vector3>& AnchorTarget() const { return russianAnchorTarget; }
    bool IsSameHandle() const { return isSameHandleRussian; }

    /// Call before the traveling hand lands. True when the russian may end here, at every second landing.
    bool CountPlacement();
    void SlideAnchor(float dt);
    /// Puts the traveling hand of a russian on one handle where it belongs.
    void GuideHand();

private:
    void BeginPhase();
    void LatchRussianPhase();
    float ChooseLanding();
    void LatchRussianArc(float totalSweep);
    Vector3 GetRussianArcPosition() const;
    float PhaseProgress() const;
    void TurnBody();

    IPommel& pommel;
    PommelStance& stance;

    Vector3 russianPhaseAxis;      ///< The hands' axis when the phase began.
    Vector3 russianPhaseBodyAxis;  ///< The body's.
    Vector3 russianStartAxis;      ///< The body's when the phase was last latched.
    float russianStartValue = 0;
    float russianSweep = 0;          ///< What was left to turn then.
    float russianAnchoredSweep = 0;  ///< What had been turned by then.
    float russianCarrySweep = 0;     ///< The part of a turn on one handle that is left to the trailing phase.
    float russianRemainingTime = 0;  ///< Left over from the phase before.
    int russianPlacements = 0;
    bool isSameHandleRussian = false;
    bool isRussianCarry = false;

    std::optional<Vector3> russianAnchorTarget;
    Vector3 russianArcStartOffset;
    Vector3 russianArcTargetOffset;
    float russianArcAngle = 0;
};
