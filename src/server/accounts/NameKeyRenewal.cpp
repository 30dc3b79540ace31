/*
 * Recomputes the key of each stored name and updates the rows whose key differs, all inside a
 * single `Write`. Rows whose new key is already held keep the old one and are named in a warning.
 * As they still differ, the next run tries them again.
 */
#include "server/accounts/NameKeyRenewal.h"

#include "core/Log.h"
#include "server/accounts/Accounts.h"

namespace {

struct StaleKey {
    std::string accountId;
    std::string key;  ///< The current one.
};

// The whole list is gathered before the first update, so that no row changes under the running
// query. The order by id decides which of two stale names gets a key that both want.
std::vector<StaleKey> StaleKeys(Db& db) {
    std::vector<StaleKey> stale;
    Rows rows = db.Query("SELECT id, name, name_key FROM accounts ORDER BY id");
    while (rows.Next()) {
        std::string key = Accounts::NameKey(rows.Text(1));
        if (key != rows.Text(2)) stale.push_back({rows.Text(0), std::move(key)});
    }
    return stale;
}

}  // namespace

void RenewNameKeys(Database& database) {
    database.Write([](Db& db) {
        const std::vector<StaleKey> stale = StaleKeys(db);
        std::vector<std::string> alike;
        for (const StaleKey& row : stale) {
            // A key that another name holds stays where it is.
            if (!db.Execute("UPDATE OR IGNORE accounts SET name_key = ? WHERE id = ?", {row.key, row.accountId}))
                alike.push_back(row.accountId);
        }
        if (stale.size() > alike.size())
            Log::Info("Brought {} stored name keys into the current form", stale.size() - alike.size());
        if (!alike.empty())
            Log::Warning(
                "Stored names that read as another account's keep their former keys and their owners, and "
                "nobody else may claim them. Accounts: {}",
                fmt::join(alike, ", "));
    });
}
