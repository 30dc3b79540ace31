#pragma once

#include "engine/objects/Component.h"
#include "storage/FrameRatePreference.h"

/// Applies the player's frame rate when the menu starts.
class FrameRateManager final : public Component {
    void Start() override { FrameRatePreference::Apply(); }
};
