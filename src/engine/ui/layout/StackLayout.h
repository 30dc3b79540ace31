#pragma once

#include "engine/ui/RectTransform.h"

enum class Direction { Horizontal = 0, Vertical = 1 };

/// Where children go in the room they have. `Start` is the left or the top.
enum class Align { Start, Center, End, Stretch };

/// Lines the active children up in a row or a column. Each gets the size it asks for; those with `flex` share what is
/// left. When a row is too narrow, children without a fixed size give way in proportion.
class StackLayout final : public UiComponent {
public:
    StackLayout(Direction direction, float spacing, Align across)
        : direction(direction), spacing(spacing), across(across) {}

    Direction direction;
    float spacing;
    Align across;  ///< `Stretch` leaves fixed sizes alone and centers them.
    Align along = Align::Start;
    Insets padding;
    /// A row whose children take room in proportion to their x scale, so that the row closes up behind a child that
    /// shrinks away and opens for one that grows in; a child grown past 1 takes no more. Each is scaled around its
    /// pivot within its room.
    bool followsChildScale = false;
    /// Children with `flex` first get the length they ask for and share only what is left, so that none is squeezed
    /// below its content; meant for a row that scrolls when they need more than its room.
    bool flexGrowsFromContent = false;

private:
    float Measure(int axis, Children children) override;
    void Arrange(int axis, Children children) override;

    bool RunsAlong(int axis) const { return axis == static_cast<int>(direction); }
    /// The share of its length that a child takes along the axis: 1, or its scale in a row that follows it.
    float RoomShare(const RectTransform& child, int axis) const;
    float Gaps(Children children) const;
    /// What a child with flex takes before the sharing.
    float FlexBase(const RectTransform& child, int axis) const;
    void ArrangeAlong(int axis, Children children, float room) const;
    void ArrangeAcross(int axis, Children children, float room) const;
    /// The offset counts from the left or from the top, inside the padding.
    void Put(RectTransform& child, int axis, float offset, float length) const;
};
