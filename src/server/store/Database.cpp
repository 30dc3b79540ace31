#include "server/store/Database.h"

#include "core/Files.h"
#include "core/Log.h"
#include "server/store/Schema.h"

Database::Database(const std::filesystem::path& folder) : file(folder / FileName) {
    // SQLite gives its journals the access of this file.
    if (!std::filesystem::exists(file)) Files::Write(file, "", Files::Access::OwnerOnly);
    Write([](Db& db) { db.ExecuteScript(Schema); });
}

void Database::Write(const Work& work) {
    const std::lock_guard turn(writerMutex);
    Run("BEGIN IMMEDIATE", work);
}

std::unique_ptr<Db> Database::Borrow() {
    const std::lock_guard lock(idleMutex);
    if (idle.empty()) return std::make_unique<Db>(file);
    auto db = std::move(idle.back());
    idle.pop_back();
    return db;
}

void Database::Run(Sql begin, const Work& work) {
    auto db = Borrow();
    db->Execute(begin);
    try {
        work(*db);
        db->Execute("COMMIT");
    } catch (...) {
        // A full disk may have rolled the transaction back already. A connection on which the roll-back fails is
        // closed, which rolls back too; the caller learns of the first failure.
        try {
            db->Execute("ROLLBACK");
        } catch (const std::exception&) {
            db.reset();
        }
        if (db) ReturnIdle(std::move(db));
        throw;
    }
    ReturnIdle(std::move(db));
}

void Database::ReturnIdle(std::unique_ptr<Db> db) {
    const std::lock_guard lock(idleMutex);
    idle.push_back(std::move(db));
}
