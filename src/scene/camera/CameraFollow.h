#pragma once

#include "engine/objects/SceneObject.h"
#include "scene/camera/CameraView.h"

class Camera;

/// Places the main camera after each frame's movement: behind the gymnast, at the head, beside the pommel horse,
/// or over the map editor's pivot.
class CameraFollow : public Component {
public:
    void SetPlayerTransform(SceneObject& torso, SceneObject& head);
    /// The avatar's parts that are hidden in the first-person views.
    void SetHeadHatObjects(SceneObject* hat, SceneObject* head);
    /// What to follow while there is no gymnast.
    void SetCameraEditMode(SceneObject& followTransform) { editorTransform = followTransform; }
    /// The camera stands still while a replay is held.
    void SetIsInReplay(bool isReplay) { isInReplay = isReplay; }

    CameraView View() const { return cameraView; }
    float GetCameraFov() const { return fovMultiplier; }

    /// Turns by a drag and zooms by a change of distance, both in pixels, eases the field of view towards its
    /// factor and chooses the view. `touchCount` is the number of fingers that did it.
    void ChangeCameraSettings(const Vector2& directionDelta, float distanceDelta, float fovMulti,
                              CameraView newCameraView, int touchCount = 0);
    void ResetCameraView(bool isPommel);
    void SetPommelView();
    void RemovePommelView();
    /// Steps back for an overview of the map, or in again.
    void SetCameraDistance(bool isIncrease);

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void Turn(const Vector2& drag);
    void SetView(CameraView view);
    void ShowHead();
    Vector3 PommelSide() const;

    void SetCameraPositon(float deltaTime);
    void SetCameraPositionAndRotation(float distance, float deltaTime);
    void FollowOnPommel(float deltaTime);
    void LookFromHead();
    void LookFromHeadOnPommel();
    void TurnTowards(const Vector3& direction, float fraction);
    float GetCameraDistance(float maxDistance) const;

    Ref<Camera> mainCamera;
    Ref<SceneObject> playerTransform;
    Ref<SceneObject> headTransform;
    Ref<SceneObject> editorTransform;
    Ref<SceneObject> playerHat;
    Ref<SceneObject> playerHead;

    CameraView cameraView = CameraView::ThirdPerson;
    Vector3 cameraOffset{0, 0.6f, -7.6f};     ///< From the gymnast at the start. Its length is the distance kept.
    Vector3 cameraDirection = Axis::Forward;  ///< From the camera towards the gymnast.
    float distanceMultiplier = 1;             ///< 0 gives the first-person views.
    float fovMultiplier = 1;
    bool isPommelDetached = false;  ///< The player has turned the camera away from the side of the horse.
    bool isInReplay = false;
};
