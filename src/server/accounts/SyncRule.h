#pragma once

#include "backend/dto/PlayerDataRecords.h"
#include "server/store/Db.h"

// Whose copy of the player's data wins.
//
// A client sends only its revision: the one it was last given, plus one for each burst of changes since. So the
// server gives out revisions that are whole multiples of a stride, and reads both facts back from the sum:
//
//     revision = version * RevisionStride + changes
//
// An account's versions count up from a random first one, so a version that comes from another account or another
// server is known as foreign. An answer may never arrive, or be dropped by a client that has changed meanwhile; for
// that the copy also remembers which device wrote it, and with what revision.

constexpr int RevisionStride = 1 << 16;

/// The player's data as the server holds it.
struct CloudCopy {
    int firstVersion = 0;
    int version = 0;
    std::string writer;
    int sentRevision = 0;
    VelmoraShared::DTOs::PlayerData data;

    static std::optional<CloudCopy> Load(Db& db, const std::string& accountId);
    void Save(Db& db, const std::string& accountId) const;

    /// Becomes the next version, with the client's data.
    void Take(const VelmoraShared::DTOs::PlayerData& sent, const std::string& device);
};

enum class SyncWinner { Client, Cloud, Conflict };

SyncWinner DecideSync(const CloudCopy& cloud, const VelmoraShared::DTOs::PlayerData& sent, const std::string& device);

/// Where both accounts hold progress the target's stays; the source's is still on its device, whose next sync is
/// then a conflict for the player to settle.
void MergeCloudCopies(Db& db, const std::string& sourceId, const std::string& targetId);
