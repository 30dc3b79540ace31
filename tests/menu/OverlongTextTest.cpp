/*
 * Plays the menu against a test server whose answers are rewritten on their way, then reads back
 * the widget texts that the game reports. One test sends names far too long and checks where they
 * are cut. The other wraps names in characters that are invisible or turn the direction of
 * writing, and checks that the names come to show and the wrapping does not. Rewrites are set up
 * before the game starts, because the sign-in answer is among those rewritten.
 */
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
        // A W is one UTF-16 unit, so the length found here is the number of letters left after the
        // cut. The prefix picks out the overlong texts whichever field they came from.
        if (text.starts_with("WWW")) lengths.push_back(Unicode::Utf16Length(text));
    }
    return lengths;
}

/// Each hides itself, or turns the text after it around.
const std::vector<std::string> Hiding{"\u202E", "\u2066", "\u2067", "\u2068", "\u2069",
                                      "\u200B", "\u200E", "\u200F", "\u061C"};

/// The text with all of those at either end, and one in its middle.
std::string Spoiled(const std::string& text) {
    // U+202C ends the override that U+202E opens. It is not in Hiding, so TextsThatHide does not
    // look for it.
    return "\u202E\u2066\u200F" + text + "\u200B\u200E\u061C\u2069\u2067\u2068\u2069\u202C";
}

std::vector<std::string> TextsThatHide(Driven& game) {
    std::vector<std::string> texts;
    const nlohmann::json answer = game.Do("widgets");
    for (const auto& widget : answer["widgets"]) {
        const std::string text = widget["text"];
        // The search compares UTF-8 bytes, which cannot match in the middle of another character.
        // The joiners U+200C and U+200D are left out of Hiding on purpose of the check: Persian
        // words and joined emoji need them, so finding one is no failure.
        if (std::ranges::any_of(Hiding, [&](const std::string& mark) { return text.find(mark) != text.npos; }))
            texts.push_back(text);
    }
    return texts;
}

/// The answer to the route, or the one given, with every string member of those names spoiled. A member given a text
/// takes that text first.
void SpoilMembers(TestServer& server, const std::string& route, const std::map<std::string, std::string>& members,
                  const std::optional<nlohmann::json>& answer) {
    server.RewriteAnswers(route, [members, answer](Reply& reply) {
        // The argument of value_or is evaluated even when an answer is given, so the server's own
        // body has to be valid JSON in either case.
        nlohmann::json body = answer.value_or(nlohmann::json::parse(reply.body));
        // A std::function, because the lambda calls itself for nested objects and arrays. For an
        // array, items() gives the indices as keys ("0", "1"), so a list of rooms is walked by the
        // same loop as a single object.
        const std::function<void(nlohmann::json&)> spoil = [&](nlohmann::json& node) {
            for (auto& [key, value] : node.items()) {
                const auto member = members.find(key);
                if (value.is_string() && member != members.end()) {
                    value = Spoiled(member->second.empty() ? value.get<std::string>() : member->second);
                } else if (value.is_structured()) {
                    spoil(value);
                }
            }
        };
        spoil(body);
        // The status is replaced too, so the game sees a success whatever the server answered.
        reply = {200, body.dump()};
    });
}

// The U+200C inside keeps two letters from joining and is part of the spelling. A filter that
// dropped every invisible character would break this word.
const std::string Persian = "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645";
const std::string Arabic = "\u0633\u0627\u0631\u0629";
const std::string Hebrew = "\u05E9\u05E8\u05D4";
// U+200D joins the woman and the laptop into one emoji; without it two separate pictures would
// show.
const std::string Coder = "\U0001F469\u200D\U0001F4BB Dev";
const std::string Pride = "\U0001F3F3\uFE0F\u200D\U0001F308 Pride";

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
    // Equality, not an upper bound: a name cut shorter than the limit fails as well.
    EXPECT_EQ(Unicode::Utf16Length(game->Stores().session.PlayerName()), DisplayNameMaxLength);

    TapSoon(game, "Settings");
    EXPECT_THAT(TextsOf(game, "DisplayName"), ElementsAre(Overlong.substr(0, DisplayNameMaxLength)));
    game.Do("key Escape down");
    game.Do("key Escape up");
    game.Do("step 1");

    TapSoon(game, "Online");
    // The room list comes a while after the tap. Without this wait the loop below could run over
    // no texts and pass without checking anything.
    ASSERT_TRUE(game.WaitUntil([&] { return !LengthsOfOverlongTexts(game).empty(); }));
    for (const int length : LengthsOfOverlongTexts(game)) EXPECT_LE(length, DisplayNameMaxLength);
    EXPECT_TRUE(game.Shows(Overlong.substr(0, MapNameMaxLength)));
}

TEST(OverlongTextTest, NamesFromTheServerShowWithoutWhatHidesOrTurnsThemAround) {
    const nlohmann::json room{{"Id", "room"},          {"Port", 1},       {"Language", "en"}, {"MapName", Arabic},
                              {"CreatorName", Hebrew}, {"PlayerCount", 1}};
    // The room that the friend is in carries names of its own. They are spoiled along with the
    // friend's name, but only the friend's name is looked for; the others are held to the check
    // for hidden marks.
    const nlohmann::json friendInRoom{
        {"PlayFabId", "F00D"},
        {"DisplayName", Pride},
        {"FriendsSince", "2026-01-01T00:00:00Z"},
        {"CurrentRoom", {{"RoomId", "room"}, {"MapName", Coder}, {"CreatorName", Arabic}, {"PlayerCount", 1}}}};
    struct Case {
        std::string route;
        std::optional<nlohmann::json> body;          ///< Else the server's own answer.
        std::map<std::string, std::string> members;  ///< Spoiled; those with an empty text as they came.
        std::vector<std::string> taps;
        std::vector<std::string> shownWhole;
    };
    const std::vector<Case> cases{
        {"POST /account/LoginWithCustomID", {}, {{"DisplayName", Persian}}, {"Settings"}, {Persian}},
        {"GET /v1/rooms",
         nlohmann::json::array({room}),
         {{"Language", ""}, {"MapName", ""}, {"CreatorName", ""}},
         {"Online"},
         {Arabic, Hebrew}},
        {"GET /v1/maps/recents", {}, {{"MapName", ""}, {"CreatorName", ""}}, {"Solo", "Recent"}, {Coder}},
        {"GET /v1/friends",
         nlohmann::json::array({friendInRoom}),
         {{"DisplayName", ""}, {"MapName", ""}, {"CreatorName", ""}},
         {"Friends"},
         {Pride}},
        {"GET /v1/shop", {}, {{"Title", ""}, {"SubTitle", ""}, {"ButtonText", ""}}, {"Shop"}, {"Party hat"}},
    };
    for (const Case& spoiled : cases) {
        SCOPED_TRACE(spoiled.route);
        // A new server and game for each case, so that one route is spoiled at a time and a
        // failure belongs to the route in the trace.
        TestServer server;
        server.Player().AddMap(Coder);
        SpoilMembers(server, spoiled.route, spoiled.members, spoiled.body);
        LocalGame game(server.OptionsForGame());
        AwaitSignIn(game);
        for (const std::string& label : spoiled.taps) TapSoon(game, label);
        // Waiting for the wanted text first gives the next check something to look at; an empty
        // screen would hide nothing.
        for (const std::string& text : spoiled.shownWhole) EXPECT_TRUE(ComesToShow(game, text)) << text;
        EXPECT_THAT(TextsThatHide(game), testing::IsEmpty());
    }
}
