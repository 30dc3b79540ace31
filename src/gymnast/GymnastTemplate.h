#pragma once

#include "engine/objects/SceneObject.h"

class SettingsDataSO;

/// The gymnast of assets/gymnast/body.json in the standby pose: upright, facing +X, the arms forward and the hands at
/// the origin. The children are hand, arm, torso, leg, tibia and feet, in that order; the hand carries `Hands`, and
/// the torso's second child is the head. It has no looks of its own: an avatar copies its bones.
Template GymnastTemplate(SettingsDataSO& settings);
