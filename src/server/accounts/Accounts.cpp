/*
 * Keeps accounts, their linked identities and their sessions in the database, through static SQL
 * on the `Db` that the caller passes in. A sign-in resolves an identity to an account id, creates
 * and links an account where there is none, and opens a session; later requests turn the ticket
 * back into that account. Identities and tickets are hashed the same way on writing and on lookup,
 * so the two sides have to change together. Names are searched by a derived key rather than by the
 * name shown.
 */
#include "server/accounts/Accounts.h"

#include "core/Guid.h"
#include "core/Hash.h"
#include "core/HiddenCharacters.h"
#include "core/Unicode.h"

namespace {

constexpr size_t IdLength = 16;
constexpr int MaxSessionsPerAccount = 100;

constexpr std::array Adjectives{"Agile", "Bold",   "Bouncy", "Brave",   "Daring", "Flying", "Golden", "Lively",
                                "Lucky", "Mighty", "Nimble", "Soaring", "Steady", "Sunny",  "Swift",  "Twisty"};
constexpr std::array Animals{"Cheetah", "Dolphin", "Falcon", "Ferret", "Fox",   "Gazelle", "Gecko", "Gibbon",
                             "Heron",   "Koala",   "Lemur",  "Lynx",   "Otter", "Panda",   "Puma",  "Sparrow"};

// The number runs from 10 to 9999, so 16 adjectives and 16 animals give 2,557,440 names, such as
// "BoldOtter10".
std::string GenerateName() {
    std::random_device random;
    return fmt::format("{}{}{}", Adjectives[random() % Adjectives.size()], Animals[random() % Animals.size()],
                       10 + random() % 9990);
}

// The first 16 hex digits of a hash over a fresh GUID, in upper case.
std::string NewAccountId() {
    std::string id = Sha256Hex(NewGuid()).substr(0, IdLength);
    for (char& digit : id) digit = static_cast<char>(std::toupper(digit));
    return id;
}

}  // namespace

std::string Accounts::Create(Db& db) {
    while (true) {
        const std::string id = NewAccountId();
        const std::string name = GenerateName();
        // `OR IGNORE` inserts nothing when the id or the name key is already taken. The count is
        // then 0, and the loop tries again with a new id and a new name.
        if (db.Execute("INSERT OR IGNORE INTO accounts (id, name, name_key) VALUES (?, ?, ?)",
                       {id, name, NameKey(name)}))
            return id;
    }
}

std::optional<std::string> Accounts::DisplayName(Db& db, const std::string& accountId) {
    return db.Text("SELECT name FROM accounts WHERE id = ?", {accountId});
}

std::string Accounts::NameKey(std::string_view displayName) {
    // Hidden characters go first: one that stands after a trailing space would otherwise shield
    // that space from `Trim`, and two names that look alike would get different keys.
    return Unicode::ReadingForm(Unicode::WithPlainSpaces(Unicode::Trim(Unicode::WithoutHiddenCharacters(displayName))));
}

std::string Accounts::FormerNameKey(std::string_view displayName) {
    return Unicode::FoldCase(Unicode::WithPlainSpaces(Unicode::Trim(Unicode::WithoutHiddenCharacters(displayName))));
}

std::optional<std::string> Accounts::FindByName(Db& db, std::string_view displayName) {
    // The comparison in `ORDER BY` is 1 for the current key and 0 for the former, so a row that
    // holds the current key comes first when both keys match.
    return db.Text("SELECT id FROM accounts WHERE name_key IN (?1, ?2) ORDER BY name_key = ?1 DESC LIMIT 1",
                   {NameKey(displayName), FormerNameKey(displayName)});
}

std::optional<std::string> Accounts::FindByIdentity(Db& db, IdentityKind kind, std::string_view identity) {
    return db.Text("SELECT account FROM identities WHERE kind = ? AND hash = ?", {kind, Sha256Hex(identity)});
}

