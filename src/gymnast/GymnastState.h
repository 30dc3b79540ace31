#pragma once

#include "engine/objects/SceneObject.h"

/// What the hands hold.
enum class GrabState { None, Bar, HighBar, UnevenLowBar, UnevenHighBar, Rings, ParallelBars };

/// Something that happened in a physics step and has a sound. Replays store the number.
enum class PlayerState { None, Regrab, Stick, Bounce, Water };

/// What the parts of the gymnast tell each other. Times are game seconds.
struct GymnastState {
    // The player's controls

    float sliderValue = 0;  ///< The body's shape: 0 stretched, 0.6 piked, 1 tucked.
    float armValue = 0;     ///< Brings the arms down and behind: 0 to 1, and to 1.5 in flight with locked shoulders.
    bool isLockingShoulders = false;
    bool isStraddle = false;
    bool twistEnabled = false;
    bool hasLeftInput = false;  ///< A finger is on the release zone, which keeps the hands open.

    // The body

    float armAngleValue = 0;  ///< From the torso's front to the arm, -90 overhead. It keeps counting past a full turn.
    float armBentValue = 0;   ///< 1 with the arms pulled in for a twist.
    float straddleValue = 0;  ///< 1 with the legs wide open.
    bool hadGroundHandstandLocked = false;

    // Holding and landing

    GrabState grabState = GrabState::None;
    bool canGrab = true;
    Ref<SceneObject> lastBarTransform;  ///< Kept after the release.
    double lastRegrabedTime = 0;        ///< Of the latest release; 0 before the first.
    int caughtBarBending = -1;          ///< The last caught bar's place among the map's bars, if it bends.
    Vector3 lastBarBendPosition;        ///< Where the last caught bending bar rests.
    bool isSticked = false;
    bool canStick = false;

    // Modes

    bool isPommel = false;
    bool isHandstand = false;  ///< Wanted on the pommel horse.
    bool isRussian = false;
    bool isReplay = false;

    /// The step's event and its place. They stand until a replay frame has taken them.
    PlayerState playerState = PlayerState::None;
    Vector3 statePosition;

    bool IsGrabbed() const { return grabState != GrabState::None; }
    bool HasBendingBar() const { return grabState >= GrabState::HighBar && grabState <= GrabState::UnevenHighBar; }

    void ClearReplayEvent() {
        playerState = PlayerState::None;
        statePosition = {};
    }
};
