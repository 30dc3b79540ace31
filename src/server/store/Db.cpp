/*
 * Runs SQL on one SQLite connection. Prepare finds or makes the statement for a text, clears its
 * last run and binds the values; Execute then runs it to the end, while Query hands it to a Rows
 * that steps through it. Running and stepping go through Guarded, which turns a write the disk
 * refused into DiskRefusedWrite.
 */
#include "server/store/Db.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace {

/// The administrator's commands write from another process.
constexpr int BusyTimeoutMs = 10'000;

/// SQLite says SQLITE_FULL for a full disk, and an error of writing or syncing where the file system fails a write.
bool IsRefusedWrite(const SQLite::Exception& error) {
    // The primary code for an input or output error covers failed reads too; only the extended one
    // singles out writes.
    switch (error.getExtendedErrorCode()) {
        case SQLITE_FULL:
        case SQLITE_IOERR_WRITE:
        case SQLITE_IOERR_FSYNC:
        case SQLITE_IOERR_DIR_FSYNC:
        case SQLITE_IOERR_TRUNCATE:
        case SQLITE_IOERR_SHMSIZE: return true;
        default: return error.getErrorCode() == SQLITE_FULL;
    }
}

/// What `work` gives, with a write that the disk refused told apart from every other failure.
template <class Work>
auto Guarded(Work work) {
    try {
        return work();
    } catch (const SQLite::Exception& error) {
        if (IsRefusedWrite(error)) throw DiskRefusedWrite(error.what());
        throw;
    }
}

void Bind(SQLite::Statement& statement, int index, auto number) {
    statement.bind(index, number);
}

void Bind(SQLite::Statement& statement, int index, const std::string* text) {
    statement.bind(index, *text);
}

void Bind(SQLite::Statement& statement, int index, const Bytes* blob) {
    statement.bind(index, blob->data(), static_cast<int>(blob->size()));
}

}  // namespace

Rows::~Rows() {
    // Ends a read that was left unfinished. The variant that does not throw is needed in a
    // destructor.
    statement.tryReset();
}

bool Rows::Next() {
    return Guarded([&] { return statement.executeStep(); });
}

int64_t Rows::Int64(int column) const {
    return statement.getColumn(column).getInt64();
}

double Rows::Real(int column) const {
    return statement.getColumn(column).getDouble();
}

std::string Rows::Text(int column) const {
    return statement.getColumn(column).getString();
}

Db::Db(const std::filesystem::path& file)
    : connection(std::make_unique<SQLite::Database>(
          file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX, BusyTimeoutMs)) {
    // SQLite leaves foreign keys off by default and sets them per connection; without this the
    // schema's cascades would not run.
    ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

// Defined here, where the SQLite types are complete. The statements are declared after the
// connection and so are destroyed before it.
Db::~Db() = default;

SQLite::Statement& Db::Prepare(Sql sql, Values values) {
    // Keyed by the address of the text, not its content, which holds because Sql takes only
    // literals.
    auto& statement = statements[sql.text];
    if (!statement) statement = std::make_unique<SQLite::Statement>(*connection, sql.text);
    // SQLite refuses to bind to a statement in mid-run. A reset keeps the old values, so a call
    // must give one for every placeholder.
    statement->tryReset();
    int index = 0;
    // Placeholders count from 1, hence the increment before use.
    for (const SqlValue& bound : values) std::visit([&](auto value) { Bind(*statement, ++index, value); }, bound.value);
    return *statement;
}

Rows Db::Query(Sql sql, Values values) {
    return Rows(Prepare(sql, values));
}

int Db::Execute(Sql sql, Values values) {
    return Guarded([&] { return Prepare(sql, values).exec(); });
}

void Db::ExecuteScript(Sql sql) {
    Guarded([&] { return connection->exec(sql.text); });
}

std::optional<std::string> Db::Text(Sql sql, Values values) {
    Rows rows = Query(sql, values);
    return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
}

int Db::Count(Sql sql, Values values) {
    Rows rows = Query(sql, values);
    return rows.Next() ? rows.Int(0) : 0;
}
