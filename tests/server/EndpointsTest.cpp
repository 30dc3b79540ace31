/*
 * Plays whole exchanges between players and a running test server, from map paging and covers to
 * names, shop, merges and deletion. Players act through Do, which gives the answer's JSON, or
 * Send, which gives the status too. Where a state cannot be reached over a route, such as an old
 * rejection or a name stored under an earlier rule, the test writes it through server.Store().
 * Moving the server's clock also ages the tickets, so tests that move it sign in again before
 * going on.
 */
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "ServerTest.h"
#include "backend/dto/RoomRecords.h"
#include "core/Assets.h"
#include "core/Files.h"
#include "core/Guid.h"
#include "core/Unicode.h"
#include "core/Url.h"
#include "core/UtcTime.h"
#include "core/image/ImageCodec.h"
#include "core/json/ContentNode.h"
#include "engine/text/Localization.h"
#include "server/accounts/SyncRule.h"
#include "server/maps/Uploads.h"
#include "server/social/ChatAge.h"
#include "support/CostlyCover.h"

using enum MapVisibility;
using testing::ElementsAre;

namespace {

// Writes the lowest byte first: 639 is 0x27F, so three bytes of it are 7F 02 00. Bits that do not
// fit into the given number of bytes are dropped, and more than 4 bytes would shift past the width
// of the value.
void AppendLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) out += static_cast<char>((value >> (8 * byte)) & 0xff);
}

// A RIFF chunk: its type of four characters, the length, the data, and a zero byte if the length
// is odd. The length leaves the padding out, so 5 bytes of data say 5 and take up 6.
std::string Chunk(std::string_view type, std::string_view data) {
    std::string chunk(type);
    AppendLittleEndian(chunk, static_cast<uint32_t>(data.size()), 4);
    return chunk.append(data).append(data.size() % 2, '\0');
}

/// An animated WebP file whose `frames` frames each show `still`, a WebP file of `size` in the simple format (one
/// bitstream chunk): a canvas with the animation flag, then a frame chunk around the still's bitstream for each.
std::string Animation(const std::string& still, ImageCodec::Size size, int frames) {
    // "RIFF", the file size and "WEBP". A still's bytes after these are the bitstream chunk that a
    // frame can hold.
    constexpr size_t RiffHeader = 12;
    std::string canvas{0x02, 0, 0, 0};  // the animation flag
    // The format stores each side less one, so a width of 640 is written as 639. The same holds
    // for the frames below.
    AppendLittleEndian(canvas, size.width - 1, 3);
    AppendLittleEndian(canvas, size.height - 1, 3);
    // The six zero bytes of ANIM are a background colour of four and a loop count of two, where 0
    // means to repeat without end.
    std::string body = "WEBP" + Chunk("VP8X", canvas) + Chunk("ANIM", std::string(6, '\0'));
    for (int frame = 0; frame < frames; ++frame) {
        std::string placement(6, '\0');  // at the top left
        AppendLittleEndian(placement, size.width - 1, 3);
        AppendLittleEndian(placement, size.height - 1, 3);
        AppendLittleEndian(placement, 100, 3);  // milliseconds
        // The last of the frame header's 16 bytes holds the flags for blending and disposal.
        placement += '\0';
        body += Chunk("ANMF", placement + still.substr(RiffHeader));
    }
    std::string file = "RIFF";
    // The size counts everything after itself, including "WEBP", which is why the body starts with
    // that word.
    AppendLittleEndian(file, static_cast<uint32_t>(body.size()), 4);
    return file + body;
}

}  // namespace

TEST_F(ServerTest, PagesHoldEveryMapOnceWhileNewOnesArrive) {
    std::vector<std::string> ids;
    for (int i = 0; i < 25; ++i) ids.push_back(ada.AddMap("Map"));
    // With dates and scores equal, only the id can tell the maps apart, so a cursor without it
    // would skip or repeat some.
    server.Store().Write([](Db& db) { db.Execute("UPDATE maps SET published = 5, score = 1"); });  // All tied.
    for (const std::string list : {"recents", "populars"}) {
        std::vector<std::string> seen;
        json page = ben.Do("GET /v1/maps/" + list);
        EXPECT_EQ(page.size(), 10);
        // The map arrives after the first page was read. It must neither show up in the later
        // pages nor push a map from one page to the next.
        const std::string arrival = ada.AddMap("New");
        while (!page.empty()) {
            std::ranges::copy(Column(page, "Id"), std::back_inserter(seen));
            const json last = page.back();
            // The cursor is made of the last item's date, score and id. The 25 maps of the first
            // round come as pages of 10, 10 and 5, and then an empty one ends the loop.
            page = ben.Do(fmt::format("GET /v1/maps/{}?cursorDate={}&cursorScore={}&cursorId={}", list,
                                      Url::Escape(last["DatePublished"].get<std::string>()),
                                      last["TrendingScore"].dump(), seen.back()));
        }
        EXPECT_THAT(seen, testing::UnorderedElementsAreArray(ids)) << list;
        // The first round's arrival is an ordinary map by the second round, which therefore
        // expects 26.
        ids.push_back(arrival);
    }
    // A score in exponent form, with its plus sign unescaped, must be read as a number. It lies
    // above every stored score, so a full page follows it.
    EXPECT_EQ(ben.Do("GET /v1/maps/populars?cursorScore=1E+20&cursorId=a").size(), 10);
}

