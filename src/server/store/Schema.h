#pragma once

#include "server/store/Db.h"

/// Times are Unix microseconds. A `*_key` column holds the case-folded text beside it. Deleting an account deletes
/// all that it owns.
constexpr Sql Schema = R"(
CREATE TABLE IF NOT EXISTS accounts (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    name_key TEXT NOT NULL UNIQUE,
    is_admin INTEGER NOT NULL DEFAULT 0,
    ban_reason TEXT,
    reward_claimed INTEGER NOT NULL DEFAULT 0
) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS identities (
    kind INTEGER NOT NULL,
    hash TEXT NOT NULL,
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    PRIMARY KEY (kind, hash)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS identities_by_account ON identities (account);

-- The custom ids of deleted accounts, hashed as in identities, with the time of the deletion and nothing of the
-- player's: a device that still holds one is told that its account is gone, and no account is made under it.
CREATE TABLE IF NOT EXISTS deleted_identities (
    kind INTEGER NOT NULL,
    hash TEXT NOT NULL,
    deleted INTEGER NOT NULL,
    PRIMARY KEY (kind, hash)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS deleted_identities_by_date ON deleted_identities (deleted);

CREATE TABLE IF NOT EXISTS sessions (
    hash TEXT PRIMARY KEY,
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    device TEXT NOT NULL,
    expires INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions (account);
CREATE INDEX IF NOT EXISTS sessions_by_expiry ON sessions (expires);

CREATE TABLE IF NOT EXISTS player_data (
    account TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    first_version INTEGER NOT NULL,
    version INTEGER NOT NULL,
    writer TEXT NOT NULL,
    sent_revision INTEGER NOT NULL,
    json TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS maps (
    id TEXT PRIMARY KEY,
    owner TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    name TEXT NOT NULL,
    name_key TEXT NOT NULL,
    visibility INTEGER NOT NULL,
    revision INTEGER NOT NULL,
    created INTEGER NOT NULL,
    updated INTEGER NOT NULL,
    published INTEGER NOT NULL,  -- when it was first shared; 0 until then
    plays INTEGER NOT NULL,
    score REAL NOT NULL
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS maps_by_owner ON maps (owner);
CREATE INDEX IF NOT EXISTS maps_by_date ON maps (published, id) WHERE visibility != 0;
CREATE INDEX IF NOT EXISTS maps_by_score ON maps (score, id) WHERE visibility != 0;

CREATE TABLE IF NOT EXISTS map_contents (
    map TEXT PRIMARY KEY REFERENCES maps ON DELETE CASCADE,
    level TEXT NOT NULL,
    image BLOB NOT NULL
);

CREATE TABLE IF NOT EXISTS map_players (
    map TEXT NOT NULL REFERENCES maps ON DELETE CASCADE,
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    PRIMARY KEY (map, account)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS map_players_by_account ON map_players (account);

CREATE TABLE IF NOT EXISTS removed_maps (id TEXT PRIMARY KEY) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS favorites (
    owner TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    id TEXT NOT NULL,
    name TEXT NOT NULL,
    source TEXT NOT NULL,
    created INTEGER NOT NULL,
    level TEXT NOT NULL,
    image BLOB NOT NULL,
    PRIMARY KEY (owner, id)
);

-- Two rows a friendship, one from either side.
CREATE TABLE IF NOT EXISTS friends (
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    friend TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    since INTEGER NOT NULL,
    PRIMARY KEY (account, friend)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS friends_by_friend ON friends (friend);

CREATE TABLE IF NOT EXISTS friend_requests (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    requester TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    addressee TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    created INTEGER NOT NULL,
    rejected INTEGER NOT NULL DEFAULT 0,  -- when; 0 while it is pending
    UNIQUE (requester, addressee)
);
CREATE INDEX IF NOT EXISTS friend_requests_by_addressee ON friend_requests (addressee);

CREATE TABLE IF NOT EXISTS ages (
    account TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    source INTEGER NOT NULL,
    birth_month INTEGER NOT NULL  -- twelve times the year, plus the month from 0
) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS reports (
    reporter TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    reported TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    room TEXT NOT NULL,
    created INTEGER NOT NULL,
    PRIMARY KEY (reporter, reported)
) WITHOUT ROWID;
)";
