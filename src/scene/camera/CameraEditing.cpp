/*
 * Lets the player adjust the camera from a panel, by dragging, pinching, turning the wheel or
 * moving a field of view knob. One toggle opens and closes the panel and holds the control lock
 * meanwhile. While it is open, each frame turns free touches into a drag and a zoom for
 * `CameraFollow`.
 */
#include "scene/camera/CameraEditing.h"

#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "gymnast/Hands.h"
#include "scene/Spawner.h"

namespace {

constexpr char CameraSettingsLock = 0;
/// How far the knob travels, in canvas units, to double the field of view.
constexpr float KnobUnitsPerFov = 600;
/// A notch of the wheel zooms like a pinch of this many pixels.
constexpr float PixelsPerWheelNotch = 125;

struct CameraTouches {
    std::array<Touch, 2> touches;
    int count = 0;
};

CameraTouches CollectCameraTouches() {
    CameraTouches result;
    const UiSystem& ui = UiSystem::Current();
    for (const Touch& touch : Input::Touches()) {
        // Touches that belong to the UI are left out, and so is any beyond the second.
        const bool isFree = !touch.HasEnded() && !ui.OwnsTouch(touch.id) && !ui.IsOverUi(touch.position);
        if (isFree && result.count < std::ssize(result.touches)) result.touches[result.count++] = touch;
    }
    return result;
}

}  // namespace

CameraEditing::CameraEditing(Spawner& spawner, const CameraPanelView& view) : spawner(spawner), view(view) {
    for (Button* button : {view.open.Get(), view.done.Get()}) {
        button->clicked.Subscribe(spawner, [this] { SetCameraSettings(); });
    }
    view.reset->clicked.Subscribe(spawner, [this] { ResetCamera(); });
}

void CameraEditing::UpdateCameraEditing() {
    if (!isEditingCamera) return;
    const auto [touches, count] = CollectCameraTouches();
    Vector2 drag = count == 1 && !wasPinching ? touches[0].delta : Vector2();
    float zoom = -Input::Wheel().y * PixelsPerWheelNotch;

    std::optional<float> distance;
    if (count == 2) distance = glm::distance(touches[0].position, touches[1].position);
    // The first frame of a pinch has no earlier distance and so does not zoom. Afterwards, fingers
    // closing from 200 to 180 pixels add 20.
    if (distance && lastTouchDistance) {
        drag = (touches[0].delta + touches[1].delta) / 2.0f;
        zoom += *lastTouchDistance - *distance;
    }
    lastTouchDistance = distance;
    // With one finger left the flag is kept, so the rest of a pinch does not drag the camera. It
    // clears once no free touch remains.
    if (count != 1) wasPinching = count == 2;
    spawner.cameraFollow.ChangeCameraSettings(drag, zoom, CameraFovFromSlider(), CameraView::Auto, count);
}

float CameraEditing::CameraFovFromSlider() const {
    // A knob at 0 gives 1, at 300 gives 1.5 and at 600 gives 2.
    return view.fovKnob->anchoredPosition.y / KnobUnitsPerFov + 1;
}

void CameraEditing::SetCameraSettings() {
    if (spawner.IsChoosingSpawn()) return;
    isEditingCamera = !isEditingCamera;
    spawner.SetControlLock(&CameraSettingsLock, isEditingCamera);
    spawner.hud.restart->Object().SetActive(!isEditingCamera && !spawner.IsReplayShown());
    view.panel->SetActive(isEditingCamera);
    // The inverse of `CameraFovFromSlider`; without it the next update would apply an outdated
    // knob position.
    view.fovKnob->anchoredPosition.y = (spawner.cameraFollow.GetCameraFov() - 1) * KnobUnitsPerFov;
}

void CameraEditing::ResetCamera() {
    spawner.cameraFollow.ResetCameraView(spawner.Gymnast() && spawner.Gymnast()->IsPommel());
    // Toggles the panel shut after the reset, so the knob takes up the field of view that the
    // reset left.
    SetCameraSettings();
}