TEST_F(ServerTest, PlaysMakeAMapPopularAndSearchFindsNameAndCreator) {
    const std::string played = ada.AddMap("Über / Bars");
    ada.AddMap("Newer");
    // Three reads by two players count as one play. The reading still lifts the older map above
    // the newer one.
    for (RemotePlayer* player : {&ada, &ben, &ben}) player->Do("GET /v1/maps/" + played);
    const json popular = ben.Do("GET /v1/maps/populars");
    EXPECT_THAT(Column(popular, "MapName"), ElementsAre("Über / Bars", "Newer"));
    EXPECT_EQ(popular[0]["Popularity"], 1);
    // The search ignores case beyond ASCII too, and the slash arrives as part of the text because
    // it is escaped.
    EXPECT_THAT(Column(ben.Do("GET /v1/maps/search/" + Url::Escape("üBER / b")), "Id"), ElementsAre(played));
    EXPECT_EQ(ben.Do("GET /v1/maps/search/" + ada.name).size(), 2);
}

TEST_F(ServerTest, AFullQuotaRefusesNewMapsButNotChanges) {
    std::string shared;
    for (int i = 0; i < Quota::SharedMaps; ++i) shared = ada.AddMap("Shared");
    // A private map takes no place in the quota of shared maps, so it can still be added when that
    // is full.
    const std::string kept = ada.AddMap("Kept", Private);
    EXPECT_EQ(ada.Send("POST /v1/maps", RemotePlayer::MapUpload("more", "More", Friends)).status, 409);
    // Sharing a private map needs a place just as a new shared one does.
    EXPECT_EQ(ada.Send("PATCH /v1/maps/" + kept + "/visibility", {{"Visibility", 1}}).status, 409);
    // This map already has its place, so changing it is allowed even with the quota full.
    EXPECT_EQ(ada.Do("POST /v1/maps", RemotePlayer::MapUpload(shared, "Edited", Friends))["Revision"], 2);
}

TEST_F(ServerTest, AnUploadFromARevisionThatIsNoLongerTheLatestIsRefusedWithTheLatest) {
    json upload = RemotePlayer::MapUpload("edited", "First", Private);
    // Base 0 stands for a map that is not there yet and gives revision 1. Base 1 then matches and
    // gives revision 2, now named "Second".
    for (int base : {0, 1}) {
        upload["BaseRevision"] = base;
        EXPECT_EQ(ada.Do("POST /v1/maps", upload)["Revision"], base + 1);
        upload["Name"] = "Second";
    }
    upload["Name"] = "Lost";
    // The latest revision is 2, so both bases are behind it. The refusal carries the latest map,
    // from which a device can carry on without asking again.
    for (int stale : {0, 1}) {
        upload["BaseRevision"] = stale;
        const HttpResponse refused = ada.Send("POST /v1/maps", upload);
        ASSERT_EQ(refused.status, 412) << stale;
        const json latest = json::parse(refused.body);
        EXPECT_EQ(latest["Id"], "edited");
        EXPECT_EQ(latest["Name"], "Second");
        EXPECT_EQ(latest["Revision"], 2);
    }
    EXPECT_EQ(ada.Do("GET /v1/maps/mine")[0]["Name"], "Second");
    // A negative revision is bad input, not an old one, hence 400 instead of 412.
    upload["BaseRevision"] = -1;
    EXPECT_EQ(ada.Send("POST /v1/maps", upload).status, 400);
    // Sent again by a device that did not hear the answer: it changes nothing that the latest holds.
    upload["Name"] = "Second";
    // Base 1 is as old as it was above, but this time the content equals the latest, so the upload
    // passes and counts as revision 3.
    upload["BaseRevision"] = 1;
    EXPECT_EQ(ada.Do("POST /v1/maps", upload)["Revision"], 3);
    upload.erase("BaseRevision");  // As an older game uploads.
    EXPECT_EQ(ada.Do("POST /v1/maps", upload)["Revision"], 4);
}

TEST_F(ServerTest, ADeletionFromARevisionThatIsNoLongerTheLatestIsRefusedAndTheMapStays) {
    json upload = RemotePlayer::MapUpload("edited", "First", Private);
    ada.Do("POST /v1/maps", upload);
    upload["Name"] = "Second";
    // Without a base revision the second upload is taken as it is and makes the latest revision 2.
    ada.Do("POST /v1/maps", upload);
    const HttpResponse refused = ada.Send("DELETE /v1/maps/edited?baseRevision=1");
    ASSERT_EQ(refused.status, 412);
    const json latest = json::parse(refused.body);
    EXPECT_EQ(latest["Id"], "edited");
    EXPECT_EQ(latest["Name"], "Second");
    EXPECT_EQ(latest["Revision"], 2);
    // The last of these does not fit into 32 bits. A revision that cannot be read must refuse the
    // deletion, not be treated as if none had been given.
    for (const char* unreadable : {"-1", "x", "99999999999"})
        EXPECT_EQ(ada.Send("DELETE /v1/maps/edited?baseRevision=" + std::string(unreadable)).status, 400);
    // The map is still there after the refusals. Only the deletion that names revision 2 removes
    // it.
    EXPECT_EQ(ada.Do("GET /v1/maps/mine").size(), 1);
    EXPECT_TRUE(ada.Send("DELETE /v1/maps/edited?baseRevision=2").IsSuccess());
    const std::string older = ada.AddMap("Older game");
    // Brings this map to revision 2 as well, so the deletion below succeeds because it names no
    // revision, not because it happens to name the right one.
    ada.Do("POST /v1/maps", RemotePlayer::MapUpload(older, "Edited", Private));
    EXPECT_TRUE(ada.Send("DELETE /v1/maps/" + older).IsSuccess()) << "An older game names no revision";
    EXPECT_EQ(ada.Do("GET /v1/maps/mine").size(), 0);
}

