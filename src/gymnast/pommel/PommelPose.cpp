/*
 * Turns the state of a circle into a full body pose. `Apply` works outward from the torso: it is
 * hung over the two hands, the arm and shoulders follow at stored offsets, the legs are driven,
 * and last come the visible arms and the head, which read the new torso and shoulder positions.
 * Most of it follows from the travel's progress and from which hand travels, shaped so that the
 * pose does not jump when the hands swap. The handstand value blends the circling pose into the
 * inverted one.
 */
#include "gymnast/pommel/PommelPose.h"

#include "gymnast/body/JointTargets.h"

using glm::cross;
using Math::Lerp;

namespace {

constexpr float handstandTorsoLift = 0.4f;
constexpr float handstandLeanAngle = 15;
constexpr float handstandArmRoll = 90;
/// The part of the arm's lift that the visible shoulders take. All of it would pull them off the torso.
constexpr float HandstandShrug = 0.12f;

/// The body rises by its height over the horse in this much of its length.
constexpr float BodySlopeRun = 3;

// Flairs.
constexpr float FlairHipAngle = 120;
constexpr float HighestThigh = -40;  // From level; 90 is closed.
constexpr float ThighSwing = 130;
constexpr float ThighRoll = 87.063f;
constexpr float FootTurnOut = 30;
const Quaternion PommelShinTilt = Math::Euler(17, 0, 0);

// How high the traveling hand is lifted halfway.
constexpr float CircleHandLift = 1.3f;
constexpr float HandstandHandLift = 0.1f;
constexpr float RussianHandLift = 0.5f;
// Where it passes the body, from the torso's center.
constexpr float RestBeside = 0.4f;
constexpr float RestBelow = 0.6f;
constexpr float LeatherGrip = 0.5f;

const Quaternion ArmDown = Math::Euler(0, 0, 180);

}  // namespace

// Keeps references to `circles` and its stance, so the `PommelCircles` must outlive the pose.
PommelPose::PommelPose(const GymnastBody& body, GymnastState& state, const Straddle& straddle,
                       const ArmPoseController& rig, const PommelCircles& circles)
    : body(body), state(state), straddle(straddle), rig(rig), circles(circles), stance(circles.stance) {
    const Quaternion rotation = body.torso.Rotation() * ArmDown;
    body.arm.SetRotation(rotation);
    body.hand.SetRotation(rotation);
    body.FitChainTo(body.torso);

    // Measured only after the chain has been fitted to the torso, since `PlaceArm` puts the arm
    // and shoulders back at these offsets.
    const SceneObject& torso = body.torso.Object();
    pommelArmLocalPosition = torso.InverseTransformPoint(body.arm.Position());
    pommelHandLocalPosition = torso.InverseTransformPoint(body.hand.Position());
    leftShoulderPosition = torso.InverseTransformPoint(rig.left.shoulder.Position());
    rightShoulderPosition = torso.InverseTransformPoint(rig.right.shoulder.Position());
}

void PommelPose::Apply(float dt) const {
    PlaceTorso();
    PlaceArm(circles.HandstandValue());
    DriveLegs(dt);

    const HandTargets targets{HandTargetOf(rig.left), HandTargetOf(rig.right)};
    // Only the traveling arm is smoothed. The anchored one gets the full share of 1, so that its
    // hand does not trail behind the spot it holds.
    const float settling = Math::SmoothingFactor(PommelTuning::ArmPoseSmoothing, dt);
    rig.SolveArms(targets, stance.isPommelLeft ? settling : 1, stance.isPommelLeft ? 1 : settling);
    TurnHead();
    rig.SetHandGrips(targets, dt);
}

float PommelPose::LeftShoulderWeight() const {
    const float nearLanding = std::pow(std::abs(stance.pommelValue - 0.5f) * 2, 3.0f);
    return stance.isPommelLeft ? nearLanding / 2 : 1 - nearLanding / 2;
}

/// An arm's length above the weighted point between the hands, square to the line that joins them.
Vector3 PommelPose::FindPerpendicularUpwardPoint(float leftWeight) const {
    Vector3 across = stance.pommelRight - stance.pommelLeft;
    // With the hands less than 0.5 apart in plan, their height difference is faded out; at 0.1
    // apart a fifth of it counts. Otherwise one hand above the other would make the line nearly
    // vertical and tip the body over.
    across.y *= Math::Clamp01(2 * glm::length(PlanView::Flatten(across)));
    const Vector3 up = Math::Normalized(Math::ProjectOnPlane(Axis::Up, across));
    return Lerp(stance.pommelRight, stance.pommelLeft, leftWeight) + rig.MaxReach() * up;
}

