#pragma once

#include "gymnast/arms/ArmPoseController.h"
#include "gymnast/body/GymnastBody.h"
#include "gymnast/body/Straddle.h"
#include "gymnast/pommel/PommelCircles.h"

/// Hangs the gymnast over the two hands of a circle. Torso, arm and hand are kinematic and placed outright; the legs
/// are carried along and keep their springs.
class PommelPose {
public:
    /// Brings the arm down beside the torso, where it rides for as long as the pose lasts.
    PommelPose(const GymnastBody& body, GymnastState& state, const Straddle& straddle, const ArmPoseController& rig,
               const PommelCircles& circles);

    void Apply(float dt) const;

    /// Gives the arm its place at the shoulder back, for the solver to take over.
    void Finish() const { PlaceArm(0); }

private:
    /// How much of the body's weight is on the left shoulder: even at a landing, and all on the anchored arm halfway.
    float LeftShoulderWeight() const;
    Vector3 FindPerpendicularUpwardPoint(float leftWeight) const;
    Quaternion TorsoRotation(float torsoHeight, float leftWeight) const;

    void PlaceTorso() const;
    void PlaceArm(float handstandValue) const;
    void DriveLegs(float dt) const;
    void ApplyPommelStraddlePose(const VisibleLeg& leg, bool isLeft) const;
    HandTarget HandTargetOf(const ArmBones& arm) const;
    Vector3 PalmDirection(const ArmBones& arm) const;
    void TurnHead() const;

    const GymnastBody& body;
    GymnastState& state;
    const Straddle& straddle;
    const ArmPoseController& rig;
    const PommelCircles& circles;
    const PommelStance& stance;

    // In the torso's frame.
    Vector3 pommelArmLocalPosition;
    Vector3 pommelHandLocalPosition;
    Vector3 leftShoulderPosition;
    Vector3 rightShoulderPosition;
};