TEST_F(ServerTest, EveryRouteThatTakesACoverTakesOnlyOneStillWebPPictureOfACoversSize) {
    using namespace std::string_literals;
    // A lossy WebP gives its size in the frame header, 14 bits a side, after the start code 9d 01 2a.
    const auto sayingSize = [](std::string picture, int side) {
        // Skips the three bytes of the start code to reach the width. The height follows two bytes
        // later.
        const size_t at = picture.find("\x9d\x01\x2a") + 3;
        for (const size_t offset : {at, at + 2}) {
            // Low byte first: 4096 is 0x1000, written as 00 10. A side has to stay below 16384 to
            // fit into its 14 bits.
            picture[offset] = static_cast<char>(side & 0xff);
            picture[offset + 1] = static_cast<char>(side >> 8);
        }
        return picture;
    };
    // A picture of 16 by 9 whose header claims 4096 by 4096. The assertion below makes sure that
    // the claim is what a reader of the header gets.
    const std::string bomb = sayingSize(ImageCodec::EncodeWebP(Bitmap(16, 9, {40, 90, 200, 255})), 4096);
    ASSERT_EQ(ImageCodec::WebPSize(bomb), ImageCodec::Size(4096, 4096));
    const std::string builtIn = Assets::Read("MapsCovers/High Bar.webp");
    ASSERT_EQ(ImageCodec::WebPSize(builtIn), ImageCodec::Size(640, 360));
    // Without alpha, the encoder writes the simple format: a lone bitstream that a frame can hold.
    const std::string opaque = ImageCodec::EncodeWebP(Bitmap(640, 360, {40, 90, 200, 255}));
    // Bytes 12 to 15 name the first chunk. "VP8 " with its space is the lossy bitstream, which
    // Animation can wrap as it is.
    ASSERT_EQ(opaque.substr(12, 4), "VP8 ");
    struct Case {
        const char* cover;
        std::string bytes;
        bool isTaken;
    };
    // Covers of 640 by 360 and of 512 by 256 are taken, and one more pixel in width is not. The
    // refused ones each fail in their own way: a size only claimed, a file cut short, several
    // frames, another format, too much to decode, or no picture at all.
    const std::vector<Case> cases{
        {"the editor's", ImageCodec::EncodeWebP(Bitmap(640, 360)), true},
        {"an old save's", ImageCodec::EncodeWebP(Bitmap(512, 256)), true},
        {"one pixel too wide", ImageCodec::EncodeWebP(Bitmap(641, 360)), false},
        {"a small file that says 4096 by 4096", bomb, false},
        {"a built-in map's", builtIn, true},
        {"the first half of a built-in map's", builtIn.substr(0, builtIn.size() / 2), false},
        {"an animation of two opaque pictures", Animation(opaque, {640, 360}, 2), false},
        {"a PNG", ImageCodec::EncodePng(Bitmap(16, 9)), false},
        {"an image tool's lossless one", CostlyCover::ByEncoder(CostlyCover::Noise()), true},
        {"an image tool's lossless one of an old save's size", CostlyCover::ByEncoder(CostlyCover::Noise(512, 256)),
         true},
        {"a lossless one of a group of codes every 4 by 4 pixels", CostlyCover::Lossless(), false},
        {"no picture", "RIFF\x10\0\0\0WEBPVP8 not a picture"s, false},
    };
    // Takes the body by value, so the same room can be sent with each cover. The bytes pass
    // through ToJson to get the form in which the server reads them.
    const auto withCover = [](json body, const std::string& cover) {
        body["Image"] = json::parse(ToJson(Bytes(cover.begin(), cover.end())));
        return body;
    };
    const json room = json::parse(
        ToJson(DTOs::StartRoomRequest{"en", "Playground", {}, {}, false, LevelData{.BarTransforms = {{.PosY = 4}}}}));
    // Shows that the room itself is acceptable, so a 400 below comes from the cover.
    EXPECT_EQ(ada.Send("POST /v1/rooms", room).status, 200) << "without a cover";
    for (const Case& test : cases) {
        // Each case's room has a creator of its own, since a creator's room limit is checked before the cover.
        RemotePlayer creator = server.Player();
        for (const auto& [route, body] : {std::pair{"POST /v1/maps", RemotePlayer::MapUpload(NewGuid(), "M", Public)},
                                          {"POST /v1/favorites", RemotePlayer::MapUpload(NewGuid(), "F", Private)},
                                          {"POST /v1/rooms", room}}) {
            RemotePlayer& sender = std::string(route) == "POST /v1/rooms" ? creator : ada;
            const int status = sender.Send(route, withCover(body, test.bytes)).status;
            // The three routes must agree on every cover. They differ only in how they say yes:
            // 204 for a favourite, 200 for a map or a room.
            EXPECT_EQ(status, test.isTaken ? (std::string(route) == "POST /v1/favorites" ? 204 : 200) : 400)
                << route << " with " << test.cover;
        }
    }
}

TEST_F(ServerTest, AFriendRequestIsAskedRejectedAndLaterAccepted) {
    const auto ask = [&] { return ada.Send("POST /v1/friends/requests", {{"TargetDisplayName", ben.name}}).status; };
    // Ben answers as the game would: he looks the asker up among the candidates and takes the
    // request's id from there. The status 2 is checked each time, so the request has to be pending
    // again after the rejection.
    const auto answer = [&](const char* how) {
        const json known = ben.Do("POST /v1/friends/candidates", {{"PlayFabIds", {ada.id, "unknown"}}});
        EXPECT_EQ(known.at(0)["RelationshipStatus"], 2);
        ben.Do(fmt::format("POST /v1/friends/requests/{}/{}", known[0]["RequestId"].dump(), how));
    };
    EXPECT_EQ(ask(), 204);
    // 409 while the first request is still open, and 429 once it has been rejected, until some
    // time has passed.
    EXPECT_EQ(ask(), 409);
    answer("reject");
    EXPECT_EQ(ask(), 429);
    // Dates the rejection far back. That ends the wait without moving the server's clock, which
    // would age the tickets too.
    server.Store().Write([](Db& db) { db.Execute("UPDATE friend_requests SET rejected = 1"); });
    EXPECT_EQ(ask(), 204);
    answer("accept");
    EXPECT_THAT(Column(ada.Do("GET /v1/friends"), "DisplayName"), ElementsAre(ben.name));
    // One side ends the friendship, and it is gone for the other as well.
    ada.Do("DELETE /v1/friends/" + ben.id);
    EXPECT_THAT(ben.Do("GET /v1/friends"), testing::IsEmpty());
}

