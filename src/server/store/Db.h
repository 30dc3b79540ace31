#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>

#include "core/Bytes.h"
#include "core/UtcTime.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

/// The disk refused a write: it is full, or failed to write. The transaction changed nothing, and the next one may
/// succeed once there is room again.
struct DiskRefusedWrite : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value for one of a statement's placeholders. Times are stored as Unix microseconds.
struct SqlValue {
    SqlValue(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    SqlValue(Enum number) : value(static_cast<int64_t>(number)) {}
    SqlValue(double number) : value(number) {}
    SqlValue(UtcTime time) : value(time.time_since_epoch().count()) {}
    SqlValue(const std::string& text) : value(&text) {}
    SqlValue(const Bytes& blob) : value(&blob) {}

    std::variant<int64_t, double, const std::string*, const Bytes*> value;
};

/// The text of a statement. Only a literal makes one, so no input can become SQL.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

/// The result of a query, read row by row: `while (rows.Next()) rows.Text(0)`.
class Rows {
public:
    explicit Rows(SQLite::Statement& statement) : statement(statement) {}
    ~Rows();
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    bool Next();

    int Int(int column) const { return static_cast<int>(Int64(column)); }
    int64_t Int64(int column) const;
    double Real(int column) const;
    UtcTime Time(int column) const { return UtcTime(UtcTime::duration(Int64(column))); }
    /// A text or a blob; empty for null.
    std::string Text(int column) const;

    /// What `read` makes of each row.
    template <class Read>
    auto Collect(Read read) {
        std::vector<std::invoke_result_t<Read, const Rows&>> items;
        while (Next()) items.push_back(read(*this));
        return items;
    }

private:
    SQLite::Statement& statement;
};

/// One connection to the database, for one thread at a time. Failures throw, a refused write as `DiskRefusedWrite`.
class Db {
public:
    using Values = std::initializer_list<SqlValue>;

    explicit Db(const std::filesystem::path& file);
    ~Db();

    /// Statements are prepared once and kept, so a query may not run again while its rows are being read.
    Rows Query(Sql sql, Values values = {});
    /// The number of rows changed.
    int Execute(Sql sql, Values values = {});
    void ExecuteScript(Sql sql);

    bool Exists(Sql sql, Values values) { return Query(sql, values).Next(); }
    /// The first column of the first row.
    std::optional<std::string> Text(Sql sql, Values values);
    int Count(Sql sql, Values values = {});

private:
    SQLite::Statement& Prepare(Sql sql, Values values);

    std::unique_ptr<SQLite::Database> connection;
    std::unordered_map<const char*, std::unique_ptr<SQLite::Statement>> statements;
};
