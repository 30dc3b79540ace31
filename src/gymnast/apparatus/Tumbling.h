#pragma once

#include "engine/objects/Component.h"

/// Makes the trigger of its object a tumbling track, which throws the feet along its up axis.
class Tumbling final : public Component {
private:
    void Awake() override;
};