Quaternion PommelPose::TorsoRotation(float torsoHeight, float leftWeight) const {
    const float handstand = circles.HandstandValue();
    // Counting travels lets the heading run on through a swap. With `direction` 1 the right hand's
    // travel turns it from 0 to -180 and the left hand's from -180 to -360. In a russian it stays
    // at 0, because there `pommelDirection` itself turns.
    const float travels = stance.pommelValue + (stance.isPommelLeft ? 1 : 0);
    const float circle = circles.IsRussian() ? 0 : 90 - stance.direction * (180 * travels + 90);
    const Vector3 upwards =
        PlanView::Turned(PlanView::Flatten(stance.pommelDirection), circle) + Axis::Up * (torsoHeight / BodySlopeRun);

    const Quaternion circling = Math::LookRotation(cross(stance.pommelDirection, upwards), upwards);
    const Quaternion inverted = Math::LookRotation(-stance.pommelOtherDirection, -Axis::Up);
    const float lean = (2 * leftWeight - 1) * handstandLeanAngle * handstand;
    return Math::AngleAxis(lean, stance.pommelDirection) * Math::Slerp(circling, inverted, handstand);
}

void PommelPose::PlaceTorso() const {
    const float leftWeight = LeftShoulderWeight();
    const Vector3 shoulders = Lerp(rig.right.shoulder.Position(), rig.left.shoulder.Position(), leftWeight);
    const Vector3 from = body.torso.Position();
    // Where the torso must be for its shoulders to reach that point, still measured from the
    // horse's center, which is added when the body is moved.
    const Vector3 to = FindPerpendicularUpwardPoint(leftWeight) + from - shoulders;

    const Quaternion turn = TorsoRotation(to.y, leftWeight) * glm::inverse(body.torso.Rotation());
    body.RotateBody(from, turn);
    body.TranslateBody(circles.Center() + to - from);
    // The legs keep their own motion, so their velocities have to turn with the body. Left alone,
    // they would keep the old heading and swing the legs away from it.
    for (Rigidbody* part : {&body.leg, &body.tibia, &body.feet}) {
        part->SetVelocity(turn * part->Velocity());
        part->SetAngularVelocity(turn * part->AngularVelocity());
    }
}

void PommelPose::PlaceArm(float handstandValue) const {
    const Rigidbody& torso = body.torso;
    const Vector3 lift = Axis::Up * handstandTorsoLift * handstandValue;
    body.arm.SetPose(torso.TransformPoint(pommelArmLocalPosition + lift), torso.Rotation() * ArmDown);
    body.hand.SetPose(torso.TransformPoint(pommelHandLocalPosition + lift), torso.Rotation() * ArmDown);

    const Vector3 shrug = Axis::Up * HandstandShrug * handstandValue;
    rig.left.shoulder.SetPosition(torso.TransformPoint(leftShoulderPosition + shrug));
    rig.right.shoulder.SetPosition(torso.TransformPoint(rightShoulderPosition + shrug));
}

void PommelPose::DriveLegs(float dt) const {
    // Runs from 0 to 1 over the leading travel and back to 0 over the next, so the hip angle has
    // no jump at the swap. With the legs fully straddled and no handstand, the middle of a travel
    // gives 0.5 * 120 = 60 degrees.
    const float legsInFront = stance.IsLeadingPhase() ? stance.pommelValue : 1 - stance.pommelValue;
    const float pike = state.straddleValue * legsInFront * FlairHipAngle * (1 - circles.HandstandValue());
    body.SetTarget(body.legHingeJoint, pike);
    body.SetKneeTarget(0);
    body.SetTarget(body.feetHingeJoint, JointTargets::POINT_FEET_ANGLE);

    // Cleared before the straddle advances, so that a russian acts on the legs from this very
    // step.
    if (circles.IsRussian()) state.isStraddle = false;
    Straddle::Advance(state, dt);
    ApplyPommelStraddlePose(straddle.left, true);
    ApplyPommelStraddlePose(straddle.right, false);
}

