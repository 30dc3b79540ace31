#include "engine/ui/layout/GridLayout.h"

int GridMetrics::Columns(float width) const {
    if (minCellWidth <= 0) return 1;
    return std::max(static_cast<int>((width - padding.Total().x + spacing) / (minCellWidth + spacing)), 1);
}

float GridMetrics::CellWidth(float width) const {
    return std::max((width - padding.Total().x + spacing) / static_cast<float>(Columns(width)) - spacing, 0.0f);
}

float GridMetrics::Height(int cellCount, float width) const {
    return cellCount == 0 ? 0 : CellOffset(cellCount - 1, width).y + cellHeight + padding.min.y;
}

Vector2 GridMetrics::CellOffset(int index, float width) const {
    const int columns = Columns(width);
    const Vector2 cell(index % columns, index / columns);
    return Vector2(padding.min.x, padding.max.y) + cell * (Vector2(CellWidth(width), cellHeight) + spacing);
}

void GridMetrics::Put(RectTransform& child, int index, int axis, const Vector2& gridSize) const {
    const Vector2 offset = CellOffset(index, gridSize.x);
    if (axis == 0) {
        child.Assign(axis, offset.x, CellWidth(gridSize.x));
    } else {
        child.Assign(axis, gridSize.y - offset.y - cellHeight, cellHeight);
    }
}

float GridLayout::Measure(int axis, Children children) {
    if (axis == 0) return metrics.minCellWidth + metrics.padding.Total().x;
    return metrics.Height(static_cast<int>(children.size()), Rect().Size().x);
}

void GridLayout::Arrange(int axis, Children children) {
    int index = 0;
    for (RectTransform* child : children) metrics.Put(*child, index++, axis, Rect().Size());
}
