/*
 * Looks up one side only, since a friendship is stored from both.
 */
#pragma once

#include "server/store/Db.h"

inline bool AreFriends(Db& db, const std::string& accountId, const std::string& otherId) {
    return db.Exists("SELECT 1 FROM friends WHERE account = ? AND friend = ?", {accountId, otherId});
}