/// In a flair the leg on the traveling hand's side swings high while the other passes low.
void PommelPose::ApplyPommelStraddlePose(const VisibleLeg& leg, bool isLeft) const {
    const float handstand = circles.HandstandValue();
    const float fromMiddle = std::abs(stance.pommelValue - 0.5f);
    // Both legs are at -40 + 130 * 0.5 = 25 degrees at a landing, so they can trade roles there.
    // Halfway, the traveling side is at -40 and the other at 90.
    const float drop = HighestThigh + ThighSwing * (isLeft == stance.isPommelLeft ? fromMiddle : 1 - fromMiddle);
    const Quaternion flared = isLeft ? Math::Euler(drop, 0, -ThighRoll) : Math::Euler(drop, 180, ThighRoll);
    leg.thigh.SetLocalRotation(Lerp(Lerp(leg.closed.thigh, flared, state.straddleValue), leg.open.thigh, handstand));

    const Quaternion thigh = leg.thigh.Rotation();
    const float turnOut = FootTurnOut * std::max(handstand, state.straddleValue);
    leg.shin.SetPose(leg.Knee(), thigh * Lerp(PommelShinTilt, Quaternion(), handstand));
    leg.foot.SetPose(leg.Ankle(), thigh * Math::Euler(0, 0, isLeft ? turnOut : -turnOut));
}

HandTarget PommelPose::HandTargetOf(const ArmBones& arm) const {
    const float handstand = circles.HandstandValue();
    const Vector3& spot = arm.isLeft ? stance.pommelLeft : stance.pommelRight;
    HandTarget target{.position = circles.Center() + spot,
                      .direction = PalmDirection(arm),
                      .armRoll = arm.Side() * handstandArmRoll * handstand};
    if (arm.isLeft != stance.isPommelLeft) {
        target.grip = Pommel::IsOnHandle(spot) ? 1 : LeatherGrip;
        return target;
    }

    // A parabola, 0 at both ends and 1 halfway; at a quarter it is 0.75.
    const float bump = 4 * stance.pommelValue * (1 - stance.pommelValue);
    target.position.y +=
        bump * (circles.IsRussian() ? RussianHandLift : Lerp(CircleHandLift, HandstandHandLift, handstand));
    if (circles.IsRussian()) return target;

    const Vector3 rest = body.torso.TransformPoint({0, state.isStraddle ? 0 : -RestBelow, arm.Side() * RestBeside});
    const float ownWeight = arm.isLeft ? LeftShoulderWeight() : 1 - LeftShoulderWeight();
    // Outside a handstand the hand is drawn past the body. Its own shoulder's weight is 0.5 at
    // lift-off and landing, where doubling it gives the spot itself, and 0 halfway, where only the
    // resting point counts.
    target.position = Lerp(Lerp(rest, target.position, 2 * ownWeight), target.position, handstand);
    return target;
}

/// Down, and towards the other hand on a handle or towards the horse's middle on the leather.
Vector3 PommelPose::PalmDirection(const ArmBones& arm) const {
    const Vector3& spot = arm.isLeft ? stance.pommelLeft : stance.pommelRight;
    if (Pommel::IsOnHandle(spot)) {
        return glm::normalize(Vector3(arm.Side() * Math::Sign(stance.pommelRight.x - stance.pommelLeft.x), -0.5f, 0));
    }
    return glm::normalize(Pommel::IsAtDepthEdge(spot) ? Vector3(-Math::Sign(spot.x), -1, 0)
                                                      : Vector3(0, -1, -Math::Sign(spot.z)));
}

void PommelPose::TurnHead() const {
    const Rigidbody& torso = body.torso;
    const Vector3& across = stance.pommelOtherDirection;
    // Projected square to the body's left-right axis, so that the head can nod but does not turn
    // to the side.
    const Vector3 look = Math::ProjectOnPlane(cross(Axis::Up, torso.Forward()) + torso.Right(), across);
    const Quaternion ahead = Math::LookRotation(look, cross(look, across) + torso.Up());

    const Vector3 betweenHands = circles.Center() + (stance.pommelLeft + stance.pommelRight) / 2.0f;
    const Quaternion atHands = Math::LookRotation(betweenHands - rig.head.Position(), -torso.Right());
    rig.head.SetRotation(Math::Slerp(ahead, atHands, circles.HandstandValue()));
}
