/*
 * Ties the adjustment widgets to the holder of the values in both directions. A widget's event
 * calls a setter on the holder, and the holder's change and load events call Refresh, which writes
 * the values back to the widgets. Refresh also runs once at Start, so the panel and the bar
 * tension are right before anything changes.
 */
#include "scene/hud/AdjustmentSettings.h"

#include "cosmetics/colors/ColorPickerController.h"
#include "scene/Spawner.h"
#include "scene/level/LevelDataLimits.h"

namespace {

void ShowAmount(const AdjustmentsView::Amount& amount, float value) {
    amount.slider->SetValue(value);
    amount.value->SetText(FormatFloatToStringPercentage(value));
}

}  // namespace

std::string FormatFloatToStringPercentage(float value) {
    // 0.125 becomes 12.5 and shows as "12%", while 0.375 becomes 37.5 and shows as "38%".
    return fmt::format("{}%", std::lrint(value * 100));
}

AdjustmentSettings::AdjustmentSettings(LevelAdjustmentsSO& holder, const AdjustmentsView& view)
    : adjustments(holder), view(view) {
    holder.OnLevelAdjustmentsChanged.Subscribe(*this, [this] { Refresh(); });
    holder.OnMapAdjustmentsLoaded.Subscribe(*this, [this] { Refresh(); });

    // Sliders pass the new value itself, while the arrows below pass a step of -1 or 1. These
    // handlers capture the holder and not this component.
    view.gravity.slider->changed.Subscribe([&holder](float value) { holder.SetGravityAdjustment(value); });
    view.barTension.slider->changed.Subscribe([&holder](float value) { holder.SetBarTension(value); });
    view.sky.previous->clicked.Subscribe([&holder] { holder.SetSkyAdjustment(-1); });
    view.sky.next->clicked.Subscribe([&holder] { holder.SetSkyAdjustment(1); });
    view.background.previous->clicked.Subscribe([&holder] { holder.SetBackgroundAdjustment(-1); });
    view.background.next->clicked.Subscribe([&holder] { holder.SetBackgroundAdjustment(1); });
    view.primaryColor->onColorChanged.Subscribe([&holder](auto color) { holder.SetPrimaryColorAdjustment(color); });
    view.secondaryColor->onColorChanged.Subscribe([&holder](auto color) { holder.SetSecondaryColorAdjustment(color); });
}

/// A map file may hold anything, so the panel shows the values that take effect.
void AdjustmentSettings::Refresh() const {
    const float barTension = LevelDataLimits::ClampBarTension(adjustments.BarTension());
    ShowAmount(view.gravity, LevelDataLimits::ClampGravityMultiplier(adjustments.GravityMultiplier()));
    ShowAmount(view.barTension, barTension);
    // There may be no spawner, in which case only the panel is updated.
    if (Spawner::singleton) Spawner::singleton->UpdateDefaultBarTension(barTension);

    // Indices start at 0 and are shown from 1. The sum is made in 64 bits because a map file may
    // hold the largest int, which would overflow.
    view.sky.value->SetText(std::to_string(int64_t{adjustments.SkyIndex()} + 1));
    view.background.value->SetText(std::to_string(int64_t{adjustments.BackgroundIndex()} + 1));
    view.primaryColor->Initialize(adjustments.DefaultPrimaryColor(), adjustments.PrimaryColorOverride());
    view.secondaryColor->Initialize(adjustments.DefaultSecondaryColor(), adjustments.SecondaryColorOverride());
}
