/*
 * Keeps the state that decides where the camera goes: the direction towards the gymnast, the zoom
 * factor, the field-of-view factor and the view. Drags, zooms and resets go through
 * ChangeCameraSettings, which turns, zooms and then has SetView set the lens and show or hide the
 * head. LateUpdate reads the same state to move the camera. Awake must come first, because SetView
 * writes to the camera found there.
 */
#include "scene/camera/CameraFollow.h"

#include "engine/objects/Time.h"
#include "engine/render/Camera.h"

namespace {

constexpr float DegreesPerPixel = 0.1f;
constexpr float SteepestPitch = 89;
constexpr float ZoomPerPixel = 0.001f;
constexpr float FarthestZoom = 3;
constexpr float OverviewStep = 8;

constexpr float ThirdPersonFov = 60;
constexpr float FirstPersonFov = 110;
constexpr float WidestFov = 160;
constexpr float FovEasing = 5 * Time::Step;

CameraView ViewForZoom(bool onPommel, float distanceMultiplier) {
    if (onPommel) return distanceMultiplier == 0 ? CameraView::PommelFirstPerson : CameraView::Pommel;
    return distanceMultiplier == 0 ? CameraView::FirstPerson : CameraView::ThirdPerson;
}

}  // namespace

void CameraFollow::Awake() {
    mainCamera = Object().Get<Camera>();
}

void CameraFollow::SetPlayerTransform(SceneObject& torso, SceneObject& head) {
    playerTransform = torso;
    headTransform = head;
}

void CameraFollow::SetHeadHatObjects(SceneObject* hat, SceneObject* head) {
    playerHat = hat;
    playerHead = head;
    ShowHead();
}

void CameraFollow::ChangeCameraSettings(const Vector2& directionDelta, float distanceDelta, float fovMulti,
                                        CameraView newCameraView, int touchCount) {
    const bool isBesideHorse = cameraView == CameraView::Pommel && !isPommelDetached;
    // The first one-finger drag beside the horse frees the view. The direction is first set to the
    // side the camera already looks from, so the turn starts there without a jump.
    if (isBesideHorse && touchCount == 1 && directionDelta != Vector2(0) && playerTransform) {
        isPommelDetached = true;
        cameraDirection = -PommelSide();
    }
    // Beside the horse two fingers only zoom.
    if (!isBesideHorse || touchCount != 2) Turn(directionDelta);

    // A change of 1000 pixels moves the factor by 1. The clamp stops at exactly 0, the value that
    // ViewForZoom compares with.
    distanceMultiplier = std::clamp(distanceMultiplier + distanceDelta * ZoomPerPixel, 0.0f, FarthestZoom);
    fovMultiplier = fovMulti;
    SetView(newCameraView == CameraView::Auto ? ViewForZoom(IsPommelView(cameraView), distanceMultiplier)
                                              : newCameraView);
}

void CameraFollow::Turn(const Vector2& drag) {
    cameraDirection = Math::AngleAxis(drag.x * DegreesPerPixel, Axis::Up) * cameraDirection;
    // Taken after the yaw, so the tilt follows the new heading. The limit of 89 degrees keeps the
    // direction off the vertical, where this cross product would vanish: from 85, a drag of -60
    // pixels asks for 91 and gets 89.
    const Vector3 right = Math::Normalized(glm::cross(Axis::Up, cameraDirection));
    const float pitch = Math::SignedAngle({cameraDirection.x, 0, cameraDirection.z}, cameraDirection, right);
    const float newPitch = std::clamp(pitch - drag.y * DegreesPerPixel, -SteepestPitch, SteepestPitch);
    cameraDirection = Math::Normalized(Math::AngleAxis(newPitch - pitch, right) * cameraDirection);
}

void CameraFollow::SetView(CameraView view) {
    const float baseFov = IsFirstPerson(view) ? FirstPersonFov : ThirdPersonFov;
    const float wantedFov = std::min(baseFov * fovMultiplier, WidestFov);
    // A factor of 1 applies at once. Other factors cover a fixed share of the way per call, so
    // they need repeated calls. First person at 1.5 asks for 165 and is held to 160.
    mainCamera->fieldOfView = fovMultiplier == 1 ? baseFov : Math::Lerp(mainCamera->fieldOfView, wantedFov, FovEasing);
    // The new view is stored before ShowHead reads it.
    if (std::exchange(cameraView, view) != view) ShowHead();
}

void CameraFollow::ShowHead() {
    for (SceneObject* part : {playerHat.Get(), playerHead.Get()}) {
        if (part) part->SetActive(!IsFirstPerson(cameraView));
    }
}

void CameraFollow::ResetCameraView(bool isPommel) {
    isPommelDetached = false;
    distanceMultiplier = 1;
    cameraDirection = Axis::Forward;
    ChangeCameraSettings({}, 0, 1, isPommel ? CameraView::Pommel : CameraView::ThirdPerson);
}

void CameraFollow::SetPommelView() {
    // Keeps the zoom: a factor of 0 goes straight to the first-person view on the pommel.
    if (!IsPommelView(cameraView)) ChangeCameraSettings({}, 0, fovMultiplier, ViewForZoom(true, distanceMultiplier));
}

void CameraFollow::RemovePommelView() {
    if (IsPommelView(cameraView)) ResetCameraView(false);
}

void CameraFollow::SetCameraDistance(bool isIncrease) {
    cameraOffset.z += isIncrease ? -OverviewStep : OverviewStep;
    if (isIncrease) ResetCameraView(false);
}
