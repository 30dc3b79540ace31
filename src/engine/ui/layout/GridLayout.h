#pragma once

#include "engine/ui/RectTransform.h"

/// Equal cells in rows from the top left. As many columns as fit share the width.
struct GridMetrics {
    float minCellWidth = 0;  ///< 0 for a single column.
    float cellHeight = 0;
    float spacing = 0;
    Insets padding;

    int Columns(float width) const;
    float CellWidth(float width) const;
    float Height(int cellCount, float width) const;
    /// From the top left of the grid to the top left of a cell, y down.
    Vector2 CellOffset(int index, float width) const;

    /// Gives a child the place of the cell with that index in a grid of the given size.
    void Put(RectTransform& child, int index, int axis, const Vector2& gridSize) const;
};

/// Puts the active children into the cells of a grid.
class GridLayout final : public UiComponent {
public:
    explicit GridLayout(const GridMetrics& metrics) : metrics(metrics) {}

    GridMetrics metrics;

private:
    float Measure(int axis, Children children) override;
    void Arrange(int axis, Children children) override;
};
