#pragma once

#include "gymnast/pommel/PommelPose.h"

/// The pommel horse is not played by physics. From the mount to the dismount this replaces the gymnast's usual
/// controls and movement: `PommelCircles` moves the hands, and `PommelPose` hangs the body over them.
class PommelMode {
public:
    PommelMode(const GymnastBody& body, GymnastState& state, Straddle& straddle, const ArmPoseController& rig)
        : body(body), state(state), straddle(straddle), rig(rig) {}

    void SetReversed(bool reversePommel) { direction = reversePommel ? -1 : 1; }

    /// The middle of the leather, if the hand touches this object in a way that mounts it.
    std::optional<Vector3> MountCenter(const SceneObject& touched) const;
    void StartPommel(const Vector3& pommelPosition, bool canControl);

    /// Once a frame while mounted.
    void UpdatePommelInput(bool canControl);
    /// Once a step while mounted.
    void UpdatePommelMovement(float dt, bool canControl);

private:
    bool StartsWithLeftHand() const;
    void SetPlacedByPose(bool value) const;
    void ReleasePommelTouches();
    void ShowIndicators() const;
    void ExitPommel();

    const GymnastBody& body;
    GymnastState& state;
    Straddle& straddle;
    const ArmPoseController& rig;

    float direction = 1;
    double lastPommelTime = -10;  ///< Of the last dismount.
    float pommelExitTime = 0;     ///< Seconds without a thumb.
    std::optional<PommelCircles> circles;
    std::optional<PommelPose> pose;
};
