#pragma once

#include <vector>

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/GridLayout.h"

/// Gives a `RecyclingList` its items.
class IRecyclingSource {
public:
    virtual ~IRecyclingSource() = default;

    virtual int ItemCount() const = 0;
    /// Fills a new, empty cell with its widgets.
    virtual void BuildCell(SceneObject& cell) = 0;
    virtual void BindCell(SceneObject& cell, int itemIndex) = 0;
    /// Called when the last item comes into view, and again after each reload that leaves it there.
    virtual void OnLastItemVisible() {}
};

/// The content of a vertical scroll view that shows any number of equally large items with only as many cells as
/// are in view. A cell that leaves the view is deactivated and then serves the next item that enters.
class RecyclingList final : public UiComponent {
public:
    RecyclingList(ScrollView& view, const GridMetrics& metrics) : view(view), metrics(metrics) {}

    /// The source must live as long as the list is active. The list starts at its top.
    void Initialize(IRecyclingSource& newSource);

    /// Reads the item count again and binds every shown cell again.
    void Reload();
    /// Reads the item count again and binds only the cells that it adds.
    void ReloadCount();

    void ScrollToTop() { view.SetOffset(0); }
    ScrollView& View() const { return view; }

private:
    struct Cell {
        RectTransform* rect;
        int itemIndex;  ///< `NoItem` while the cell is spare.
    };
    static constexpr int NoItem = -1;

    void LateUpdate() override;
    float Measure(int axis, Children) override;
    void Arrange(int axis, Children) override;

    /// From the first item in view to the one after the last.
    std::pair<int, int> VisibleRange() const;
    void Release(Cell& cell);
    void Show(int itemIndex);

    ScrollView& view;
    GridMetrics metrics;
    IRecyclingSource* source = nullptr;
    std::vector<Cell> cells;
    int itemCount = 0;
    bool endReported = false;
};
