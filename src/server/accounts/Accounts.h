#pragma once

#include "server/store/Db.h"

/// Whom a valid ticket stands for.
struct Session {
    std::string accountId;
    std::string displayName;
    bool isAdmin = false;
    std::string device;  ///< Differs between the account's devices.
};

enum class IdentityKind { CustomId, GooglePlayGames, GameCenter };

/// Accounts, the identities that lead to them and their sessions. Identities and tickets are kept only as hashes.
namespace Accounts {

constexpr std::chrono::hours TicketLifetime{24};
/// How long a deleted account's custom ids are remembered: long enough for a device that was put away to come back
/// and learn of the deletion. A device that comes later is one that this server never knew.
constexpr std::chrono::days DeletedIdentityRetention{365};

/// The id of a new account with a generated name.
std::string Create(Db& db);
std::optional<std::string> DisplayName(Db& db, const std::string& accountId);
/// Names that read alike share a key, which is unique: names that differ only in letter case, in the kind of space, by
/// characters that show nothing, or in their compatibility normal form ("Ａｄｍｉｎ", "𝐀dmin" and "Admin"; "José" with
/// its accent precomposed or combining). A server renews the stored keys at its start (`RenewNameKeys`).
std::string NameKey(std::string_view displayName);
/// The key as it was made before names were read in their compatibility form, which a stored name still holds where
/// it reads as another's.
std::string FormerNameKey(std::string_view displayName);
/// By either key, the current one first.
std::optional<std::string> FindByName(Db& db, std::string_view displayName);

std::optional<std::string> FindByIdentity(Db& db, IdentityKind kind, std::string_view identity);
/// Takes the identity away from any other account.
void Link(Db& db, const std::string& accountId, IdentityKind kind, std::string_view identity);

/// Deletes the account with all that it owns, and remembers its custom ids. A games platform's identity is the
/// person's rather than the installation's, so it stays free for a new account.
void Delete(Db& db, const std::string& accountId, UtcTime now);
/// Whether the identity belonged to an account deleted within `DeletedIdentityRetention`.
bool WasDeleted(Db& db, IdentityKind kind, std::string_view identity, UtcTime now);

/// A new ticket. A session without a device key counts as a device of its own.
std::string OpenSession(Db& db, const std::string& accountId, std::string_view deviceKey, UtcTime now);
/// Nothing when the ticket is unknown or has expired, or its account is banned.
std::optional<Session> FindSession(Db& db, std::string_view ticket, UtcTime now);

std::optional<std::string> BanReason(Db& db, const std::string& accountId);

// False when there is no such account.
bool GrantAdmin(Db& db, const std::string& accountId);
bool Ban(Db& db, const std::string& accountId, const std::string& reason);

}  // namespace Accounts
