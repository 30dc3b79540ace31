#include "scene/editor/ObjectTools.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "gymnast/Tags.h"
#include "scene/editor/EditorArea.h"
#include "scene/editor/PaletteColumn.h"
#include "scene/level/LevelDataLimits.h"

using EditorArea::PointAtDepth;

namespace {

/// A bar is too thin to hit, so a tap this near to one counts.
constexpr float BarReach = 1;
constexpr size_t MostCollidersNearATap = 30;
constexpr LayerMask MapLayers = ~LayerMask::Of(Layer::IgnoreRaycast, Layer::Ui3D, Layer::Ui);
constexpr float RotationStep = -45;
constexpr std::string_view GroundTag = "Ground";

/// How far along the ray it enters the box, by the slab method; nothing when it passes by.
std::optional<float> EntryDistance(const Ray& ray, const Bounds& box) {
    if (box.IsEmpty()) return std::nullopt;
    float entry = 0;
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        if (std::abs(direction) < Math::NegligibleLength) {
            if (origin < box.min[axis] || origin > box.max[axis]) return std::nullopt;
            continue;
        }
        const float near = (box.min[axis] - origin) / direction;
        const float far = (box.max[axis] - origin) / direction;
        entry = std::max(entry, std::min(near, far));
        exit = std::min(exit, std::max(near, far));
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

}  // namespace

ObjectTools::ObjectTools(Camera& camera, const MapContainers& containers, LevelData& map, PaletteColumn& palette,
                         const ObjectToolsView& view)
    : camera(camera), containers(containers), map(map), palette(palette), view(view) {}

void ObjectTools::Awake() {
    view.rotate->clicked.Subscribe(*this, [this] { RotateClicked(); });
    view.mirror->clicked.Subscribe(*this, [this] { MirrorClicked(); });
    view.trashButton->clicked.Subscribe(*this, [this] { TrashSelected(); });
    palette.chosen.Subscribe(*this, [this] { DropObject(); });
}

/// After the camera has moved, so that the handle does not trail its object.
void ObjectTools::LateUpdate() {
    const bool isPickUp = selectedObject != nullptr;
    view.buttons->SetActive(isPickUp);
    view.selectedButtonRect->Object().SetActive(isPickUp);
    if (isPickUp) view.selectedButtonRect->SetScreenPosition(HandleOnScreen());
    view.hint->SetKey(HintKey());
}

/// A player with a mouse clicks where one with a touch screen taps; both drag.
std::string_view ObjectTools::HintKey() const {
    if (selectedObject) return "editor.hint_move";
    if (Input::UsesTouchScreen()) return palette.Choice() ? "editor.hint_place" : "editor.hint_choose";
    return palette.Choice() ? "editor.hint_place_mouse" : "editor.hint_choose_mouse";
}

void ObjectTools::ScreenClick(const Vector2& screenPoint) {
    SceneObject* tapped = FindNearbyBar(EditorArea::Clamp(PointAtDepth(camera, screenPoint, 0)));
    if (!tapped) tapped = FindObjectUnder(screenPoint);
    if (!tapped && !palette.Choice()) tapped = FindBarFrameUnder(screenPoint);
    if (tapped) {
        PickUp(*tapped, screenPoint);
    } else {
        DropObject();
        InstantiateObject(screenPoint);
    }
    palette.ClearChoice();
}

/// The one that is picked up is passed over, so that another tap reaches a bar beside it.
SceneObject* ObjectTools::FindNearbyBar(const Vector3& point) const {
    std::array<Collider*, MostCollidersNearATap> buffer;
    for (const Collider* collider : Physics::OverlapSphere(point, BarReach, MapLayers, buffer)) {
        if (collider->Object().tag != Tags::Bar) continue;
        SceneObject* placed = MapLayout::FindPlacedObject(collider->Object(), containers);
        if (placed && placed != selectedObject.Get()) return placed;
    }
    return nullptr;
}

SceneObject* ObjectTools::FindObjectUnder(const Vector2& screenPoint) const {
    const auto hit = Physics::Raycast(camera.ScreenPointToRay(screenPoint), camera.farPlane, MapLayers);
    if (!hit || hit->collider->Object().tag == GroundTag) return nullptr;
    return MapLayout::FindPlacedObject(hit->collider->Object(), containers);
}

/// Only the bar itself collides, but a player taps the uprights too. While nothing is chosen a tap cannot mean to
/// place, so one anywhere on an apparatus picks it up. The nearest one wins; the one already held is passed over, so
/// that a tap beside it lets it go.
SceneObject* ObjectTools::FindBarFrameUnder(const Vector2& screenPoint) const {
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    SceneObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (SceneObject* bar : containers.bars.Children()) {
        if (bar == selectedObject.Get()) continue;
        const std::optional<float> distance = EntryDistance(ray, EditorArea::DrawnBounds(*bar));
        if (distance && *distance < nearestDistance) std::tie(nearest, nearestDistance) = std::tuple(bar, *distance);
    }
    return nearest;
}

void ObjectTools::PickUp(SceneObject& object, const Vector2& screenPoint) {
    selectedObject = object;
    HoldAt(screenPoint);
    MapLayout::MakeStartingObject(object, containers.bars, map);
}

void ObjectTools::HoldAt(const Vector2& screenPoint) {
    const Vector3 origin = selectedObject->Position();
    selectedPositionDelta = origin - PointAtDepth(camera, screenPoint, origin.z);
}

void ObjectTools::InstantiateObject(const Vector2& screenPoint) {
    const std::optional<PaletteChoice> choice = palette.Choice();
    if (!choice) return;
    SceneObject& container = containers.Of(choice->category);
    if (container.ChildCount() >= LevelDataLimits::MaxTransformsPerCategory) return categoryFull.Raise();
    const Vector3 place = EditorArea::Clamp(PointAtDepth(camera, screenPoint, choice->object->depth));
    MapLayout::MakeStartingObject(MapLayout::Place(*choice->object, container, place), containers.bars, map);
}

Vector2 ObjectTools::HandleOnScreen() const {
    return camera.WorldToScreenPoint(selectedObject->Position() - selectedPositionDelta);
}

std::optional<Vector2> ObjectTools::OffsetToHandle(const Vector2& screenPoint) const {
    if (!selectedObject) return std::nullopt;
    const Vector2 offset = HandleOnScreen() - screenPoint;
    const float radius = view.selectedButtonRect->ScreenRect().Size().x / 2;
    return glm::length(offset) <= radius ? std::optional(offset) : std::nullopt;
}

void ObjectTools::DragObject(const Vector2& screenPoint) {
    if (!selectedObject) return;
    const Vector3 held = PointAtDepth(camera, screenPoint, selectedObject->Position().z);
    selectedObject->SetPosition(EditorArea::Clamp(held + selectedPositionDelta));
}

void ObjectTools::TrashSelected() {
    if (selectedObject) selectedObject->Destroy();
}

void ObjectTools::RotateClicked() {
    if (selectedObject) Turn(Axis::Forward, RotationStep, selectedObject->Position().z);
}

void ObjectTools::MirrorClicked() {
    if (!selectedObject) return;
    const bool isBar = selectedObject->Parent() == &containers.bars;
    Turn(Axis::Up, 180, isBar ? 0 : selectedObject->Position().z);
}

void ObjectTools::Turn(const Vector3& axis, float degrees, float pivotDepth) {
    const Vector2 handle = HandleOnScreen();
    selectedObject->RotateAround(PointAtDepth(camera, handle, pivotDepth), axis, degrees);
    HoldAt(handle);
}
