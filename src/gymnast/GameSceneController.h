#pragma once

#include <span>

#include "gymnast/GymnastState.h"
#include "gymnast/replay/TouchData.h"

class Rigidbody;

enum class Side { Left, Right };

/// The arrow that shows a thumb's drag on the pommel horse, in screen pixels.
struct SwipeIndicator {
    bool isVisible = false;
    Vector2 center;
    float angle = 0;  ///< Of the way back from the thumb to where it came down.
    Vector2 size;
};

/// What the gymnast and the props need of the scene that they play in.
class GameSceneController {
public:
    /// Set by the controller while it is enabled. Without one the gymnast takes no input.
    static inline GameSceneController* current = nullptr;

    virtual bool IsControlAllowed() const = 0;
    virtual void Restart() = 0;
    /// Called once a frame, before the gymnast reads its input.
    virtual void FadeHud(bool isUntouched, bool canControl, float seconds) = 0;

    /// Every catch, whether it counts or not.
    virtual void AddRegrab(bool isAdding, const Vector3& position) = 0;
    virtual void AddStick() = 0;
    virtual void ReplaySound(PlayerState playerState, const Vector3& position) = 0;

    /// The place among the map's bars, or -1.
    virtual int IndexOfBar(const SceneObject& bar) const = 0;
    /// Balls and rings announce themselves when they wake, for replays to record.
    virtual void AddFootBall(Rigidbody& body) = 0;

    // For replays.
    virtual std::span<const Ref<SceneObject>> Bars() const = 0;
    virtual std::span<const Ref<Rigidbody>> FootBalls() const = 0;
    virtual TouchRecords CurrentTouches() const = 0;
    virtual void SetCameraIsReplay(bool isReplay) = 0;

    virtual void StartPommel() = 0;
    virtual void ExitPommel() = 0;
    /// Marks the traveling hand's place on the horse. `progress` runs from 0 at lift-off to 1 at landing.
    virtual void SetIndicator(const Vector3& position, float progress) = 0;
    virtual void SetSwipeIndicator(Side thumb, const SwipeIndicator& indicator) = 0;

protected:
    ~GameSceneController() = default;
};
