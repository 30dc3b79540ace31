/*
 * Shows a long list with a few reused cells. LateUpdate works out which items are in view,
 * releases the cells outside that range and then shows the missing items, taking spare cells
 * before it builds new ones. Measure reports the height of all items, and Arrange places just the
 * cells in use. A source must be set before there is anything to show.
 */
#include "engine/ui/controls/RecyclingList.h"

#include <algorithm>

void RecyclingList::Initialize(IRecyclingSource& newSource) {
    source = &newSource;
    ScrollToTop();
    Reload();
}

void RecyclingList::Reload() {
    ReloadCount();
    // Loops over a copy, so a BindCell that leads to a change of `cells` cannot invalidate the
    // loop.
    for (const Cell& cell : std::vector(cells)) {
        if (cell.itemIndex != NoItem) source->BindCell(cell.rect->Object(), cell.itemIndex);
    }
}

void RecyclingList::ReloadCount() {
    itemCount = source ? source->ItemCount() : 0;
    endReported = false;
    for (Cell& cell : cells) {
        // Spare cells hold -1, which is below every count, so they are passed over.
        if (cell.itemIndex >= itemCount) Release(cell);
    }
}

void RecyclingList::LateUpdate() {
    if (itemCount == 0) return;
    // An empty view has no size to compute a range from.
    if (view.Rect().LocalRect().IsEmpty()) Rect().LayOutNow();

    const auto [first, end] = VisibleRange();
    // Releasing comes before showing, so the cells that just left can serve the items that enter.
    for (Cell& cell : cells) {
        if (cell.itemIndex < first || cell.itemIndex >= end) Release(cell);
    }
    for (int index = first; index < std::min(end, itemCount); ++index) {
        if (std::ranges::find(cells, index, &Cell::itemIndex) == cells.end()) Show(index);
    }
    // Reports only on the change from not in view to in view; ReloadCount clears the flag, so the
    // next check may report again.
    const bool wasReported = std::exchange(endReported, end == itemCount);
    if (endReported && !wasReported) source->OnLastItemVisible();
}

std::pair<int, int> RecyclingList::VisibleRange() const {
    const Vector2 size = view.Rect().Size();
    // The view learns only in the next layout that the list has become shorter.
    const float lastOffset = std::max(metrics.Height(itemCount, size.x) - size.y, 0.0f);
    const float top = std::clamp(view.Offset(), 0.0f, lastOffset) - metrics.padding.max.y;
    const auto itemsAbove = [&](float rows) {
        return std::clamp(static_cast<int>(rows) * metrics.Columns(size.x), 0, itemCount);
    };
    const float pitch = metrics.cellHeight + metrics.spacing;
    // With a pitch of 110, a top of 230 and a view 300 high, rows floor(2.09) = 2 up to ceil(4.82)
    // = 5 show. With 3 columns that is items 6 to 14, and the end is 15.
    return {itemsAbove(std::floor(top / pitch)), itemsAbove(std::ceil((top + size.y) / pitch))};
}

void RecyclingList::Release(Cell& cell) {
    cell.itemIndex = NoItem;
    cell.rect->Object().SetActive(false);
}

void RecyclingList::Show(int itemIndex) {
    auto cell = std::ranges::find(cells, NoItem, &Cell::itemIndex);
    if (cell == cells.end()) {
        SceneObject& object = Object().CreateChild("Cell");
        object.SetActive(false);
        cell = cells.insert(cells.end(), {&object.Add<RectTransform>(), NoItem});
        source->BuildCell(object);
    }
    cell->itemIndex = itemIndex;
    cell->rect->Object().SetActive(true);
    source->BindCell(cell->rect->Object(), itemIndex);
}

float RecyclingList::Measure(int axis, Children) {
    // The height depends on the width through the number of columns, so the width has to be
    // settled first.
    return axis == 0 ? 0 : metrics.Height(itemCount, Rect().Size().x);
}

void RecyclingList::Arrange(int axis, Children) {
    for (const Cell& cell : cells) {
        if (cell.itemIndex != NoItem) metrics.Put(*cell.rect, cell.itemIndex, axis, Rect().Size());
    }
}
