#pragma once

#include <memory>
#include <vector>

#include "core/tasks/Task.h"

/// A paged source of a list's items. Sources are made with `std::make_shared`, so that a load keeps its source alive
/// when the list goes first.
template <class T>
class IListDataSource : public std::enable_shared_from_this<IListDataSource<T>> {
public:
    using Page = std::vector<T>;

    virtual ~IListDataSource() = default;

    virtual bool HasMoreData() const { return false; }
    /// A page is being fetched.
    virtual bool IsLoading() const { return false; }
    /// The last first page got no answer, so an empty list says nothing about what there is.
    virtual bool HasFailed() const { return false; }

    /// Starts over and gives the first page.
    virtual Task<Page> LoadInitialData() = 0;
    /// The next page, which is empty when there is none.
    virtual Task<Page> LoadMoreData() { co_return Page(); }
};
