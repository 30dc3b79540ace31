#include "server/store/Db.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace {

/// The administrator's commands write from another process.
constexpr int BusyTimeoutMs = 10'000;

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
    statement.tryReset();
}

bool Rows::Next() {
    return statement.executeStep();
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
    ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

Db::~Db() = default;

SQLite::Statement& Db::Prepare(Sql sql, Values values) {
    auto& statement = statements[sql.text];
    if (!statement) statement = std::make_unique<SQLite::Statement>(*connection, sql.text);
    statement->tryReset();
    int index = 0;
    for (const SqlValue& bound : values) std::visit([&](auto value) { Bind(*statement, ++index, value); }, bound.value);
    return *statement;
}

Rows Db::Query(Sql sql, Values values) {
    return Rows(Prepare(sql, values));
}

int Db::Execute(Sql sql, Values values) {
    return Prepare(sql, values).exec();
}

void Db::ExecuteScript(Sql sql) {
    connection->exec(sql.text);
}

std::optional<std::string> Db::Text(Sql sql, Values values) {
    Rows rows = Query(sql, values);
    return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
}

int Db::Count(Sql sql, Values values) {
    Rows rows = Query(sql, values);
    return rows.Next() ? rows.Int(0) : 0;
}
