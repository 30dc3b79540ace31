#pragma once

#include "engine/objects/Component.h"

/// Shoots whatever part of the gymnast is in the trigger of its object along its right axis.
class Booster final : public Component {
private:
    void Awake() override;
};
