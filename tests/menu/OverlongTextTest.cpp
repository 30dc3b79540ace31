#include <gmock/gmock.h>

#include "backend/dto/RequestRules.h"
#include "core/Unicode.h"
#include "menu/MenuPlayer.h"
#include "support/LocalGame.h"
#include "support/TestServer.h"

namespace {

using namespace MenuPlayer;
using namespace VelmoraShared::Validation::PlayerTextLimits;
using testing::ElementsAre;

/// Far more than any screen holds, and more than Pango's int measures reach in one line.
const std::string Overlong(100'000, 'W');

/// The lengths of the visible texts that begin as the overlong one does.
std::vector<int> LengthsOfOverlongTexts(Driven& game) {
    std::vector<int> lengths;
    const nlohmann::json answer = game.Do("widgets");
    for (const auto& widget : answer["widgets"]) {
        const std::string text = widget["text"];
        if (text.starts_with("WWW")) lengths.push_back(Unicode::Utf16Length(text));
    }
    return lengths;
}

}  // namespace

TEST(OverlongTextTest, NamesFromTheServerAreCutToItsLimitsInTheSettingsAndTheRoomList) {
    TestServer server;
    server.RewriteAnswers("POST /account/LoginWithCustomID", [](Reply& reply) {
        nlohmann::json body = nlohmann::json::parse(reply.body);
        body["DisplayName"] = Overlong;
        reply.body = body.dump();
    });
    server.RewriteAnswers("GET /v1/rooms", [](Reply& reply) {
        const nlohmann::json room{
            {"Id", "room"},    {"Port", 1}, {"Language", Overlong}, {"MapName", Overlong}, {"CreatorName", Overlong},
            {"PlayerCount", 1}};
        reply = {200, nlohmann::json::array({room}).dump()};
    });
    LocalGame game(server.OptionsForGame());
    AwaitSignIn(game);
    EXPECT_EQ(Unicode::Utf16Length(game->Stores().session.PlayerName()), DisplayNameMaxLength);

    TapSoon(game, "Settings");
    EXPECT_THAT(TextsOf(game, "DisplayName"), ElementsAre(Overlong.substr(0, DisplayNameMaxLength)));
    game.Do("key Escape down");
    game.Do("key Escape up");
    game.Do("step 1");

    TapSoon(game, "Online");
    ASSERT_TRUE(game.WaitUntil([&] { return !LengthsOfOverlongTexts(game).empty(); }));
    for (const int length : LengthsOfOverlongTexts(game)) EXPECT_LE(length, DisplayNameMaxLength);
    EXPECT_TRUE(game.Shows(Overlong.substr(0, MapNameMaxLength)));
}
