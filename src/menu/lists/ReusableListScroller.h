#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "backend/feedback/LoadingOverlay.h"
#include "engine/ui/controls/RecyclingList.h"
#include "menu/lists/IListDataSource.h"
#include "menu/lists/ListReloadGate.h"

/// The widgets of a list.
struct ListView {
    RecyclingList* list = nullptr;
    Template cellTemplate;              ///< Fills an empty cell, and adds the cell's component to it.
    SceneObject* emptyState = nullptr;  ///< Shown once a load has left the list empty.
    /// Shown in its place when the server did not answer, when the list has one.
    SceneObject* unreachableState = nullptr;
};

/// Feeds a recycling list from a paged source: the first page through a reload gate, and a further one whenever the
/// last item comes into view. A list that is hidden when it gets its source loads when it is first shown.
template <class TData, class TCell>
class ReusableListScroller : public Component, private IRecyclingSource {
public:
    using Source = std::shared_ptr<IListDataSource<TData>>;

    explicit ReusableListScroller(ListView view) : view(std::move(view)) {}

    bool HasSource() const { return dataSource != nullptr; }
    const std::vector<TData>& Items() const { return dataList; }

    void ScrollToTopAfterNextLoad() { scrollToTopAfterLoad = true; }

    /// The source is not asked, so the removal lasts until the next reload.
    template <class Predicate>
    void RemoveItems(Predicate matches) {
        if (std::erase_if(dataList, matches) > 0) ReloadVisibleCells();
    }

protected:
    void Initialize(Source source) {
        dataSource = std::move(source);
        if (Object().IsActiveInHierarchy()) BindAndLoad();
    }

    /// Does nothing when the last load ended less than the interval ago.
    void ReloadFromSource(float minIntervalSeconds) {
        if (isBound) {
            RequestInitialLoad(!isScrollRectInitialized, minIntervalSeconds);
        } else if (dataSource && Object().IsActiveInHierarchy()) {
            BindAndLoad();
        }
    }

    void ReloadVisibleCells() {
        if (!isScrollRectInitialized) return;
        view.list->Reload();
        ShowEmptyState();
    }

private:
    virtual void ConfigureCell(TCell& cell, const TData& data) = 0;

    void OnEnable() override {
        if (dataSource && !isBound) BindAndLoad();
    }

    int ItemCount() const final { return static_cast<int>(dataList.size()); }
    void BuildCell(SceneObject& cell) final { view.cellTemplate(cell); }
    void BindCell(SceneObject& cell, int itemIndex) final { ConfigureCell(*cell.Get<TCell>(), dataList[itemIndex]); }
    void OnLastItemVisible() final { LoadMore(); }

    void BindAndLoad() {
        isBound = true;
        RequestInitialLoad(true, 0);
    }

    Task<> RequestInitialLoad(bool initializeScrollRect, float minIntervalSeconds) {
        for (bool isDue = reloadGate.TryBegin(minIntervalSeconds); isDue && Exists();) {
            try {
                co_await LoadInitialAsync(initializeScrollRect);
            } catch (...) {
                Log::Unhandled(std::current_exception());
            }
            isDue = reloadGate.CompleteAndBeginPendingReload();
            initializeScrollRect = !isScrollRectInitialized;
        }
    }

    Task<> LoadInitialAsync(bool initializeScrollRect) {
        const LoadingHandle loading = LoadingOverlay::Scope(LoadingMode::Soft);
        dataList = co_await dataSource->LoadInitialData();
        if (!Exists()) co_return;

        const bool scrollToTop = std::exchange(scrollToTopAfterLoad, false);
        isScrollRectInitialized = true;
        initializeScrollRect ? view.list->Initialize(*this) : view.list->Reload();
        if (scrollToTop) view.list->ScrollToTop();
        ShowEmptyState();
    }

    Task<> LoadMore() {
        if (dataSource->IsLoading() || !dataSource->HasMoreData()) co_return;
        const LoadingHandle loading = LoadingOverlay::Scope(LoadingMode::Soft);
        const std::vector<TData> page = co_await dataSource->LoadMoreData();
        if (!Exists() || page.empty()) co_return;
        std::ranges::copy(page, std::back_inserter(dataList));
        view.list->ReloadCount();
    }

    void ShowEmptyState() const {
        const bool isUnreachable = view.unreachableState && dataSource->HasFailed();
        if (view.emptyState) view.emptyState->SetActive(dataList.empty() && !isUnreachable);
        if (view.unreachableState) view.unreachableState->SetActive(dataList.empty() && isUnreachable);
    }

    ListView view;
    Source dataSource;
    std::vector<TData> dataList;
    ListReloadGate reloadGate;
    bool isBound = false;
    bool isScrollRectInitialized = false;
    bool scrollToTopAfterLoad = false;
};

/// A list whose cells take their item together with a context, through which they reach the screen.
template <class TData, class TCell, class TContext>
class ContextListScroller final : public ReusableListScroller<TData, TCell> {
    using Base = ReusableListScroller<TData, TCell>;

public:
    using Base::Base;

    /// The context must last as long as the list's object.
    void Initialize(typename Base::Source source, TContext& context) {
        cellContext = &context;
        Base::Initialize(std::move(source));
    }

    void Refresh(float minIntervalSeconds = 0) { this->ReloadFromSource(minIntervalSeconds); }
    /// Binds the shown cells again and fetches nothing.
    void RefreshVisible() { this->ReloadVisibleCells(); }

private:
    void ConfigureCell(TCell& cell, const TData& data) override { cell.ConfigureCell(data, *cellContext); }

    TContext* cellContext = nullptr;
};
