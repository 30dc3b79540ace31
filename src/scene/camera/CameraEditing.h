#pragma once

#include <optional>

#include "scene/hud/GameHud.h"

class Spawner;

/// The camera panel. While it is open the gymnast is locked: one finger turns the view, two or the wheel zoom, and
/// a knob sets the field of view.
class CameraEditing {
public:
    CameraEditing(Spawner& spawner, const CameraPanelView& view);

    void UpdateCameraEditing();

private:
    /// Opens or closes the panel.
    void SetCameraSettings();
    void ResetCamera();
    float CameraFovFromSlider() const;

    Spawner& spawner;
    CameraPanelView view;
    bool isEditingCamera = false;
    bool wasPinching = false;  ///< The finger that is left over from a pinch does not turn the view.
    std::optional<float> lastTouchDistance;
};
