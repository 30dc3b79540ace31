#include "scene/editor/PalettePreviews.h"

#include "engine/objects/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "scene/editor/EditorArea.h"

namespace {

const Vector3 StudioPosition{0, -100, 0};
constexpr float PreviewDistance = 4;
constexpr float UnitsPerPixel = 0.01f;
constexpr float DegreesPerSecond = 45;
/// Towards the viewer, so that flat things show their tops.
constexpr float TiltDegrees = -18;
constexpr float ShareOfButton = 0.92f;
/// Transparent. Smoothed edges take on some of this colour, which keeps thin poles visible on the light buttons.
const Color Backdrop{0.08f, 0.14f, 0.25f, 0};
/// From one palette id to the next, so that flat things do not all show their edges at the same moment.
constexpr double HeadStartDegrees = 50;

/// The side of the square within which a box of that size stays as it turns.
float TurningSize(const Vector3& size) {
    const float across = std::hypot(size.x, size.z);
    const float tilt = std::abs(TiltDegrees) * Math::DegToRad;
    return std::max({across, size.y * std::cos(tilt) + across * std::sin(tilt), Math::NegligibleLength});
}

}  // namespace

void PalettePreviews::Awake() {
    SceneObject& studio = SceneObject::Create("Palette Camera");
    studio.SetPosition(StudioPosition);
    mapEditorCamera = studio.Add<Camera>();
    mapEditorCamera->orthographic = true;
    mapEditorCamera->cullingMask = LayerMask::Of(Layer::Ui3D);
    mapEditorCamera->backdrop = Camera::Backdrop::Color;
    mapEditorCamera->backdropColor = Backdrop;
    mapEditorCamera->shadowRadius = 0;
    FitCamera({1, 1});
}

void PalettePreviews::LateUpdate() {
    if (!picture.IsActiveAndEnabled()) return;
    picture.Rect().LayOutNow();  // The list may have scrolled in this frame.
    const UiRect area = picture.Rect().ScreenRect();
    FitCamera(area.Size());
    for (Preview& preview : previews) Show(preview, area);
}

void PalettePreviews::FitCamera(const Vector2& pixels) {
    const PixelSize size = glm::max(PixelSize(glm::round(pixels)), 1);
    std::shared_ptr<RenderTarget>& target = mapEditorCamera->target;
    if (target && target->Size() == size) return;
    target = std::make_shared<RenderTarget>(size, RenderTargetOptions{.multisampled = true});
    picture.texture = target->ColorTexture();
    mapEditorCamera->orthographicSize = static_cast<float>(size.y) * UnitsPerPixel / 2;
}

void PalettePreviews::Show(Preview& preview, const UiRect& area) {
    const UiRect button = preview.button->ScreenRect();
    const bool isInView = preview.button->Object().IsActiveInHierarchy() && !button.Intersection(area).IsEmpty();
    if (isInView && !preview.turntable) preview.turntable = CreateTurntable(*preview.object);
    if (preview.turntable) preview.turntable->SetActive(isInView);
    if (!isInView) return;

    const double turned = Time::Real() * DegreesPerSecond + preview.object->id * HeadStartDegrees;
    const auto angle = static_cast<float>(std::fmod(turned, 360));
    preview.turntable->SetLocalPosition({(button.Center() - area.Center()) * UnitsPerPixel, PreviewDistance});
    preview.turntable->SetLocalRotation(Math::Euler(TiltDegrees, 0, 0) * Math::Euler(0, angle, 0));
    preview.turntable->SetLocalScale(Vector3(button.Size().y * ShareOfButton * UnitsPerPixel));
}

SceneObject& PalettePreviews::CreateTurntable(const MapObject& object) {
    SceneObject& copy = SceneObject::Instantiate(object.recipe);
    const Bounds bounds = EditorArea::DrawnBounds(copy);
    const float scale = object.previewZoom / TurningSize(bounds.Size());

    SceneObject& turntable = mapEditorCamera->Object().CreateChild(object.name);
    copy.SetParent(&turntable, SceneObject::Keep::LocalPose);
    copy.SetLocalScale(Vector3(scale));
    copy.SetLocalPosition(-scale * bounds.Center());
    turntable.SetLayerRecursively(Layer::Ui3D);
    return turntable;
}
