#pragma once

#include "cosmetics/builder/Skeleton.h"
#include "gymnast/GymnastState.h"
#include "gymnast/arms/ArmPosing.h"
#include "gymnast/body/Grip.h"
#include "gymnast/body/GymnastBody.h"
#include "gymnast/body/Landing.h"
#include "gymnast/body/Straddle.h"
#include "gymnast/control/SwingControl.h"
#include "gymnast/pommel/PommelMode.h"

class SettingsDataSO;

/// The gymnast's brain, on the first body of the chain. Every spawn makes a new one; see `GymnastTemplate`.
///
/// Once a frame it reads the player's input into `state`. Once a physics step it turns that state into spring
/// targets, catches what is in reach and poses the visible bones. Nothing pushes the body but its own hinges and a
/// few named helps, so a swing has to be earned by changing shape at the right moment.
class Hands final : public Component {
public:
    Hands(SettingsDataSO& settingsDataSO, const GymnastBody& body, const Bones& characterTransforms,
          SceneObject& legBlocker);

    /// Others only read it, except for a replay, which stands in for the player.
    GymnastState state;
    GymnastBody body;
    /// The visible bones, for avatars to copy and replays to record.
    const Bones characterTransforms;
    Landing landing{body, state};

    float SliderValue() const { return state.sliderValue; }
    float ArmValue() const { return state.armValue; }
    float ArmAngleValue() const { return state.armAngleValue; }
    float StraddleValue() const { return state.straddleValue; }
    bool IsLockingShoulders() const { return state.isLockingShoulders; }
    bool IsStraddle() const { return state.isStraddle; }
    bool IsSticked() const { return state.isSticked; }
    bool IsGrabbed() const { return state.IsGrabbed(); }
    bool IsPommel() const { return state.isPommel; }
    bool IsHandstand() const { return state.isHandstand; }
    bool IsRussian() const { return state.isRussian; }
    SceneObject& Torso() const { return body.torso.Object(); }

    bool CanControl() const;

    /// Eases the slider one step towards the value.
    void SetSliderValue(float value);

    /// Returns the rings last caught, and those of the given bar, to where they hang.
    void RespawnRings(SceneObject* spawnBar) const { grip.RespawnRings(spawnBar); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void UpdateSettings();
    Routine WaitUntilStickActivate();
    void SetCaughtRingsKinematic(bool value) const;

    void UpdateMovement(float dt);
    void ReturnFromFarAway() const;
    void TryCatch();
    void UpdateSolverVelocityIterations() const;

    SettingsDataSO& settingsDataSO;
    float twistSpeedScale = 1;  ///< Negative when the player has reversed the twist.

    Surroundings surroundings;
    Grip grip{body, state};
    SwingControl control{body, state, grip};
    Straddle straddle;
    ArmPosing arms{body, state, characterTransforms};
    PommelMode pommel{body, state, straddle, arms.armPoseController};
};
