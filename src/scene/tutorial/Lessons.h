#pragma once

#include <optional>

#include "scene/tutorial/ITutorialVariant.h"

/// Sums up how far an angle has turned from frame to frame.
struct TurnCounter {
    /// The first angle is only noted, and so is one that does not count.
    void Follow(float angle, bool counts = true);

    float total = 0;
    std::optional<float> lastAngle;
};

/// Measures how long something has been true without a break.
struct HoldTimer {
    /// Gives the seconds so far.
    float Follow(bool isHeld);

    float seconds = 0;
};

/// A lesson whose whole memory is one `State`, which a restart clears.
template <class State>
class Lesson : public ITutorialVariant {
public:
    void Reset() final { state = {}; }

protected:
    State state{};
};

/// Starting the challenge restarts the run once. The next restart is the player's.
class RestartTutorial final : public ITutorialVariant {
    bool Validate(const Hands&) override { return restarts > 1; }
    void Reset() override { ++restarts; }

    int restarts = 0;
};

class GiantTutorial final : public Lesson<TurnCounter> {
    bool Validate(const Hands& hands) override;
};

/// Whether the gymnast has held a bar since the restart, and let go of it again.
struct GripHistory {
    void Follow(const Hands& hands);

    bool hasGrabbedInitially = false;
    bool hasReleased = false;
};

class ReleaseTutorial final : public Lesson<GripHistory> {
    bool Validate(const Hands& hands) override;
};

class StickTutorial final : public Lesson<TurnCounter> {
    bool Validate(const Hands& hands) override;
};

class RegrabTutorial final : public Lesson<GripHistory> {
    bool Validate(const Hands& hands) override;
};

struct TwistAttempt {
    GripHistory grip;
    TurnCounter twist;
};

class TwistTutorial final : public Lesson<TwistAttempt> {
    bool Validate(const Hands& hands) override;
};

class ArmTutorial final : public Lesson<TurnCounter> {
    bool Validate(const Hands& hands) override;
};

class StraddleTutorial final : public Lesson<TurnCounter> {
    bool Validate(const Hands& hands) override;
};

/// Remembers the game time at which the handstand began.
class LockShouldersTutorial final : public Lesson<std::optional<double>> {
    bool Validate(const Hands& hands) override;
};

/// Remembers that the gymnast has straddled with the arms pulled in.
class KipTutorial final : public Lesson<bool> {
    bool Validate(const Hands& hands) override;
};

struct ShapeInFlight {
    HoldTimer timer;
    bool positionHeld = false;
};

/// Hold a shape in flight, then stick the landing.
class DismountLesson : public Lesson<ShapeInFlight> {
    std::string_view MapName() const final { return "Uneven Bars"; }
    bool Validate(const Hands& hands) final;
    virtual bool IsInShape(float slider, float arm) const = 0;
};

class TuckedTutorial final : public DismountLesson {
    bool IsInShape(float slider, float) const override { return slider > 0.8f; }
};

class PikedTutorial final : public DismountLesson {
    bool IsInShape(float slider, float) const override { return slider > 0.45f && slider <= 0.8f; }
};

class OpenTuckTutorial final : public DismountLesson {
    bool IsInShape(float slider, float arm) const override { return slider > 0.6f && arm > 0.9f; }
};

class LayoutTutorial final : public DismountLesson {
    bool IsInShape(float slider, float arm) const override { return slider <= 0.1f && arm > 0.5f; }
};

class StoopEntryTutorial final : public Lesson<HoldTimer> {
    bool Validate(const Hands& hands) override;
};

class PommelLesson : public Lesson<HoldTimer> {
    std::string_view MapName() const final { return "Pommel Horse"; }
    CameraView GetCameraMode() const final { return CameraView::Pommel; }
};

class PommelTransportTutorial final : public PommelLesson {
    bool Validate(const Hands& hands) override;
};

class PommelRussianTutorial final : public PommelLesson {
    bool Validate(const Hands& hands) override;
};

class PommelFlairsTutorial final : public PommelLesson {
    bool Validate(const Hands& hands) override;
};