TEST_F(ServerTest, NamesAreUniqueModeratedAndNotChangedWithoutEnd) {
    const auto rename = [](RemotePlayer& player, const std::string& name) {
        return player.Send("PATCH /v1/players/displayname", {{"DisplayName", name}}).status;
    };
    EXPECT_EQ(rename(ada, "Classy Ärmel"), 200);
    // The name is ada's apart from the case, also of the Ä, and the spaces around it, so it counts
    // as taken.
    EXPECT_EQ(rename(ben, " classy äRMEL "), 409);
    for (const char* name : {"", "BigSh1t", "two\nlines", "me@example.com"}) EXPECT_EQ(rename(ben, name), 400) << name;
    EXPECT_EQ(ben.Do("POST /v1/moderation/check", {{"Text", "me@example.com"}})["Category"], "pii_email");
    // With the first rename these make five for ada. The sixth is refused for their number,
    // although the name itself is fine.
    for (const char* name : {"Ann", "Bea", "Cat", "Dot"}) EXPECT_EQ(rename(ada, name), 200);
    EXPECT_EQ(rename(ada, "Eve"), 429);
}

TEST_F(ServerTest, ANameThatHidesCharactersOrTurnsTheTextAroundIsRefused) {
    const auto rename = [](RemotePlayer& player, const std::string& name) {
        return player.Send("PATCH /v1/players/displayname", {{"DisplayName", name}}).status;
    };
    // Some of the refused names look just like this one. They must get 400 for their characters,
    // not 409 for the clash.
    ASSERT_EQ(rename(ada, "Acrobat"), 200);
    const std::vector<std::pair<const char*, const char*>> refused{
        {"Acrobat\u200B", "a zero-width space"},
        {"Acro\u2060bat", "a word joiner"},
        {"\uFEFFAcrobat", "a zero-width no-break space"},
        {"Acro\u00ADbat", "a soft hyphen"},
        {"Acrobat\u3164", "a Hangul filler"},
        {"Acrobat\u2800", "a blank Braille cell"},
        {"Ann \u202Etobor\u202C", "a right-to-left override"},
        {"Ann \u2066x\u2069", "a left-to-right isolate"},
        {"Ann\u200F", "a right-to-left mark"},
        {"Ann\u061C", "an Arabic letter mark"},
        {"Ann\u0085Bea", "a control character beyond ASCII"},
        {"Ann\u2028Bea", "a line separator"},
        {"Ann\U000E0041", "a tag outside an emoji sequence"},
        {"\u200D\u200D", "nothing but joiners"},
        {"Ann\u200D", "a joiner with nothing to join"},
        {"Ann \uFE0F", "a variation selector after a space"},
    };
    for (const auto& [name, what] : refused) EXPECT_EQ(rename(ben, name), 400) << what;

    // The same characters are welcome where a script or an emoji needs them: U+200D joins two
    // emoji here, but stood alone or at the end of a name above.
    const std::vector<std::pair<const char*, const char*>> allowed{
        {"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645", "Persian with its zero-width non-joiner"},
        {"\U0001F469\u200D\U0001F4BB Dev", "an emoji sequence joined by U+200D"},
        {"\U0001F3F3\uFE0F\u200D\U0001F308 Pride", "an emoji sequence with its variation selector"},
        {"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F Fan", "the flag of England"},
        {"\u0633\u0627\u0631\u0629", "Arabic"},
        {"\u05E9\u05E8\u05D4", "Hebrew"},
    };
    for (const auto& [name, what] : allowed) {
        // A new player for each name, so that the limit on renames is not met.
        RemotePlayer player = server.Player();
        EXPECT_EQ(rename(player, name), 200) << what;
    }
    // U+200C may stand in a name but is left out when names are compared. Otherwise two players
    // could have names that look the same.
    EXPECT_EQ(rename(ben, "Acro\u200Cbat"), 409) << "differs from Acrobat only by an invisible character";
    EXPECT_EQ(rename(ben, "\u0645\u06CC\u062E\u0648\u0627\u0647\u0645"), 409) << "the Persian name without its joiner";

    // A name stored before it was refused stays the account's.
    const std::string older = "Old\u200Bname";
    // Goes past the route, which would refuse this name. The next sign-in has to give it back
    // unchanged.
    server.Store().Write([&](Db& db) {
        db.Execute("UPDATE accounts SET name = ?, name_key = ? WHERE id = ?",
                   {older, Unicode::FoldCase(older), ada.id});
    });
    EXPECT_EQ(server.Player("ada's secret").name, older);
}

