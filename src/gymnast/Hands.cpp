/*
 * Runs the gymnast in two rhythms that share `state`: `Update` reads input once a frame, and
 * `FixedUpdate` turns it into motion once a physics step. On the pommel horse `PommelMode` takes
 * over both halves, and in a replay neither half runs. `Start` launches a routine that releases
 * the standby pose over several steps. Settings arrive through an event and are turned into spring
 * strength and twist speed.
 */
#include "gymnast/Hands.h"

#include "engine/objects/Time.h"
#include "engine/objects/Wait.h"
#include "gymnast/DesktopKeys.h"
#include "gymnast/GameSceneController.h"
#include "gymnast/body/JointTargets.h"
#include "gymnast/body/SwingPlane.h"
#include "gymnast/pommel/PommelTuning.h"
#include "storage/SettingsDataSO.h"

namespace {

constexpr float BaseSpring = 600;        // N m/rad
constexpr float FIXED_TWIST_SPEED = 11;  // rad/s
/// The values of the strength and twist settings that would double the two.
constexpr float StrengthSettingScale = 25;
constexpr float TwistSettingScale = 20;

constexpr int CHAIN_SOLVER_ITERATIONS = 12;
constexpr int CHAIN_SOLVER_VELOCITY_ITERATIONS = 4;
constexpr int FLIGHT_SOLVER_VELOCITY_ITERATIONS = 1;

constexpr float SliderEasingRate = 20;
/// A gymnast that appears standing has not landed.
constexpr double StickDelaySeconds = 1;

constexpr float FarAway = 100;
const Vector3 ReturnPoint{0, 10, 0};

}  // namespace

// Inside the initializers a plain `body` means the parameter, so `this->body` hands `straddle` the
// member instead. That member is declared before `straddle` and is therefore ready.
Hands::Hands(SettingsDataSO& settingsDataSO, const GymnastBody& body, const Bones& characterTransforms,
             SceneObject& legBlocker)
    : body(body),
      characterTransforms(characterTransforms),
      settingsDataSO(settingsDataSO),
      straddle(this->body, characterTransforms, legBlocker) {
    RunInSlot(UpdateSlot::Input);
}

bool Hands::CanControl() const {
    const auto* spawner = GameSceneController::current;
    return !state.isReplay && !PommelTuning::BlockGameInput && spawner && spawner->IsControlAllowed();
}

void Hands::SetSliderValue(float value) {
    // Covers a fixed share of the remaining way. With a step of 0.01 s that share is 0.2, so going
    // from 0 to 1 gives 0.2, then 0.36, then 0.488.
    state.sliderValue = Math::Lerp(state.sliderValue, value, SliderEasingRate * Time::Step);
}

void Hands::Awake() {
    body.jointSpring.damper = BodyDefinition::Get().springDamping;
    for (Rigidbody* part : body.chain)
        part->solverIterations = {CHAIN_SOLVER_ITERATIONS, CHAIN_SOLVER_VELOCITY_ITERATIONS};
}

void Hands::OnEnable() {
    settingsDataSO.OnSettingsChanged.Subscribe(*this, [this] { UpdateSettings(); });
}

void Hands::OnDisable() {
    settingsDataSO.OnSettingsChanged.Unsubscribe(*this);
}

void Hands::UpdateSettings() {
    const SettingsData& settings = settingsDataSO.SettingsData();
    // A twist setting of 20 gives a scale of 2, so 22 rad/s in `UpdateMovement`; reversing it
    // gives -22.
    twistSpeedScale = (1 + settings.twistSpeed / TwistSettingScale) * (settings.reverseTwist ? -1.0f : 1.0f);
    arms.holdPoses.SetLeadHand(settings.reverseTwist);
    pommel.SetReversed(settings.reversePommel);
    // A strength of 25 gives 1200 N m/rad and one of -10 gives 360. From -25 downwards the spring
    // stays at 0, as a negative one would push away from its target.
    body.jointSpring.spring = BaseSpring * std::max(1 + settings.playerStrength / StrengthSettingScale, 0.0f);
}

void Hands::Start() {
    UpdateSettings();
    if (CanControl()) {
        body.torso.SetKinematic(false);
        body.torsoHingeJoint.limits.reset();
    }
    std::ignore = StartRoutine(WaitUntilStickActivate());
    control.IgnoreTapsInProgress();
}

/// Lets go of the standby pose bit by bit, once the first step has caught the starting bar.
Routine Hands::WaitUntilStickActivate() {
    co_await Wait::PhysicsStep();
    if (!state.isReplay && !state.isPommel) body.torso.SetKinematic(false);
    co_await Wait::PhysicsStep();
    body.torsoHingeJoint.limits.reset();

    for (int step = 0; step < 2; ++step) co_await Wait::PhysicsStep();
    // Caught rings are held still for three steps while the body settles. A replay leaves them
    // held.
    SetCaughtRingsKinematic(true);
    for (int step = 0; step < 3; ++step) co_await Wait::PhysicsStep();
    if (!state.isReplay) SetCaughtRingsKinematic(false);

    co_await Wait::RealSeconds(StickDelaySeconds);
    state.canStick = true;
}

