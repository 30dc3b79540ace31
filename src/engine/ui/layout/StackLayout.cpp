/*
 * Places children in a row or column, one axis at a time. `Measure` adds up lengths along the
 * direction and takes the largest across it; `Arrange` splits the room the rectangle really has,
 * by `ArrangeAlong` or `ArrangeAcross`. `RoomShare` and `Gaps` serve both passes, so a row that
 * follows child scale asks for the same shares that it later hands out. Both ways of arranging end
 * in `Put`, which turns offsets from the left or top into positions.
 */
#include "engine/ui/layout/StackLayout.h"

namespace {

// `Stretch` falls in with `Center` at 0.5, which is what centers a child that does not fill the
// room across the stack.
float ShareBefore(Align align) {
    if (align == Align::Start) return 0;
    return align == Align::End ? 1 : 0.5f;
}

/// What the children of a line ask for, by how they may be changed.
struct Demand {
    float fixed = 0;
    float yielding = 0;
    float flex = 0;

    // A flex child counts as fixed with its base length, even without a fixed size, so it never
    // takes part in the yielding.
    template <class FlexBase>
    Demand(int axis, std::span<RectTransform* const> children, FlexBase flexBase) {
        for (const RectTransform* child : children) {
            flex += child->flex;
            if (child->flex > 0) {
                fixed += flexBase(*child);
            } else {
                (child->HasFixedSize(axis) ? fixed : yielding) += child->Preferred(axis);
            }
        }
    }
};

}  // namespace

float StackLayout::Measure(int axis, Children children) {
    float content = RunsAlong(axis) ? Gaps(children) : 0;
    for (const RectTransform* child : children) {
        content = RunsAlong(axis) ? content + child->Preferred(axis) * RoomShare(*child, axis)
                                  : std::max(content, child->Preferred(axis));
    }
    return content + padding.Total()[axis];
}

void StackLayout::Arrange(int axis, Children children) {
    // Taking off the gaps can still make the room negative; `ArrangeAlong` clamps both results
    // that it derives from it.
    const float room = std::max(Rect().Size()[axis] - padding.Total()[axis], 0.0f);
    RunsAlong(axis) ? ArrangeAlong(axis, children, room - Gaps(children)) : ArrangeAcross(axis, children, room);
}

float StackLayout::RoomShare(const RectTransform& child, int axis) const {
    if (!followsChildScale || axis != 0) return 1;
    return std::clamp(child.Object().LocalScale().x, 0.0f, 1.0f);
}

float StackLayout::FlexBase(const RectTransform& child, int axis) const {
    return flexGrowsFromContent ? std::max(child.minSize[axis], child.Preferred(axis)) : child.minSize[axis];
}

float StackLayout::Gaps(Children children) const {
    return children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
}

void StackLayout::ArrangeAlong(int axis, Children children, float room) const {
    const Demand demand(axis, children, [&](const RectTransform& child) { return FlexBase(child, axis); });
    // Only rows squeeze; a column keeps its lengths and overflows. With room 300, fixed 100 and
    // yielding 400, the factor is 0.5.
    const float yield = axis == 0 && demand.yielding > 0 ? Math::Clamp01((room - demand.fixed) / demand.yielding) : 1;
    const float spare = std::max(room - demand.fixed - demand.yielding, 0.0f);

    // Flex children use up the spare length, so `along` matters only when there are none.
    float offset = demand.flex > 0 ? 0 : spare * ShareBefore(along);
    for (RectTransform* child : children) {
        float length = child->Preferred(axis) * (child->HasFixedSize(axis) ? 1 : yield);
        if (child->flex > 0) length = FlexBase(*child, axis) + spare * child->flex / demand.flex;
        // With length 100, pivot 0.5 and share 0.6, the child is put 20 before the offset, and the
        // next one follows after 60 plus the spacing.
        const float share = RoomShare(*child, axis);
        // The child keeps its length and is drawn scaled around its pivot, so its drawn edge starts at the offset.
        Put(*child, axis, offset - child->pivot[axis] * length * (1 - share), length);
        offset += length * share + spacing;
    }
}

void StackLayout::ArrangeAcross(int axis, Children children, float room) const {
    for (RectTransform* child : children) {
        float length = child->Preferred(axis);
        if (!child->HasFixedSize(axis)) length = across == Align::Stretch ? room : std::min(length, room);
        // The cap comes after stretching, so a capped child is placed by `across` in the room it
        // leaves. A maximum of 0 means no cap.
        if (child->maxSize[axis] > 0) length = std::min(length, child->maxSize[axis]);
        Put(*child, axis, (room - length) * ShareBefore(across), length);
    }
}

void StackLayout::Put(RectTransform& child, int axis, float offset, float length) const {
    // Vertical positions count up from the bottom: with height 200, top padding 10, offset 0 and
    // length 50, the start is 140.
    const float start = axis == 0 ? padding.min.x + offset : Rect().Size().y - padding.max.y - offset - length;
    child.Assign(axis, start, length);
}