TEST_F(ServerTest, TextsThatOthersSeeAreCheckedAsTheyShow) {
    enum class Where { WordCheck, MapName, RoomName, RoomLanguage, DisplayName };
    using enum Where;
    // The name that the DisplayName row below runs into.
    ASSERT_EQ(ada.Send("PATCH /v1/players/displayname", {{"DisplayName", "Ab cd"}}).status, 200);
    // Each case as a new player, so that no quota or rename limit is met.
    const auto statusOf = [&](Where where, const std::string& text) {
        RemotePlayer player = server.Player();
        VelmoraShared::DTOs::StartRoomRequest room{
            .Language = "en", .Name = "Playground", .Data = LevelData{.BarTransforms = {{.PosY = 4}}}};
        switch (where) {
            case WordCheck: return player.Do("POST /v1/moderation/check", {{"Text", text}})["Allowed"] ? 200 : 400;
            case MapName: return player.Send("POST /v1/maps", RemotePlayer::MapUpload(NewGuid(), text, Public)).status;
            case RoomName: room.Name = text; break;
            case RoomLanguage: room.Language = text; break;
            case DisplayName: return player.Send("PATCH /v1/players/displayname", {{"DisplayName", text}}).status;
        }
        return player.Send("POST /v1/rooms", json::parse(ToJson(room))).status;
    };
    // The display names differ from "Ab cd" only in the kind of space, and the last also in case.
    // All of them count as the same name, so they are refused as taken and not as bad text.
    const std::vector<std::tuple<Where, std::vector<std::string>, int>> cases{
        {WordCheck,
         {"bastard", "bas\u200Btard", "bas\u00ADtard", "bas\u2060tard", "bastard\u200B", "Call 555\u200B123\u200B4567"},
         400},
        {MapName, {"bas\u200Btard", "Map \u202Elive\u202C", "Map\u200B", "Map \u2066x\u2069"}, 400},
        {RoomName, {"bas\u00ADtard", "Room \u202Elive\u202C", "Room\u200B", "Room \u2066x\u2069"}, 400},
        {RoomLanguage, {"en\u202E", "\u200Ben", "\u2066en\u2069"}, 400},
        {DisplayName, {"Ab\u00A0cd", "Ab\u3000cd", "Ab\u2000cd", "Ab\u205Fcd", "Ab\u202Fcd", "AB\u1680CD"}, 409},
    };
    const std::vector<std::string> shown{
        "Plain Name",
        "\u0633\u0627\u0631\u0629",
        "\u05E9\u05E8\u05D4",
        "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645",
        "\U0001F469\u200D\U0001F4BB Dev",
        "\U0001F3F3\uFE0F\u200D\U0001F308 Pride",
    };
    for (const auto& [where, texts, status] : cases) {
        for (const std::string& text : texts)
            EXPECT_EQ(statusOf(where, text), status) << static_cast<int>(where) << " " << text;
    }
    // The language of a room is left out, since these texts are names.
    for (const Where where : {WordCheck, MapName, RoomName, DisplayName}) {
        for (const std::string& text : shown)
            EXPECT_EQ(statusOf(where, text), 200) << static_cast<int>(where) << " " << text;
    }
}

TEST_F(ServerTest, TextsAreCheckedAsTheyRead) {
    enum class Where { WordCheck, MapName, RoomName, DisplayName };
    using enum Where;
    // Each case as a new player, so that no quota or rename limit is met. A text that the check refuses counts as 400.
    const auto statusOf = [&](Where where, const std::string& text) {
        RemotePlayer player = server.Player();
        switch (where) {
            case WordCheck: {
                const HttpResponse answer = player.Send("POST /v1/moderation/check", {{"Text", text}});
                // A check that answers 200 but does not allow the text becomes 400. Other statuses
                // pass through as they are.
                return answer.status == 200 && !json::parse(answer.body)["Allowed"].get<bool>() ? 400 : answer.status;
            }
            case MapName: return player.Send("POST /v1/maps", RemotePlayer::MapUpload(NewGuid(), text, Public)).status;
            case RoomName: {
                const VelmoraShared::DTOs::StartRoomRequest room{
                    .Language = "en", .Name = text, .Data = LevelData{.BarTransforms = {{.PosY = 4}}}};
                return player.Send("POST /v1/rooms", json::parse(ToJson(room))).status;
            }
            case DisplayName: return player.Send("PATCH /v1/players/displayname", {{"DisplayName", text}}).status;
        }
        return 0;
    };
    const std::vector everywhere{WordCheck, MapName, RoomName, DisplayName};
    // Letters of other styles or widths, mixed case and accents written apart must not hide a
    // word. Texts with a tab or a line break go to the word check alone, because a name may not
    // hold them in any case. "Scunthorpe" must pass, although a blocked word is part of it.
    const std::vector<std::tuple<std::vector<Where>, std::vector<std::string>, int>> cases{
        {everywhere,
         {"sHit", "bAstard", "CuNt", "you sHit", "ｂａｓｔａｒｄ", "𝐛𝐚𝐬𝐭𝐚𝐫𝐝", "ⓑⓐⓢⓣⓐⓡⓓ", "cabro\u0301n",
          "ｊｏｈｎ＠ｅｘａｍｐｌｅ．ｃｏｍ", "\u0301\u0301"},
         400},
        {{WordCheck}, {"you\tbastard", "you\nbastard", "site DOT\tco", "\u200B\u2060"}, 400},
        {everywhere,
         {"Plain Name", "GoodGame", "Scunthorpe", "\u0633\u0627\u0631\u0629",
          "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645", "\U0001F469\u200D\U0001F4BB Dev"},
         200},
        {{WordCheck}, {"Nice swing\nsee you"}, 200},
    };
    for (const auto& [places, texts, status] : cases) {
        for (const Where where : places) {
            for (const std::string& text : texts)
                EXPECT_EQ(statusOf(where, text), status) << static_cast<int>(where) << " " << text;
        }
    }

    // Every whole word of the list, with every second letter a capital.
    RemotePlayer checker = server.Player();
    const ContentNode list = ContentNode::Load("server/blocked-words.json");
    for (const ContentNode& word : list.Items("words")) {
        icu::UnicodeString mixed = icu::UnicodeString::fromUTF8(word.As<std::string>());
        // Starts at the second character and goes on by two, so "word" would become "wOrD". Moving
        // by code points keeps a character of two UTF-16 units whole.
        for (int i = mixed.moveIndex32(0, 1); i < mixed.length(); i = mixed.moveIndex32(i, 2))
            mixed.replace(i, U16_LENGTH(mixed.char32At(i)), u_toupper(mixed.char32At(i)));
        std::string text;
        mixed.toUTF8String(text);
        // Each word is tried alone and after another one, since a word must be found wherever it
        // stands in the text.
        for (const std::string& said : {text, "you " + text})
            EXPECT_FALSE(checker.Do("POST /v1/moderation/check", {{"Text", said}})["Allowed"]) << said;
    }

    // In each pair the second name reads like the first but is made of other code points: an
    // accent written apart, full-width letters, a mathematical bold A. The first must be taken
    // before the second is tried.
    for (const auto& [first, alike] :
         {std::pair("José", "Jose\u0301"), {"Admin", "Ａｄｍｉｎ"}, {"Acrobat", "𝐀crobat"}}) {
        ASSERT_EQ(statusOf(DisplayName, first), 200) << first;
        EXPECT_EQ(statusOf(DisplayName, alike), 409) << alike;
    }
    // A name stored under the key of simple case folding is still found by it, for a clash and by a search.
    const std::string older = "Straße";
    // Simple folding keeps the ß, where full folding makes it "ss". The two keys differ, so a
    // lookup by the newer key alone would miss this account.
    server.Store().Write([&](Db& db) {
        db.Execute("UPDATE accounts SET name = ?, name_key = ? WHERE id = ?",
                   {older, Unicode::FoldCase(older), ada.id});
    });
    EXPECT_EQ(statusOf(DisplayName, older), 409);
    // The map's own name has nothing of the search text, so it can be found only by the name of
    // its creator.
    const std::string map = ada.AddMap("Bars");
    EXPECT_THAT(Column(ben.Do("GET /v1/maps/search/" + Url::Escape("straße")), "Id"), ElementsAre(map));
}