void Hands::SetCaughtRingsKinematic(bool value) const {
    const SceneObject* caught = state.lastBarTransform;
    // The last bar is remembered after a release, so this can also reach rings that the hands have
    // already left. Other bars are left alone.
    if (!caught || !caught->Parent() || caught->Parent()->tag != Tags::Rings) return;
    if (Rigidbody* rings = caught->Get<Rigidbody>()) rings->SetKinematic(value);
}

void Hands::Update() {
    auto* spawner = GameSceneController::current;
    const bool canControl = CanControl();
    if (spawner) spawner->FadeHud(Input::Touches().empty(), canControl, Time::Delta());
    if (state.isPommel) {
        pommel.UpdatePommelInput(canControl);
    } else if (!state.isReplay) {
        control.UpdateMovementInput(canControl);
    }
    // `spawner` cannot be null here, since `CanControl` is false without a controller.
    if (canControl && Input::WasKeyReleased(DesktopKeys::Restart)) spawner->Restart();
}

void Hands::FixedUpdate() {
    if (!state.isReplay) {
        state.isPommel ? pommel.UpdatePommelMovement(Time::Step, CanControl()) : UpdateMovement(Time::Step);
    }
    // Comes after the movement, so that a catch or release in this step already decides the
    // iterations.
    UpdateSolverVelocityIterations();
}

void Hands::UpdateMovement(float dt) {
    ReturnFromFarAway();
    body.hand.SetRotation(body.arm.Rotation());
    landing.Rearm();
    grip.Rearm();
    if (state.canGrab && !state.isSticked) TryCatch();
    // `TryCatch` may just have mounted the horse. From then on the pommel code poses the body, and
    // the swing targets below must not interfere.
    if (state.isPommel) return;

    // Without control the inputs are cleared in each step, so the body returns to its stretched
    // shape instead of keeping the last one asked for.
    if (!CanControl()) {
        state.sliderValue = state.armValue = 0;
        state.twistEnabled = state.isStraddle = false;
    }
    JointTargets::MeasureArmAngle(body, state);
    if (state.IsGrabbed()) {
        JointTargets::UpdateHolding(body, state, dt);
    } else {
        JointTargets::UpdateFlight(body, state, surroundings, dt);
    }
    Straddle::Advance(state, dt);
    straddle.ApplyStraddlePose(state.straddleValue);
    arms.UpdateArmPose(dt);

    if (!state.twistEnabled) SwingPlane::Straighten(body, dt);
    JointTargets::UpdateLegs(body, state);
    // Twisting needs free flight. With the twist on while holding, the body is neither
    // straightened nor twisted.
    if (state.twistEnabled && !state.IsGrabbed()) SwingPlane::Twist(body, FIXED_TWIST_SPEED * twistSpeedScale, dt);
}

void Hands::ReturnFromFarAway() const {
    const Vector3 position = body.hand.Position();
    // Shifts the body by the hand's offset, so its shape is kept: a hand at (120, 3, 0) moves by
    // (-120, 7, 0).
    if (std::abs(position.x) > FarAway || std::abs(position.y) > FarAway) body.TranslateBody(ReturnPoint - position);
}

void Hands::TryCatch() {
    // The first hit that can be used ends the search. One that the grip can't reach is still tried
    // as a horse.
    for (Collider* hit : surroundings.Catchables(body.hand.Position(), BodyDefinition::Get().barCatchRadius)) {
        if (grip.IsInReach(hit->Object())) {
            grip.Catch(hit->Object(), CanControl());
            return arms.holdPoses.ChooseHold();
        }
        if (const auto center = pommel.MountCenter(hit->Object())) {
            arms.groundHandstand.Interrupt();
            return pommel.StartPommel(*center, CanControl());
        }
    }
}

void Hands::UpdateSolverVelocityIterations() const {
    // Only the velocity iterations change, 4 with support and 1 in free flight; the other solver
    // count stays as `Awake` set it. A fully frozen hand counts as support.
    const bool isSupported = state.isReplay || state.isPommel || state.IsGrabbed() || state.isSticked ||
                             body.hand.GetConstraints() == Constraints::FreezeAll;
    const int iterations = isSupported ? CHAIN_SOLVER_VELOCITY_ITERATIONS : FLIGHT_SOLVER_VELOCITY_ITERATIONS;
    for (Rigidbody* part : body.chain) part->solverIterations.velocity = iterations;
}
