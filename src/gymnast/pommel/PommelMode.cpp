/*
 * Takes the gymnast's body onto the horse, runs the exercise there and hands the body back to
 * physics. MountCenter decides whether a touch counts as a mount, and StartPommel then creates the
 * circles and the pose built on them. UpdatePommelInput turns thumb gestures into state flags,
 * which UpdatePommelMovement passes to the circles before the pose is applied. ExitPommel destroys
 * both objects, so the input and movement methods need a StartPommel before them.
 */
#include "gymnast/pommel/PommelMode.h"

#include "gymnast/Elapsed.h"
#include "gymnast/Tags.h"
#include "gymnast/body/SwingPlane.h"

namespace {

constexpr float maxPommelExitTime = 5;
constexpr double RemountDelaySeconds = 5;
constexpr float pommelExitLift = 0.4f;
constexpr float pommelSideDeadzone = 0.05f;

// Along the forward axis of the horse's collider, which must point up.
constexpr float MinMountHeight = 0.1f;
constexpr float LeatherHeight = 0.75f;
// Allows a tilt of about 8 degrees from the vertical.
constexpr float MinUprightness = 0.99f;

}  // namespace

std::optional<Vector3> PommelMode::MountCenter(const SceneObject& touched) const {
    // The delay counts from the last exit, so a gymnast who has just left cannot be caught again
    // at once.
    if (touched.tag != Tags::Pommel || SecondsSince(lastPommelTime) <= RemountDelaySeconds) return std::nullopt;
    const Vector3 up = touched.Forward();
    const bool isFromAbove = glm::dot(body.hand.Position() - touched.Position(), up) > MinMountHeight;
    if (!isFromAbove || up.y <= MinUprightness) return std::nullopt;
    return touched.Position() + LeatherHeight * up;
}

void PommelMode::StartPommel(const Vector3& pommelPosition, bool canControl) {
    straddle.ClosePhysicalLeg();
    state.isPommel = true;
    state.canStick = state.isHandstand = state.isRussian = false;
    pommelExitTime = 0;

    circles.emplace(pommelPosition, body.hand.Position(), body.hand.Forward(), rig.MaxReach());
    // Needs the circles to exist already, since the choice is read from their stance.
    circles->stance.isPommelLeft = StartsWithLeftHand();
    SetPlacedByPose(true);
    // The legs' flight would otherwise go on, and whip them about a torso that no longer follows.
    for (Rigidbody* part : body.chain) {
        part->SetVelocity({});
        part->SetAngularVelocity({});
    }
    pose.emplace(body, state, straddle, rig, *circles);

    auto* spawner = GameSceneController::current;
    if (spawner && canControl) spawner->StartPommel();
}

/// The circle is taken up at the half in which the head points the way that it does now.
bool PommelMode::StartsWithLeftHand() const {
    const Vector3& facing = circles->stance.pommelDirection;
    const float headAhead = glm::dot(body.torso.Up(), facing);
    // A head that leans clearly along the facing direction decides by itself. Within the deadzone
    // its sign would be noise, so the line from leg to torso decides.
    if (std::abs(headAhead) > pommelSideDeadzone) return headAhead < 0;
    return glm::dot(body.torso.Position() - body.leg.Position(), facing) < 0;
}

void PommelMode::SetPlacedByPose(bool value) const {
    // While the pose places the body it has to leave the swing plane, so the lock on z is lifted
    // and comes back afterwards.
    body.SetBodyConstraints(value ? Constraints::None : Constraints::FreezePositionZ);
    for (Rigidbody* part : {&body.hand, &body.arm, &body.torso}) part->SetKinematic(value);
    for (Rigidbody* part : {&body.arm, &body.leg, &body.tibia, &body.feet}) {
        part->Object().Get<BoxCollider>()->SetEnabled(!value);
    }
}

void PommelMode::UpdatePommelInput(bool canControl) {
    if (canControl) {
        // The exclusive or toggles: a true from Read flips the flag, and a false leaves it alone.
        state.isStraddle ^= circles->thumbs.left.Read();
        state.isHandstand ^= circles->thumbs.right.Read();
    } else if (PommelTuning::BlockGameInput) {
        ReleasePommelTouches();
    }
}

void PommelMode::ReleasePommelTouches() {
    circles->thumbs.left.Release();
    circles->thumbs.right.Release();
}

void PommelMode::UpdatePommelMovement(float dt, bool canControl) {
    const bool isIdle = canControl && !circles->thumbs.left.hasTouch && !circles->thumbs.right.hasTouch;
    // The time restarts at any touch, and also without control, so a gymnast who cannot be steered
    // isn't dropped for idling.
    pommelExitTime = isIdle ? pommelExitTime + dt : 0;
    // ExitPommel destroys circles and pose, so nothing below may run after it.
    if (pommelExitTime > maxPommelExitTime) return ExitPommel();

    circles->stance.direction = direction;
    circles->Step(state.isHandstand, dt);
    state.isRussian = circles->IsRussian();
    // Follows the step, so that the body is fitted to the hands' new places.
    pose->Apply(dt);
    ShowIndicators();
}

void PommelMode::ShowIndicators() const {
    circles->thumbs.left.ShowIndicator();
    circles->thumbs.right.ShowIndicator();
    if (auto* spawner = GameSceneController::current) {
        spawner->SetIndicator(circles->Center() + circles->stance.Traveling(), circles->stance.pommelValue);
    }
}

void PommelMode::ExitPommel() {
    lastPommelTime = Time::Game();
    pose->Finish();
    // The pose was built on the circles, so it goes before them.
    pose.reset();
    circles.reset();
    SetPlacedByPose(false);

    // A circle ends lying any way. The body goes into the swing plane as a whole, which keeps its joints together.
    const Quaternion rotation = body.torso.Rotation();
    const Quaternion inPlane = SwingPlane::Flattened(rotation, SwingPlane::NearestYaw(rotation));
    // The product is the turn that takes the torso from its present rotation to the flattened one,
    // and it is applied to the whole body about the torso.
    body.RotateBody(body.torso.Position(), inPlane * glm::inverse(rotation));
    // Brings the torso to z = 0, so one at 0.3 shifts the body by -0.3, and lifts it off the
    // horse.
    body.TranslateBody({0, pommelExitLift, -body.torso.Position().z});

    state.isPommel = state.isStraddle = state.isHandstand = state.isRussian = false;
    state.canStick = true;
    if (auto* spawner = GameSceneController::current) spawner->ExitPommel();
}
