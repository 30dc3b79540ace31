#pragma once

#include "engine/ui/Widgets.h"
#include "scene/holders/LevelAdjustmentsSO.h"

class Hands;

/// Shows where to touch. Its guides follow the controls, it glows while its mode is on, and it fades to a ghost
/// when the player leaves the screen alone.
class UIInteractionZone final : public Component {
public:
    enum class ZoneType { Slider, TwistRelease, PommelLeft, PommelRight };

    UIInteractionZone(ZoneType zoneType, UiImage& image, const LevelAdjustmentsSO& levelAdjustmentsSO);

private:
    void Awake() override;
    void Update() override;

    bool IsPommelZone() const { return zoneType == ZoneType::PommelLeft || zoneType == ZoneType::PommelRight; }
    bool IsModeOn(const Hands& hands) const;
    void AnimateGlow();
    void ShowControls(const Hands& hands);

    ZoneType zoneType;
    UiImage& image;
    UiMaterial& material;
    const LevelAdjustmentsSO& levelAdjustmentsSO;
    Ref<CanvasGroup> canvasGroup;
    double lastInteractionTime = 0;
    bool isCurrentlyTouched = false;
};
