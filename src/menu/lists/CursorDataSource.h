#pragma once

#include <optional>
#include <string>

#include "menu/lists/IListDataSource.h"
#include "menu/lists/SerialPageFetch.h"

/// The sort key and the id of the last item of a page.
template <class Key>
struct KeysetCursor {
    std::optional<Key> key;
    std::string id;
};

/// A source that the server pages: each request carries a cursor taken from the page before. A page that is not
/// exactly full, or that fails, is the last until the next reload.
template <class T, class Cursor>
class CursorDataSource : public IListDataSource<T> {
public:
    using typename IListDataSource<T>::Page;

    explicit CursorDataSource(size_t pageSize) : pageSize(pageSize) {}

    bool HasMoreData() const final { return hasMoreData; }
    bool IsLoading() const final { return fetch.IsLoading(); }
    bool HasFailed() const final { return hasFailed; }

    Task<Page> LoadInitialData() final {
        co_await fetch.WaitForPendingFetch();
        cursor = {};
        hasMoreData = true;
        Page page = co_await LoadMoreData();
        hasFailed = lastFetchFailed;
        co_return page;
    }

    Task<Page> LoadMoreData() final {
        if (IsLoading() || !hasMoreData) co_return Page();
        co_return co_await fetch.Run([this] { return FetchPageAsync(); });
    }

private:
    /// The first request has a default cursor.
    virtual Task<std::optional<Page>> Request(const Cursor& after) = 0;
    /// The page is not empty.
    virtual Cursor CursorAfter(const Page& page) const = 0;

    Task<Page> FetchPageAsync() {
        const std::optional<Page> answer = co_await Request(cursor);
        lastFetchFailed = !answer;
        const Page page = answer.value_or(Page());
        if (!page.empty()) cursor = CursorAfter(page);
        hasMoreData = page.size() == pageSize;
        co_return page;
    }

    size_t pageSize;
    SerialPageFetch<T> fetch;
    Cursor cursor{};
    bool hasMoreData = true;
    bool lastFetchFailed = false;
    bool hasFailed = false;
};