TEST_F(ServerTest, DigitsStandForLettersOnlyInAWord) {
    // A score, a room number or a year is a number; digits and signs among letters spell the word they hide.
    const std::vector<std::pair<std::string, bool>> cases{
        {"I scored 455 points", true},
        {"Room 455 is full", true},
        {"7175 points!", true},
        {"$5 for 1 swing", true},
        {"a55", false},
        {"sh1t", false},
        {"$hit", false},
        {"b1tch", false},
        {"you @ss", false},
        {"5h17", false},
    };
    for (const auto& [text, allowed] : cases) {
        RemotePlayer player = server.Player();
        EXPECT_EQ(player.Do("POST /v1/moderation/check", {{"Text", text}})["Allowed"], allowed) << text;
        // A map's name has to follow the same rule as the word check.
        EXPECT_EQ(player.Send("POST /v1/maps", RemotePlayer::MapUpload(NewGuid(), text, Public)).status,
                  allowed ? 200 : 400)
            << text;
    }
}

TEST_F(ServerTest, NamesStoredUnderTheFormerKeyAreTakenAfterARestart) {
    // As a server left them before names were read in their compatibility form; the last two now read alike.
    const std::vector<std::string> stored{"Ａｄｍｉｎ", "Jose\u0301", "𝐀crobat", "ＢＯＢ", "𝐁OB"};
    std::vector<std::string> owners;
    // Makes the accounts in the store, each with the key that the former rule gave its name. The
    // last two could both be stored because their former keys differ.
    server.Store().Write([&](Db& db) {
        for (const std::string& name : stored) {
            owners.push_back(Accounts::Create(db));
            db.Execute("UPDATE accounts SET name = ?, name_key = ? WHERE id = ?",
                       {name, Accounts::FormerNameKey(name), owners.back()});
        }
    });
    // The names have to be compared by the new rule once the server has started again on the same
    // data.
    server.Stop();
    server.Start();

    // Four claims cover the five names, as the last two both read as "bob".
    for (const char* claim : {"Admin", "José", "Acrobat", "bob"}) {
        RemotePlayer player = server.Player();
        EXPECT_EQ(player.Send("PATCH /v1/players/displayname", {{"DisplayName", claim}}).status, 409) << claim;
    }
    server.Store().Read([&](Db& db) {
        // Only the comparison changes. All five owners keep their names as written, also the two
        // that now read alike.
        for (size_t i = 0; i < stored.size(); ++i) EXPECT_EQ(Accounts::DisplayName(db, owners[i]), stored[i]);
    });
}

TEST_F(ServerTest, TheChatTierFollowsAnAgeThatIsGivenOnce) {
    EXPECT_FALSE(ada.Do("GET /v1/chat/access").contains("ChatTier"));
    const int thisMonth = MonthNumber(ServerOptions().clock());
    // Ages in months: 156 is tier 0 and 157 tier 1, 216 still tier 1 and 217 tier 2. Only month
    // and year are given, so in the month of a birthday the day may not have come yet, and the
    // younger tier applies.
    for (const auto [monthsOld, tier] : {std::pair(13 * 12, 0), {13 * 12 + 1, 1}, {18 * 12, 1}, {18 * 12 + 1, 2}}) {
        RemotePlayer player = server.Player();
        // Months are counted from year 0, so 24300 gives 24300 / 12 = 2025 and 24300 % 12 + 1 = 1,
        // January 2025.
        const int born = thisMonth - monthsOld;
        EXPECT_EQ(player.Do("POST /v1/chat/access/dob",
                            {{"BirthMonth", born % 12 + 1}, {"BirthYear", born / 12}})["ChatTier"],
                  tier);
        // A second date of birth is refused, and a later signal that says at least 30 does not
        // raise the tier either.
        EXPECT_EQ(player.Send("POST /v1/chat/access/dob", {{"BirthMonth", 1}, {"BirthYear", 1980}}).status, 409);
        EXPECT_EQ(player.Do("POST /v1/chat/access/native-signal",
                            {{"Provider", 3}, {"Status", 1}, {"LowerBound", 30}})["ChatTier"],
                  tier);
    }
}

