#pragma once

#include "gymnast/GymnastState.h"
#include "gymnast/body/GymnastBody.h"
#include "gymnast/body/Surroundings.h"

/// Turns the controls into target angles for the hinge springs, which are all the muscle that the gymnast has.
namespace JointTargets {

constexpr float POINT_FEET_ANGLE = -60;

// The angles that a state asks for.
float Shoulder(const GymnastState& state);
float Hip(const GymnastState& state);
float Knee(const GymnastState& state);

void MeasureArmAngle(const GymnastBody& body, GymnastState& state);

/// Shoulder and ankle on an apparatus, with the help that balances a handstand and calms a runaway swing.
void UpdateHolding(const GymnastBody& body, GymnastState& state, float dt);
/// Shoulder, ankle and the bend of the arms with empty hands.
void UpdateFlight(const GymnastBody& body, GymnastState& state, Surroundings& surroundings, float dt);
void UpdateLegs(const GymnastBody& body, const GymnastState& state);

}  // namespace JointTargets
