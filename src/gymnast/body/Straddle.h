#pragma once

#include "cosmetics/builder/Skeleton.h"
#include "gymnast/GymnastState.h"
#include "gymnast/body/GymnastBody.h"
#include "gymnast/body/StraddlePhysicsProjection.h"

/// The rotations of one leg's bones, each in the frame of the body that carries it.
struct LegPose {
    Quaternion thigh;
    Quaternion shin;
    Quaternion foot;
};

/// The bones of one visible leg.
struct VisibleLeg {
    SceneObject& thigh;
    SceneObject& shin;
    SceneObject& foot;
    LegPose closed;
    LegPose open;
    Vector3 tibiaOffset;  ///< From hip to knee, in the thigh's frame.
    Vector3 feetOffset;   ///< From knee to ankle, in the shin's frame.

    LegPose PoseAt(float straddleValue) const;
    Vector3 Knee() const { return thigh.Position() + thigh.Rotation() * tibiaOffset; }
    Vector3 Ankle() const { return shin.Position() + shin.Rotation() * feetOffset; }
};

/// Opens the two visible legs sideways, and shortens the physical one to match.
class Straddle {
public:
    /// The bones must be in the closed pose.
    Straddle(const GymnastBody& body, const Bones& bones, SceneObject& legBlocker);

    const VisibleLeg left;
    const VisibleLeg right;

    /// Moves `straddleValue` towards what the player asks for.
    static void Advance(GymnastState& state, float dt);

    void ApplyStraddlePose(float value);

    /// Gives the physical leg its full length back, whatever the visible ones do.
    void ClosePhysicalLeg();

private:
    void Reshape(const LegPose& pose) const;
    void Place(const VisibleLeg& leg, const LegPose& pose) const;

    const GymnastBody& body;
    /// Fills the gap at the hip, through which a bar could slip while the leg is short.
    SceneObject& legBlocker;
    StraddlePhysicsProjection legStraddleProjection;
    StraddlePhysicsProjection tibiaStraddleProjection;
    StraddlePhysicsProjection feetStraddleProjection;
    float lastProjectedStraddleValue = -1;
};
