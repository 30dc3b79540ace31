#pragma once

#include "engine/input/Input.h"
#include "gymnast/body/Grip.h"
#include "gymnast/control/TouchesHeldBeforeControl.h"

/// Reads fingers, pointer and keys into the gymnast's controls, everywhere but on the pommel horse.
///
///     | release, twist | straddle | body shape (up and down), arms (leftwards), lock (double tap) |
///     0               1/4        1/2                                                               1
///
/// Each zone takes the first finger in it. The pointer shapes the body as a finger in the right half does.
class SwingControl {
public:
    SwingControl(const GymnastBody& body, GymnastState& state, Grip& grip) : body(body), state(state), grip(grip) {}

    /// Keeps a finger that is down when the gymnast appears from letting go of the first bar, or from being the
    /// first half of a double tap.
    void IgnoreTapsInProgress();

    /// Once a frame.
    void UpdateMovementInput(bool canControl);

private:
    /// The zones that hold a finger.
    struct Zones {
        bool hasLeftInput = false;
        bool hasStraddleInput = false;
        bool hasRightInput = false;
    };

    void ReadTouch(const Touch& touch);
    void ReadRightTouch(const Touch& touch);
    void ReadLeftTouch();
    void ReadLifts();
    void RememberHeldTouch(const Touch& touch);

    void ReadDesktopInput();
    void MousePositionInput(const Vector2& position);
    void LockShouldersInput(bool isHeld);
    void StraddleInput(bool isHeld);
    void TwistInput(bool isHeld);

    void ShapeBody(const Vector2& screenPosition);
    void EndTwist();

    const GymnastBody& body;
    GymnastState& state;
    Grip& grip;

    Zones zones;
    Zones lastZones;
    TouchesHeldBeforeControl touchesHeldBeforeControl;
    std::optional<double> lastRightInputTime = 0;  ///< Empty when the next press is to open no double tap.
    double lastLeftInputTime = 0;
};