TEST_F(ServerTest, ConcurrentClaimsGrantOneRewardADay) {
    for (int day = 0; day < 2; ++day) {
        std::vector<Task<HttpResponse>> claims;
        // Start does not wait for the answer, so the 16 claims are under way together and compete
        // for the same reward.
        for (int i = 0; i < 16; ++i) claims.push_back(ada.Start("POST /v1/dailyreward", {{"Claim", true}}));
        EXPECT_EQ(
            std::ranges::count_if(
                claims, [](const auto& claim) -> bool { return json::parse(Await(claim).body)["RewardGranted"]; }),
            1);
        // A day has 86,400 seconds. The 400 below that leave time for the claims themselves.
        EXPECT_GT(ada.Do("GET /v1/dailyreward")["SecondsRemaining"], 86'000);
        // A full day later the reward is due again, and the second pass must grant it once more,
        // again to a single claim.
        server.AdvanceClock(24h);
        ada.SignIn("ada's secret");
    }
}

TEST_F(ServerTest, TheShopServesItsFileInPagesAndSurvivesABrokenOne) {
    // The offer "over" expired long ago, so only "a" and "b" should appear. Only "a" has a German
    // title.
    Files::Write(server.DataPath() / "shop.json", R"([
        {"Item": {"Id": "a", "Title": "Hat"}, "Wordings": [{"Language": "de", "Title": "Hut"}]},
        {"Item": {"Id": "over", "ExpirationUtc": "2001-01-01T00:00:00Z"}},
        {"Item": {"Id": "b"}, "PublishedUtc": "2020-01-01T00:00:00Z"}])");
    server.MakeAdmin(ada.id);
    ada.Do("POST /v1/shop/refresh");
    // Broken, or past the shop's rules: more offers than the badge can count, a round longer than any offer runs.
    const json manyOffers = std::vector(ShopRules::MostOffers + 1, json{{"Item", {{"Id", "one"}}}});
    for (const std::string& broken : {std::string("[{"), manyOffers.dump(),
                                      std::string(R"([{"Item": {"Id": "monthly"}, "RenewsEveryDays": 30}])")}) {
        // The broken file replaces the good one on disk, and the refresh reports it with 500. The
        // pages read afterwards still come from the last file that could be used.
        Files::Write(server.DataPath() / "shop.json", broken);
        EXPECT_EQ(ada.Send("POST /v1/shop/refresh").status, 500) << broken.substr(0, 60);
    }

    const json first = ben.Do("GET /v1/shop?lang=de&limit=1");
    EXPECT_THAT(Column(first["Items"], "Title"), ElementsAre("Hut"));
    // The cursor leads to the second and last page. HasMore is false there, so the expired offer
    // does not count as one to come.
    const json second = ben.Do("GET /v1/shop?limit=1&cursor=" + first["NextCursor"].get<std::string>());
    EXPECT_THAT(Column(second["Items"], "Id"), ElementsAre("b"));
    EXPECT_EQ(second["HasMore"], false);
    // Of the two offers shown, "b" is the one with a date of publication, which is later than the
    // time given here.
    EXPECT_EQ(ben.Do("GET /v1/dailyreward?lastShopOpenTime=1000")["ShopNotificationCount"], 1);
}

TEST_F(ServerTest, TheDefaultShopSpeaksEveryLanguageServesItsPicturesAndRenewsItsWeeklyOffer) {
    const json english = ada.Do("GET /v1/shop");
    EXPECT_THAT(Column(english["Items"], "UnlockType"), ElementsAre("Free", "RewardedAd", "RedirectLink"));
    for (const Language& language : Localization::Languages()) {
        const json page = ada.Do(fmt::format("GET /v1/shop?lang={}", language.code));
        for (const json& item : page["Items"]) {
            EXPECT_FALSE(item["Title"].get<std::string>().empty()) << language.code;
            if (language.code != "en") EXPECT_NE(item["Title"], english["Items"][0]["Title"]) << language.code;
        }
    }
    const std::string thumbnail = english["Items"][0]["Thumbnail"];
    // The thumbnail is a full address on this server. Cutting off the server's part leaves the
    // route that Send expects.
    ASSERT_TRUE(thumbnail.starts_with(server.Url() + "/v1/shop/thumbnails/")) << thumbnail;
    const HttpResponse picture = ada.Send("GET " + thumbnail.substr(server.Url().size()));
    EXPECT_EQ(picture.status, 200);
    EXPECT_TRUE(ImageCodec::Decode(picture.body).has_value());
    // The escaped slash would lead out of the thumbnails to the shop's own file, so this has to
    // find nothing.
    EXPECT_EQ(ada.Send("GET /v1/shop/thumbnails/..%2Fshop.json").status, 404);

    // Reads when the third offer ends, which is the one that starts again each week.
    const auto endOfWeek = [&] {
        return *ParseIso8601(ada.Do("GET /v1/shop")["Items"][2]["ExpirationUtc"].get<std::string>());
    };
    const UtcTime first = endOfWeek();
    // Goes just past the end of the offer. The cast drops a fraction of a second, and the added
    // second makes up for it.
    server.AdvanceClock(std::chrono::duration_cast<std::chrono::seconds>(first - std::chrono::system_clock::now()) +
                        1s);
    ada.SignIn("ada's secret");
    // The new end is exactly seven days after the old one, not seven days after the moment of
    // asking.
    EXPECT_EQ(endOfWeek(), first + std::chrono::days(7)) << "the weekly offer starts again";
}

