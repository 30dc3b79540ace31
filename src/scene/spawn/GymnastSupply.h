#pragma once

#include "engine/objects/SceneObject.h"

class Hands;
class SettingsDataSO;

/// Hands out gymnasts, and builds the next one in advance so that a respawn does not pay for it.
class GymnastSupply {
public:
    /// The owner runs the preparation.
    GymnastSupply(Component& owner, SettingsDataSO& settings);

    /// An active gymnast whose hands are at that place.
    Hands& Take(const Vector3& position, const Quaternion& rotation);

private:
    SceneObject& Standby();
    Routine PrepareStandby();

    Component& owner;
    Template recipe;
    Ref<SceneObject> standbyHolder;  ///< Inactive, so the gymnast in it has not woken.
    Routine preparation;
};
