/*
 * Keeps the list of enabled cameras and converts between screen pixels and world space. Both
 * conversions take the viewport's area in pixels, build a View for its size and measure offsets
 * from its middle.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/objects/Screen.h"
#include "engine/render/Graphics.h"

namespace {

std::vector<Camera*> enabledCameras;

Vector2 CornerOf(const Vector4& area) {
    return {area.x, area.y};
}

Vector2 SizeOf(const Vector4& area) {
    return {area.z, area.w};
}

}  // namespace

// With several tagged cameras, the one enabled first wins; with none, the result is null.
Camera* Camera::Main() {
    const auto main =
        std::ranges::find_if(enabledCameras, [](Camera* camera) { return camera->Object().tag == MainTag; });
    return main == enabledCameras.end() ? nullptr : *main;
}

// The span looks into the live list, so it must not be held while cameras are enabled or disabled.
std::span<Camera* const> Camera::All() {
    return enabledCameras;
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}

Vector4 Camera::ViewportInPixels() const {
    const Vector2 size = target ? Vector2(target->Size()) : Screen::Current().Size();
    // The viewport holds fractions: (0.5, 0, 0.5, 1) of 800 x 600 is (400, 0, 400, 600).
    return viewport * Vector4(size, size);
}

float Camera::Aspect() const {
    const Vector2 size = SizeOf(ViewportInPixels());
    return size.x / size.y;
}

View Camera::ViewFor(const Vector2& size) const {
    // World units if orthographic, otherwise the half height at distance 1: a field of view of 90
    // degrees gives 1.
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * Math::DegToRad / 2);
    return {Object().Position(),
            Object().Rotation(),
            {orthographic, halfHeight, size.x / size.y, nearPlane, farPlane},
            size.y};
}

Ray Camera::ScreenPointToRay(const Vector2& point) const {
    const Vector4 area = ViewportInPixels();
    const View view = ViewFor(SizeOf(area));
    const Vector2 offset = (point - CornerOf(area) - SizeOf(area) / 2.0f) * view.PixelSizeAt(nearPlane);
    const Vector3 toNearPlane = view.Rotation() * Vector3(offset, nearPlane);
    // The ray starts on the near plane. Orthographic rays are parallel; perspective ones spread
    // from the camera's position.
    return {view.Position() + toNearPlane, orthographic ? Object().Forward() : glm::normalize(toNearPlane)};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    const Vector4 area = ViewportInPixels();
    const View view = ViewFor(SizeOf(area));
    // The conjugate undoes a unit rotation, so local.z is the depth ahead of the camera, also
    // returned as Z.
    const Vector3 local = glm::conjugate(view.Rotation()) * (point - view.Position());
    const float pixelSize = view.PixelSizeAt(local.z);
    // A pixel size of zero would divide by zero; such a point is put in the middle.
    const Vector2 offset = pixelSize == 0 ? Vector2() : Vector2(local) / pixelSize;
    return {CornerOf(area) + SizeOf(area) / 2.0f + offset, local.z};
}

Bitmap Camera::RenderToBitmap(PixelSize size) {
    return Graphics::Current().Photograph(*this, size);
}
