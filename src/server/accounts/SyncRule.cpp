/*
 * Decides whether a device's data or the stored copy wins, and keeps the version numbers on which
 * that decision rests. `DecideSync` compares without changing anything. When the client wins,
 * `Take` moves the copy to its next version and `Save` writes it back. The versions from
 * `firstVersion` to `version` are the copy's own history, and a revision based on any other counts
 * as foreign.
 */
#include "server/accounts/SyncRule.h"

#include "core/json/Record.h"

namespace DTOs = VelmoraShared::DTOs;

namespace {

/// Leaves room for a stride of changes below the largest revision.
constexpr int LastVersion = std::numeric_limits<int>::max() / RevisionStride - 1;

int RevisionOf(const DTOs::PlayerData& data) {
    return data.SyncData ? data.SyncData->Revision : 0;
}

// Leaves out the revision and the admin flag, which can differ although the player changed
// nothing. The record is taken by value because it is altered here.
std::string ContentOf(DTOs::PlayerData data) {
    data.SyncData.reset();
    data.IsAdmin = false;
    return ToJson(data);
}

/// Whether anything has been earned. A new device has changed its settings before the player has touched it.
bool HasProgress(const DTOs::PlayerData& data) {
    const auto money = data.MoneyData.value_or(DTOs::MoneyData());
    if (money.MoneyAmount > 0 || money.RegrabsCount > 0 || money.SticksCount > 0) return true;
    if (!data.CosmeticInventories) return false;
    for (const auto& inventory : data.CosmeticInventories->Inventories) {
        for (const auto& category : inventory.CategoryInventories) {
            // Index 0 does not count as earned.
            if (std::ranges::any_of(category.UnlockedItemIndices, [](int index) { return index > 0; })) return true;
        }
    }
    return false;
}

void StartHistory(CloudCopy& copy, int first) {
    copy.firstVersion = copy.version = first;
}

// `LastVersion` is 2147483647 / 65536 - 1 = 32766, so the result lies between 1 and 16383 and
// leaves at least as many versions to count up. It is never 0, which stands for a device that has
// had no version yet.
int RandomVersion() {
    return 1 + static_cast<int>(std::random_device()() % (LastVersion / 2));
}

}  // namespace

std::optional<CloudCopy> CloudCopy::Load(Db& db, const std::string& accountId) {
    Rows row = db.Query("SELECT first_version, version, writer, sent_revision, json FROM player_data WHERE account = ?",
                        {accountId});
    if (!row.Next()) return std::nullopt;
    return CloudCopy{row.Int(0), row.Int(1), row.Text(2), row.Int(3), FromJson<DTOs::PlayerData>(row.Text(4)).value()};
}

void CloudCopy::Save(Db& db, const std::string& accountId) const {
    db.Execute("INSERT OR REPLACE INTO player_data VALUES (?, ?, ?, ?, ?, ?)",
               {accountId, firstVersion, version, writer, sentRevision, ToJson(data)});
}

void CloudCopy::Take(const DTOs::PlayerData& sent, const std::string& device) {
    // A new copy has version 0 and is not incremented. A copy at 32766 would step to 32767 and
    // gets a new random start instead, which keeps the revision within an int.
    if (version == 0 || ++version > LastVersion) StartHistory(*this, RandomVersion());
    writer = device;
    sentRevision = RevisionOf(sent);
    data = sent;
}

SyncWinner DecideSync(const CloudCopy& cloud, const DTOs::PlayerData& sent, const std::string& device) {
    using enum SyncWinner;
    const int revision = RevisionOf(sent);
    // Revision 327683 is 5 * 65536 + 3: three changes on top of version 5.
    const int base = revision / RevisionStride;
    // Nothing to store, so no new version is made and the device merely learns the current
    // revision.
    if (ContentOf(sent) == ContentOf(cloud.data)) return Cloud;
    if (base == cloud.version) return Client;

    // With a history from 5 to 9, bases 3 and 12 are foreign, while 7 is an older state of this
    // same copy.
    const bool isForeign = base < cloud.firstVersion || base > cloud.version;
    if (isForeign && HasProgress(sent) != HasProgress(cloud.data)) return HasProgress(sent) ? Client : Cloud;

    // Example: the writer sent 327683, which was stored as version 6, but the answer was lost. It
    // now sends 327684, whose base is still 5 and which is no smaller, so it continues its own
    // data and is no conflict.
    const bool missedTheAnswer = base == cloud.sentRevision / RevisionStride && revision >= cloud.sentRevision;
    const bool visitedAnotherServer = isForeign && base != 0;
    if (device == cloud.writer && (missedTheAnswer || visitedAnotherServer)) return Client;

    // In the copy's own history a remainder of 0 means an outdated device without changes, which
    // can simply take the cloud's data.
    const bool hasNothingNew = isForeign ? !HasProgress(sent) : revision % RevisionStride == 0;
    return hasNothingNew ? Cloud : Conflict;
}

void MergeCloudCopies(Db& db, const std::string& sourceId, const std::string& targetId) {
    const auto source = CloudCopy::Load(db, sourceId);
    if (!source) return;
    auto target = CloudCopy::Load(db, targetId);
    const bool sourceWins = !target || (HasProgress(source->data) && !HasProgress(target->data));
    CloudCopy kept = sourceWins ? *source : *target;
    // Neither account's versions may pass for the other's.
    if (target && source->firstVersion <= target->version && target->firstVersion <= source->version) {
        // Histories 5 to 9 and 8 to 12 overlap, so a device's base 8 could mean either. The kept
        // copy starts again at 12 % 32766 + 1 = 13, above both; after 32766 it starts at 1.
        StartHistory(kept, std::max(source->version, target->version) % LastVersion + 1);
    }
    kept.Save(db, targetId);
}
