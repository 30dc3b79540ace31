/*
 * Builds a masked box that holds a stacked content object and a thumb, and ties them together with
 * a `ScrollView`. `AddRecyclingList` can then exchange the content's stacking for a recycling
 * list.
 */
#include "engine/ui/widgets/Scrolling.h"

#include "engine/ui/widgets/Basics.h"

namespace {

constexpr float ThumbThickness = 8;
constexpr float ThumbGap = 4;

}  // namespace

Widget<ScrollView> AddScrollView(SceneObject& parent, Direction direction, const Insets& padding) {
    const bool isVertical = direction == Direction::Vertical;
    const auto box = AddBox(parent, "ScrollView").Masked();
    const auto content = (isVertical ? AddColumn(box) : AddRow(box)).Named("Content").Padding(padding);
    const auto thumb = AddImage(box, Theme::Current().outline, UiImage::FullyRound).Size(ThumbThickness);
    // The gap is measured inwards, to the left from the right edge or up from the bottom. The
    // thumb belongs to the box, so it does not move with the content.
    isVertical ? thumb.At(Anchor::Right, {-ThumbGap, 0}) : thumb.At(Anchor::Bottom, {0, ThumbGap});
    return Widget(box.Object().Add<ScrollView>(direction, content.Rect(), thumb.Rect()));
}

RecyclingList& AddRecyclingList(ScrollView& view, const GridMetrics& metrics) {
    // The stack has to go, or two layouts would place the same children. This expects the one from
    // `AddScrollView` to be there still, so call it once per view.
    view.Content().Get<StackLayout>()->Destroy();
    return view.Content().Add<RecyclingList>(view, metrics);
}
