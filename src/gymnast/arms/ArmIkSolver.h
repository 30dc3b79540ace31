#pragma once

#include "engine/objects/SceneObject.h"

/// The bones of one visible arm.
struct ArmBones {
    SceneObject& shoulder;
    SceneObject& elbow;
    SceneObject& hand;
    SceneObject& grip;
    bool isLeft;

    /// The left arm lies along the arm body's forward axis, the right one against it.
    float Side() const { return isLeft ? 1.0f : -1.0f; }
    /// The middle of the palm.
    Vector3 GripPoint() const;
};

/// Where one hand is to go.
struct HandTarget {
    Vector3 position;   ///< Of the grip point.
    Vector3 direction;  ///< The way that the palm faces.
    float grip = 0;     ///< 0 open, 1 closed.
    /// Spreads the fingers away from the body, as on the floor, instead of in line with the forearm.
    bool mirrorHandRoll = false;
    float armRoll = 0;  ///< Turns the elbow about the line from shoulder to hand.
};

struct HandTargets {
    HandTarget left;
    HandTarget right;
};

/// Interpolates the direction along the great circle and the length evenly.
Vector3 SlerpVector(const Vector3& from, const Vector3& to, float t);

/// Two-bone inverse kinematics: the law of cosines gives the elbow's bend, and the physical arm gives the side to
/// which it points.
class ArmIkSolver {
public:
    /// Measures the given arm, which stands for both.
    ArmIkSolver(const SceneObject& armTransform, const ArmBones& arm);

    /// From the shoulder to the grip point of a stretched arm.
    float MaxReach() const { return maxReach; }

    /// Moves the hand `lerpValue` of the way to the target.
    void Solve(const ArmBones& arm, const HandTarget& target, float lerpValue) const;

private:
    /// From the shoulder to the elbow, for a hand at `reach` from the shoulder.
    Vector3 UpperArm(const Vector3& reach, const Vector3& side) const;

    const SceneObject& armTransform;
    float upperLength;
    float lowerLength;
    float maxReach;
};
