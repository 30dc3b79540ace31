#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "engine/objects/Component.h"

class EditorPivot;
class ObjectTools;

/// Reads the fingers and the mouse over the map. What a finger does is settled where it goes down:
///
///     on a control     nothing
///     on the handle    it drags the picked-up object, while a second finger pans
///     anywhere else    it drops the object and pans, and with a second finger zooms
///
/// A finger that lifts at once has tapped.
class EditorGestures final : public Component {
public:
    EditorGestures(EditorPivot& pivot, ObjectTools& tools) : pivot(pivot), tools(tools) {}

private:
    struct Finger {
        int id = 0;
        Vector2 position;
        Vector2 lastPosition;  ///< In the frame before.

        Vector2 Movement() const { return position - lastPosition; }
    };

    void Update() override;

    void Follow(const Touch& touch);
    void Press(const Touch& touch);
    void MoveViewOrObject();
    void Pinch();
    void Lift(const Touch& touch);
    void ScrollInput();

    EditorPivot& pivot;
    ObjectTools& tools;
    std::optional<Finger> firstTouchInput;
    std::optional<Finger> secondTouchInput;
    /// From the first finger to the middle of the handle, while it holds that.
    std::optional<Vector2> handleOffset;
    bool wasPinching = false;  ///< The finger that is left over from a pinch does not tap.
};