void Accounts::Link(Db& db, const std::string& accountId, IdentityKind kind, std::string_view identity) {
    db.Execute("INSERT OR REPLACE INTO identities VALUES (?, ?, ?)", {kind, Sha256Hex(identity), accountId});
}

// The custom ids are copied before the account goes, because its identities go with it. Entries
// past their retention are swept out on the same occasion.
void Accounts::Delete(Db& db, const std::string& accountId, UtcTime now) {
    db.Execute("DELETE FROM deleted_identities WHERE deleted <= ?", {UtcTime(now - DeletedIdentityRetention)});
    db.Execute(
        "INSERT OR REPLACE INTO deleted_identities SELECT kind, hash, ? FROM identities WHERE account = ? AND kind = ?",
        {now, accountId, IdentityKind::CustomId});
    db.Execute("DELETE FROM accounts WHERE id = ?", {accountId});
}

bool Accounts::WasDeleted(Db& db, IdentityKind kind, std::string_view identity, UtcTime now) {
    // The mirror of the sweep in `Delete`: an entry exactly 365 days old is past for both, whether
    // or not it has been swept yet.
    return db.Count("SELECT count(*) FROM deleted_identities WHERE kind = ? AND hash = ? AND deleted > ?",
                    {kind, Sha256Hex(identity), UtcTime(now - DeletedIdentityRetention)}) > 0;
}

std::string Accounts::OpenSession(Db& db, const std::string& accountId, std::string_view deviceKey, UtcTime now) {
    db.Execute("DELETE FROM sessions WHERE expires <= ?", {now});
    // The rows come with the latest expiry first and the offset passes over 100 of them, so the
    // sessions nearest to their end are dropped. SQLite takes an `OFFSET` only after a `LIMIT`,
    // and -1 means no limit.
    db.Execute(
        "DELETE FROM sessions WHERE hash IN (SELECT hash FROM sessions WHERE account = ? ORDER BY expires DESC LIMIT "
        "-1 OFFSET ?)",
        {accountId, MaxSessionsPerAccount});
    const std::string ticket = NewGuid() + NewGuid();
    // The same device key gives the same value at every sign-in, which lets the sync rule
    // recognise the device that wrote the cloud copy. Without a key, the value is new for each
    // session.
    const std::string device = deviceKey.empty() ? NewGuid() : Sha256Hex(deviceKey);
    db.Execute("INSERT INTO sessions VALUES (?, ?, ?, ?)",
               {Sha256Hex(ticket), accountId, device, UtcTime(now + TicketLifetime)});
    return ticket;
}

std::optional<Session> Accounts::FindSession(Db& db, std::string_view ticket, UtcTime now) {
    // Name, admin flag and ban are read from the account at each lookup, not stored in the
    // session. So a ban or a new admin right also holds for tickets already given out.
    Rows row = db.Query(
        "SELECT id, name, is_admin, device FROM sessions JOIN accounts ON id = account "
        "WHERE hash = ? AND expires > ? AND ban_reason IS NULL",
        {Sha256Hex(ticket), now});
    if (!row.Next()) return std::nullopt;
    return Session{row.Text(0), row.Text(1), row.Int(2) != 0, row.Text(3)};
}

std::optional<std::string> Accounts::BanReason(Db& db, const std::string& accountId) {
    return db.Text("SELECT ban_reason FROM accounts WHERE id = ? AND ban_reason IS NOT NULL", {accountId});
}

bool Accounts::GrantAdmin(Db& db, const std::string& accountId) {
    return db.Execute("UPDATE accounts SET is_admin = 1 WHERE id = ?", {accountId}) > 0;
}

bool Accounts::Ban(Db& db, const std::string& accountId, const std::string& reason) {
    // The reason comes from the command line, where any bytes may stand, and later goes out in a
    // JSON answer.
    return db.Execute("UPDATE accounts SET ban_reason = ? WHERE id = ?", {Unicode::ToValidUtf8(reason), accountId}) > 0;
}
