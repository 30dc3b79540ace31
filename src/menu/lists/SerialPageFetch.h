#pragma once

#include <functional>
#include <vector>

#include "core/tasks/Task.h"

/// Keeps track of a source's page fetch, so that a reload can wait for it instead of mixing its page in.
template <class T>
class SerialPageFetch {
public:
    using PageTask = Task<std::vector<T>>;

    bool IsLoading() const { return pendingFetch.IsRunning(); }

    PageTask Run(const std::function<PageTask()>& fetchPage) { return pendingFetch = fetchPage(); }

    /// Also waits for a fetch that begins meanwhile. A failure is left to whoever awaits that fetch.
    Task<> WaitForPendingFetch() {
        while (IsLoading()) {
            try {
                co_await PageTask(pendingFetch);
            } catch (const std::exception&) {
            }
        }
    }

private:
    PageTask pendingFetch;
};
