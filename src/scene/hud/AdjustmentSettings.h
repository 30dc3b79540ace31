#pragma once

#include "scene/holders/LevelAdjustmentsSO.h"
#include "scene/hud/GameHud.h"

/// Connects the adjustments panel to the adjustments, and hands the bar tension on to the scene's controller. It is
/// at work also while the panel is closed.
class AdjustmentSettings final : public Component {
public:
    AdjustmentSettings(LevelAdjustmentsSO& adjustments, const AdjustmentsView& view);

private:
    void Start() override { Refresh(); }

    void Refresh() const;

    LevelAdjustmentsSO& adjustments;
    AdjustmentsView view;
};

/// "100%" for 1. Halves round to even.
std::string FormatFloatToStringPercentage(float value);
