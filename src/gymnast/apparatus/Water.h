#pragma once

#include "engine/physics/Collider.h"

/// Makes the trigger of its object a pool, in which the gymnast and balls float.
class Water final : public Component {
public:
    /// One step of lift and drag. Both follow gravity, so that things float alike on any map.
    static void Buoy(Rigidbody& body);

private:
    void Awake() override;
};
