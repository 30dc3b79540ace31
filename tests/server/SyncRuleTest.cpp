/*
 * Checks DecideSync against one cloud copy with a table of what devices may send.
 */
#include <gtest/gtest.h>

#include "server/accounts/SyncRule.h"

TEST(SyncRuleTest, ProgressIsNeverDroppedSilently) {
    using enum SyncWinner;
    using VelmoraShared::DTOs::PlayerData;
    // Packs a cloud version and the changes made since into one revision: data(11, 9, 60) is 11 *
    // RevisionStride + 9, with 60 regrabs as the progress to compare.
    const auto data = [](int version, int changes, int regrabs) {
        return PlayerData{.SyncData = {{version * RevisionStride + changes}}, .MoneyData = {{.RegrabsCount = regrabs}}};
    };
    // The phone made version 12 out of version 11 with three changes.
    const CloudCopy cloud{10, 12, "phone", 11 * RevisionStride + 3, data(11, 3, 50)};
    // The cloud holds 50 regrabs, so a tablet's nine changes on version 11 conflict with 60 but
    // not with 50. The phone's four changes on version 11 continue the three the cloud took from
    // it, so the client wins.
    const struct {
        const char* story;
        const char* device;
        PlayerData sent;
        SyncWinner winner;
    } cases[]{
        {"only the client changed", "tablet", data(12, 1, 60), Client},
        {"only the cloud changed", "tablet", data(10, 0, 20), Cloud},
        {"both changed", "tablet", data(11, 9, 60), Conflict},
        {"both changed to the same", "tablet", data(11, 9, 50), Cloud},
        {"the writer missed its answer", "phone", data(11, 4, 60), Client},
        {"the writer was restored from a backup", "phone", data(10, 5, 30), Conflict},
        {"the writer comes back from another server", "phone", data(900, 0, 60), Client},
        {"a new device", "tablet", data(0, 1, 0), Cloud},
        {"the writer lost its files", "phone", data(0, 1, 0), Cloud},
        {"a device that played before its first sign-in", "tablet", data(0, 2, 5), Conflict},
        {"progress from another account", "tablet", data(900, 0, 5), Conflict},
    };
    for (const auto& test : cases) EXPECT_EQ(DecideSync(cloud, test.sent, test.device), test.winner) << test.story;
}
