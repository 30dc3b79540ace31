#pragma once

#include "engine/objects/SceneObject.h"

class Camera;

/// What the camera follows while a map is edited. Panning moves it across the gymnast's plane, and zooming towards it.
class EditorPivot final : public Component {
public:
    static constexpr float MinZoomZ = -40;
    static constexpr float MaxZoomZ = 5;

    explicit EditorPivot(Camera& camera) : camera(camera) {}

    /// Shows that place with room for an apparatus around it.
    void LookAt(const Vector3& place);
    /// The gymnast's plane follows a finger that has moved by so many pixels.
    void Pan(const Vector2& fingerMovement);
    /// By that many units; positive is nearer.
    void Zoom(float distance);

private:
    void Awake() override;
    void Update() override;

    void MoveTo(const Vector3& position);
    float DistanceToPlane() const;

    Camera& camera;
};
