#include "scene/editor/EditorPivot.h"

#include "engine/objects/Screen.h"
#include "scene/editor/EditorArea.h"

namespace {

/// To the right of the place, which then stands in the middle of what the palette leaves of the screen.
const Vector2 FirstViewOffset{2, 2.4f};
constexpr float FirstZoomZ = -3.5f;
/// Shadows reach as far as the view is wide, within what a shadow map can show sharply.
constexpr float SmallestShadowRadius = 9;
constexpr float LargestShadowRadius = 20;

}  // namespace

void EditorPivot::Awake() {
    camera.shadowFocus = Object().CreateChild("Shadow Focus");
}

void EditorPivot::Update() {
    camera.shadowFocus->SetPosition({Vector2(Object().Position()), 0});
    camera.shadowRadius = std::clamp(DistanceToPlane(), SmallestShadowRadius, LargestShadowRadius);
}

void EditorPivot::LookAt(const Vector3& place) {
    MoveTo({Vector2(place) + FirstViewOffset, FirstZoomZ});
}

void EditorPivot::Pan(const Vector2& fingerMovement) {
    const float moveSpeed = camera.ViewFor(Screen::Current().Size()).PixelSizeAt(1);
    MoveTo(Object().Position() - Vector3(moveSpeed * DistanceToPlane() * fingerMovement, 0));
}

void EditorPivot::Zoom(float distance) {
    MoveTo(Object().Position() + distance * Axis::Forward);
}

void EditorPivot::MoveTo(const Vector3& position) {
    Object().SetPosition(EditorArea::Clamp({position.x, position.y, std::clamp(position.z, MinZoomZ, MaxZoomZ)}));
}

float EditorPivot::DistanceToPlane() const {
    return std::abs(camera.Object().Position().z);
}
