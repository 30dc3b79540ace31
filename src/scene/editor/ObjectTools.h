#pragma once

#include <optional>

#include "scene/editor/EditorLayout.h"
#include "scene/map/MapLayout.h"

class Camera;
class PaletteColumn;

/// Places, picks up, moves, turns and deletes the objects of the map that is being edited. One object at a time is
/// picked up, and a handle marks the point by which it is held and about which it turns.
class ObjectTools final : public Component {
public:
    ObjectTools(Camera& camera, const MapContainers& containers, LevelData& map, PaletteColumn& palette,
                const ObjectToolsView& view);

    /// Raised when an object was not placed because its category is full.
    Event<> categoryFull;

    /// Picks up what was tapped, or on empty space places what is chosen in the palette.
    void ScreenClick(const Vector2& screenPoint);

    /// Nothing unless the point is on the handle.
    std::optional<Vector2> OffsetToHandle(const Vector2& screenPoint) const;
    /// Brings the handle to that point, and the object with it at its own depth.
    void DragObject(const Vector2& screenPoint);
    void DropObject() { selectedObject = nullptr; }

    void TrashSelected();
    void RotateClicked();
    /// Turns the object round. A bar swaps to the mirrored depth; anything else keeps its own.
    void MirrorClicked();

private:
    void Awake() override;
    void LateUpdate() override;

    SceneObject* FindNearbyBar(const Vector3& point) const;
    SceneObject* FindObjectUnder(const Vector2& screenPoint) const;
    SceneObject* FindBarFrameUnder(const Vector2& screenPoint) const;
    void PickUp(SceneObject& object, const Vector2& screenPoint);
    void HoldAt(const Vector2& screenPoint);
    void InstantiateObject(const Vector2& screenPoint);
    void Turn(const Vector3& axis, float degrees, float pivotDepth);
    Vector2 HandleOnScreen() const;
    std::string_view HintKey() const;

    Camera& camera;
    MapContainers containers;
    LevelData& map;
    PaletteColumn& palette;
    ObjectToolsView view;

    Ref<SceneObject> selectedObject;
    Vector3 selectedPositionDelta;  ///< From the point under the handle to the object's origin.
};
