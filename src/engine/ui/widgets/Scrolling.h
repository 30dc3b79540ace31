#pragma once

#include "engine/ui/controls/RecyclingList.h"
#include "engine/ui/widgets/Widget.h"

/// Children go into its `Content()`, which is a column, or a row for a horizontal view. The view fits that content
/// unless it is given a size, `Flex` or a `MaxSize`.
Widget<ScrollView> AddScrollView(SceneObject& parent, Direction direction = Direction::Vertical,
                                 const Insets& padding = {});

/// Makes the content of a vertical scroll view a recycling list.
RecyclingList& AddRecyclingList(ScrollView& view, const GridMetrics& metrics);