TEST_F(ServerTest, AMergeMovesEverythingAndEndsTheSource) {
    RemotePlayer buddy = server.Player();
    ada.Befriend(buddy);
    ada.Befriend(ben);
    ada.AddMap("Moved");
    ada.Do("POST /v1/sync", Progress(3, 40));
    ada.Do("POST /v1/dailyreward", {{"Claim", true}});
    // Ben names the account to take over by its ticket, so he must be signed in to both.
    ben.Do("POST /v1/players/merge", {{"SourceSessionTicket", ada.ticket}});

    EXPECT_THAT(Column(ben.Do("GET /v1/maps/mine"), "Name"), ElementsAre("Moved"));
    // Ada was a friend of both. Her friendship with buddy passes to ben, while the one with ben
    // himself disappears, so that he is not his own friend.
    EXPECT_THAT(Column(ben.Do("GET /v1/friends"), "PlayFabId"), ElementsAre(buddy.id));
    EXPECT_THAT(Column(buddy.Do("GET /v1/friends"), "PlayFabId"), ElementsAre(ben.id));
    // Ben sends an empty progress and gets ada's 40 back.
    EXPECT_EQ(ben.Do("POST /v1/sync", Progress(0, 0))["MoneyData"]["RegrabsCount"], 40);
    // Ada's claim of the day counts for ben now, so merging does not earn a second reward.
    EXPECT_EQ(ben.Do("POST /v1/dailyreward", {{"Claim", true}})["RewardGranted"], false);
    EXPECT_EQ(ada.Send("GET /v1/time").status, 401);
    // Ada's ticket has ended, but her secret signs in to the account that took over hers.
    EXPECT_EQ(server.Player("ada's secret").id, ben.id);
}

TEST_F(ServerTest, ASyncKeepsOnlySettingsThatTheSettingsScreenCanMake) {
    // Its sliders: volumes 0 to 1, quality -1 to 1, twist speed and strength -10 to 10; a NaN is the default.
    const struct {
        json sent;
        float kept;
    } cases[]{{"NaN", 0}, {"Infinity", 10}, {"-Infinity", -10}, {1e30, 10}, {-1e30, -10}, {-9.5, -9.5}};
    for (const auto& [sent, kept] : cases) {
        json body = Progress(0, 1);
        body["SettingsData"] = {{"TwistSpeed", sent},
                                {"PlayerStrength", sent},
                                {"MusicVolume", sent},
                                {"SoundsVolume", -1},
                                {"GraphicsQuality", 9}};
        const json answer = ada.Do("POST /v1/sync?forceOverwrite=true", body)["SettingsData"];
        EXPECT_EQ(answer["TwistSpeed"], kept) << sent;
        // The stored copy is checked as well as the answer, so a value that was corrected only on
        // its way out would be noticed.
        std::optional<CloudCopy> stored;
        server.Store().Read([&](Db& db) { stored = CloudCopy::Load(db, ada.id); });
        const DTOs::SettingsData& settings = stored.value().data.SettingsData.value();
        EXPECT_EQ(
            std::tuple(settings.TwistSpeed, settings.PlayerStrength, settings.SoundsVolume, settings.GraphicsQuality),
            std::tuple(kept, kept, 0, 1))
            << sent;
        // The volume that remains depends on the value sent, so only its range is checked.
        EXPECT_TRUE(settings.MusicVolume >= 0 && settings.MusicVolume <= 1) << sent;
    }
}

TEST_F(ServerTest, ADeletedAccountsCustomIdIsAnsweredAsDeletedAndMakesNoAccount) {
    const auto countAccounts = [&] {
        int count = 0;
        server.Store().Read([&](Db& db) { count = db.Count("SELECT count(*) FROM accounts"); });
        return count;
    };
    // Gives 0 for a successful login, and otherwise the error code from the body, which tells a
    // deleted id from an unknown one.
    const auto login = [&](const std::string& customId, bool create) {
        const HttpResponse answer = server.Visitor().Send("POST /account/LoginWithCustomID",
                                                          {{"CustomId", customId}, {"CreateAccount", create}});
        return answer.status == 200 ? 0 : json::parse(answer.body)["Code"].get<int>();
    };
    RemotePlayer social = server.Visitor();
    social.ticket = social.Do("POST /account/LoginWithGooglePlayGamesServices",
                              {{"ServerAuthCode", "player:cleo"}, {"CreateAccount", true}})["SessionTicket"];
    // Gives ada a second custom id, so that the deletion has two to remember.
    ada.Do("POST /account/LinkCustomID", {{"CustomId", "ada's second device"}, {"ForceLink", true}});
    ada.Do("POST /v1/sync", Progress(3, 40));
    ada.Do("POST /v1/players/deletion-request");
    // Counted after the deletion, so that the logins below must leave the number as it is.
    const int accounts = countAccounts();

    constexpr int Deleted = 1003, NotFound = 1001;
    // Asking to create an account changes nothing: a deleted id is answered as deleted either way.
    for (const bool create : {false, true}) {
        EXPECT_EQ(login("ada's secret", create), Deleted) << create;
        EXPECT_EQ(login("ada's second device", create), Deleted) << create;
    }
    EXPECT_EQ(login("never seen", false), NotFound);
    EXPECT_EQ(countAccounts(), accounts);
    server.Store().Read([&](Db& db) {
        // One row for each of ada's two ids, and the second query makes sure that the plain id is
        // not in them.
        EXPECT_EQ(db.Count("SELECT count(*) FROM deleted_identities"), 2);
        EXPECT_EQ(db.Count("SELECT count(*) FROM deleted_identities WHERE hash LIKE '%secret%'"), 0);
    });

    // The games platform's identity is the person's: a new account may start under it.
    social.Do("POST /v1/players/deletion-request");
    EXPECT_EQ(server.Visitor()
                  .Send("POST /account/LoginWithGooglePlayGamesServices",
                        {{"ServerAuthCode", "player:cleo"}, {"CreateAccount", true}})
                  .status,
              200);
    // After a year the id is one that the server never knew, and the next deletion forgets it.
    server.AdvanceClock(std::chrono::days(366));
    // The id is first unknown and then free, so a login that may create an account succeeds.
    EXPECT_EQ(login("ada's secret", false), NotFound);
    EXPECT_EQ(login("ada's secret", true), 0);
    // This deletion adds one row and clears the two that are over a year old, hence a count of 1.
    server.Player().Do("POST /v1/players/deletion-request");
    server.Store().Read([&](Db& db) { EXPECT_EQ(db.Count("SELECT count(*) FROM deleted_identities"), 1); });
}
