#pragma once

#include <functional>
#include <mutex>

#include "server/store/Db.h"

/// All that the server keeps, in one SQLite file in its data folder. Any thread may run a transaction: readers run
/// side by side and writers in turn. One that throws changes nothing, and one that returns is on the disk; one that
/// the disk refuses throws `DiskRefusedWrite`.
class Database {
public:
    static constexpr const char* FileName = "server.db";

    /// Creates the tables at the first start.
    explicit Database(const std::filesystem::path& folder);

    using Work = std::function<void(Db&)>;
    void Read(const Work& work) { Run("BEGIN", work); }
    void Write(const Work& work);

private:
    void Run(Sql begin, const Work& work);
    std::unique_ptr<Db> Borrow();
    void ReturnIdle(std::unique_ptr<Db> db);

    std::filesystem::path file;
    std::mutex writerMutex;
    std::mutex idleMutex;
    std::vector<std::unique_ptr<Db>> idle;
};
