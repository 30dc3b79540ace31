/*
 * Pins the JSON that the transfer records write and read, and the limits that IsValid puts on
 * requests. Records are turned to text by ToJson and back by FromJson, and the rules are tried on
 * bodies that have gone through that same parsing.
 */
#include <gmock/gmock.h>

#include "backend/dto/FriendRecords.h"
#include "backend/dto/PlayerDataRecords.h"
#include "backend/dto/RequestRules.h"
#include "core/json/Record.h"

namespace DTOs = VelmoraShared::DTOs;
using VelmoraShared::Validation::IsValid;

TEST(TransferRecords, BodiesLeaveOutWhatIsUnset) {
    EXPECT_EQ(ToJson(DTOs::UpdateMapRequest{.Visibility = MapVisibility::Friends}), R"({"Visibility":2})");
    // The empty Data is left out rather than written as null, and the bytes 1, 2, 3 become the
    // Base64 text AQID.
    EXPECT_EQ(ToJson(DTOs::AddFavoriteRequest{.Id = "a", .Name = "b", .Data = std::nullopt, .Image = {1, 2, 3}}),
              R"({"Id":"a","Name":"b","Image":"AQID"})");
    EXPECT_EQ(ToJson(DTOs::PlayerData{.SyncData = DTOs::SyncData{3, 1'700'000'000'000}}),
              R"({"SyncData":{"Revision":3,"LastSaveUtcTime":1700000000000},"IsAdmin":false})");
}

TEST(TransferRecords, AnswersAreReadInLowerCamelCase) {
    const auto friends = *FromJson<std::vector<DTOs::FriendResponse>>(
        R"([{"displayName":"Mia","friendsSince":"1970-01-01T00:00:01Z"},{"currentRoom":{"port":7777}}])");
    EXPECT_EQ(friends.at(0).DisplayName, "Mia");
    // One second after the epoch has to read as 1,000,000, so the time counts in microseconds.
    EXPECT_EQ(friends.at(0).FriendsSince.time_since_epoch().count(), 1'000'000);
    EXPECT_FALSE(friends.at(0).CurrentRoom);
    EXPECT_EQ(friends.at(1).CurrentRoom.value().Port, 7777);
}

TEST(RequestRules, AnUploadNeedsEveryRequiredMemberWithinItsLimit) {
    // The flame takes two UTF-16 units, so this name has 2 + 48 = 50 of them; the spoiler below
    // has 51.
    const nlohmann::json valid{{"Id", std::string(32, 'a')},
                               {"Name", "🔥" + std::string(48, 'n')},
                               {"Data", nlohmann::json::object()},
                               {"Image", "AQ=="}};
    EXPECT_TRUE(IsValid(*FromJson<DTOs::AddMapRequest>(valid.dump())));
    const nlohmann::json spoilers{{"Id", std::string(33, 'a')},
                                  {"Name", "🔥" + std::string(49, 'n')},
                                  {"CreatorName", std::string(65, 'c')},
                                  {"Data", nullptr},
                                  {"Image", ""}};
    for (const auto& [member, value] : spoilers.items()) {
        // Starting from a fresh copy leaves one fault in each body. A merge patch removes a member
        // whose value is null, so Data is tested as missing.
        nlohmann::json body = valid;
        body.merge_patch({{member, value}});
        EXPECT_FALSE(IsValid(*FromJson<DTOs::AddMapRequest>(body.dump()))) << member;
    }
    EXPECT_FALSE(IsValid(DTOs::RenamePlayerRequest{" "}));
}
