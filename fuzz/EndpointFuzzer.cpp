// Every endpoint of the server, called by a signed-in administrator with a body made from its record: members left
// out, null, of another type, empty or too large, or nothing but the input's bytes. No body may crash the server, nor
// make an endpoint fail (500), since each must refuse what it cannot use.
//
// An input is: the route, the path's parameter, the way the body is made, then pairs of a member of the example body
// and what becomes of it.
#include <nlohmann/json.hpp>

#include <span>

#include "Require.h"
#include "backend/dto/AccountRecords.h"
#include "backend/dto/ChatAccessRecords.h"
#include "backend/dto/FriendRecords.h"
#include "backend/dto/MapRecords.h"
#include "backend/dto/PlayerDataRecords.h"
#include "backend/dto/SignInRecords.h"
#include "core/Guid.h"
#include "core/Url.h"
#include "core/image/ImageCodec.h"
#include "server/Server.h"

namespace {

using nlohmann::json;
namespace DTOs = VelmoraShared::DTOs;
namespace SignIn = VelmoraShared::Accounts;
namespace Chat = VelmoraShared::ChatAccess;

/// The server's state is thrown away after this many inputs, so that quotas and limits that fill up do not hide the
/// endpoints behind them.
constexpr int InputsPerWorld = 2000;
/// What the clock moves on each input, which lets the write limits of one account refill.
constexpr std::chrono::seconds Tick{1};
constexpr std::string_view Origin = "https://127.0.0.1:7443";
constexpr std::string_view Peer = "127.0.0.1";

std::atomic<int64_t> ticks = 0;

UtcTime Now() {
    return UtcTime(std::chrono::hours(500'000) + Tick * ticks.load());
}

std::filesystem::path NewFolder() {
    const auto folder = std::filesystem::temp_directory_path() / ("velmora-endpoint-fuzzer-" + NewGuid());
    std::filesystem::create_directories(folder);
    return folder;
}

LevelData SampleLevel() {
    return {.BarTransforms = {{.PosY = 4}},
            .GroundTransforms = {{.PosY = 0}},
            .LevelAdjustments = LevelAdjustments{1, 1, 0, 0, "#FF0000FF", "#00FF00FF"}};
}

DTOs::PlayerData SamplePlayerData() {
    const DTOs::CharacterCategorySelection hat{.SelectedIndex = 1, .Attributes = {{.IntValue = 2}}};
    return {
        .SyncData = DTOs::SyncData{1, 1000},
        .MoneyData = DTOs::MoneyData{10, 2, 3},
        .SettingsData = DTOs::SettingsData{.Language = "English"},
        .CosmeticInventories = DTOs::CosmeticInventories{{{.CategoryInventories = {{.UnlockedItemIndices = {0, 1}}}}}},
        .CharacterSelection = DTOs::CharacterSelection{.CategorySelections = {hat}},
        .LevelAdjustments = LevelAdjustments{1, 1, 0, 0, "#FF0000FF", {}}};
}

/// A cover that the server takes.
Bytes SmallCover() {
    const std::string picture = ImageCodec::EncodeWebP(Bitmap(16, 9));
    return {picture.begin(), picture.end()};
}

/// The ids that stand in a path's parameter: the caller's map, favourite and room, the other account, the friend
/// request that it sent, and an id of nothing.
struct Ids {
    std::string me, ticket, other, otherTicket, map = "fuzzmap", favorite = "fuzzfavorite", room, request = "1";
};

/// A valid body for each route, which the input then spoils. Empty for those that take none.
std::map<std::string, std::string> Examples(const Ids& ids) {
    const Bytes cover = SmallCover();
    const SignIn::IdentityRequest customId{.CustomId = "fuzzer", .CreateAccount = true, .DeviceKey = "device"};
    const SignIn::IdentityRequest platform{.ServerAuthCode = "player:fuzzer", .CreateAccount = true};
    return {
        {"POST /account/LoginWithCustomID", ToJson(customId)},
        {"POST /account/LoginWithGooglePlayGamesServices", ToJson(platform)},
        {"POST /account/LinkCustomID", ToJson(SignIn::IdentityRequest{.CustomId = "another", .ForceLink = true})},
        {"POST /account/LinkGooglePlayGamesServicesAccount", ToJson(platform)},
        {"POST /account/GetPlayFabIDsFromGooglePlayGamesPlayerIDs", ToJson(SignIn::PlatformIdsRequest{{"a", "b"}})},
        {"POST /account/GetPlayFabIDsFromGameCenterIDs", ToJson(SignIn::PlatformIdsRequest{{"a"}})},
        {"PATCH /v1/players/displayname", ToJson(DTOs::RenamePlayerRequest{"Fuzzy Name"})},
        {"POST /v1/players/merge", ToJson(DTOs::MergeAccountRequest{ids.otherTicket})},
        {"POST /v1/players/deletion-request", ""},
        {"POST /v1/sync", ToJson(SamplePlayerData())},
        {"GET /v1/time", ""},
        {"GET /v1/maps/mine", ""},
        {"GET /v1/maps/recents", ""},
        {"GET /v1/maps/populars", ""},
        {"GET /v1/maps/search/{}", ""},
        {"POST /v1/maps",
         ToJson(DTOs::AddMapRequest{"fuzznew", "New", "Me", MapVisibility::Public, SampleLevel(), cover})},
        {"GET /v1/maps/{}", ""},
        {"GET /v1/maps/{}/image", ""},
        {"GET /covers/maps/{}", ""},
        {"DELETE /v1/maps/{}", ""},
        {"PATCH /v1/maps/{}", ToJson(DTOs::UpdateMapRequest{"Renamed", MapVisibility::Friends})},
        {"PATCH /v1/maps/{}/visibility", ToJson(DTOs::UpdateMapVisibilityRequest{MapVisibility::Public})},
        {"GET /v1/favorites", ""},
        {"POST /v1/favorites", ToJson(DTOs::AddFavoriteRequest{"fuzzfav2", "Fav", ids.map, SampleLevel(), cover})},
        {"DELETE /v1/favorites/{}", ""},
        {"GET /v1/favorites/{}", ""},
        {"GET /v1/favorites/{}/image", ""},
        {"GET /v1/friends", ""},
        {"DELETE /v1/friends/{}", ""},
        {"POST /v1/friends/candidates", ToJson(DTOs::FriendCandidateLookupRequest{{ids.other, "nobody"}})},
        {"GET /v1/friends/requests", ""},
        {"POST /v1/friends/requests", ToJson(DTOs::SendFriendRequest{"Somebody"})},
        {"POST /v1/friends/requests/by-id", ToJson(DTOs::SendFriendRequestByIdRequest{ids.other})},
        {"POST /v1/friends/requests/{}/accept", ""},
        {"POST /v1/friends/requests/{}/reject", ""},
        {"DELETE /v1/friends/requests/{}", ""},
        {"GET /v1/chat/access", ""},
        {"POST /v1/chat/access/dob", ToJson(Chat::SubmitChatDobRequest{5, 1990})},
        {"POST /v1/chat/access/native-signal",
         ToJson(Chat::SubmitNativeAgeSignalRequest{.LowerBound = 13, .UpperBound = 17, .DeclarationMethod = "x"})},
        {"POST /v1/chat/report", ToJson(DTOs::ReportChatRequest{ids.other, ids.room})},
        {"POST /v1/moderation/check", ToJson(DTOs::TextModerationRequest{"Hello"})},
        {"GET /v1/shop", ""},
        {"GET /v1/shop/thumbnails/{}", ""},
        {"POST /v1/shop/refresh", ""},
        {"GET /v1/dailyreward", ""},
        {"POST /v1/dailyreward", ToJson(DTOs::ClaimDailyRewardRequest{true, 1000})},
        {"GET /v1/rooms", ""},
        {"POST /v1/rooms", ToJson(DTOs::StartRoomRequest{"en", "Room", "Me", cover, false, SampleLevel()})},
        {"POST /v1/rooms/{}/join", ""},
        {"GET /v1/rooms/{}/player-map", ""},
        {"GET /v1/rooms/{}/image", ""},
        {"DELETE /v1/rooms/{}", ""},
    };
}

/// Spoils a body, two bytes of the input at a time: which of its members, and what becomes of it. Half the first
/// byte's values pick among the members of the body itself, which an endpoint reads first, and the other half among
/// all members at any depth, counted in the order in which they are written.
class Spoiler {
public:
    explicit Spoiler(std::span<const uint8_t> input) : input(input) {}

    void Spoil(json& body) {
        std::vector<json::json_pointer> members;
        Collect(body, json::json_pointer(), members);
        for (size_t at = 0; at + 1 < input.size() && !members.empty(); at += 2) {
            const json::json_pointer& member = Pick(members, input[at]);
            if (!body.contains(member)) continue;
            if (input[at + 1] % Count == Remove) {
                json& parent = body.at(member.parent_pointer());
                parent.is_object() ? void(parent.erase(member.back())) : parent.erase(std::stoul(member.back()));
                members.clear();
                Collect(body, json::json_pointer(), members);
            } else {
                body.at(member) = Changed(body.at(member), input[at + 1]);
            }
        }
    }

private:
    enum Choice : uint8_t { Remove, Null, OtherType, Empty, Large, Count };

    static const json::json_pointer& Pick(const std::vector<json::json_pointer>& members, uint8_t byte) {
        constexpr uint8_t Half = 128;
        if (byte >= Half) return members[byte % members.size()];
        std::vector<const json::json_pointer*> outer;
        for (const auto& member : members) {
            if (member.parent_pointer().empty()) outer.push_back(&member);
        }
        return outer.empty() ? members[byte % members.size()] : *outer[byte % outer.size()];
    }

    static void Collect(const json& node, const json::json_pointer& at, std::vector<json::json_pointer>& members) {
        if (node.is_object()) {
            for (const auto& [name, value] : node.items()) {
                members.push_back(at / name);
                Collect(value, at / name, members);
            }
        } else if (node.is_array()) {
            for (size_t i = 0; i < node.size(); ++i) {
                members.push_back(at / i);
                Collect(node[i], at / i, members);
            }
        }
    }

    /// The choice is the byte's remainder, and the rest of the byte picks among its values.
    static json Changed(const json& node, uint8_t byte) {
        const size_t pick = byte / Count;
        switch (byte % Count) {
            case Null: return nullptr;
            case OtherType: return OtherTypes()[pick % OtherTypes().size()];
            case Empty:
                return node.is_string()   ? json("")
                       : node.is_array()  ? json::array()
                       : node.is_object() ? json::object()
                                          : json(0);
            default: return Enlarged(node, pick);
        }
    }

    static json Enlarged(const json& node, size_t pick) {
        constexpr std::array textLengths{65, 1025, 70'000};
        constexpr std::array numbers{2147483648.0, -2147483649.0, 9.3e18, 1e308, -1e308};
        if (node.is_string()) return std::string(textLengths[pick % textLengths.size()], 'x');
        if (node.is_array()) return json::array_t(300, node.empty() ? json(0) : node[0]);
        return numbers[pick % numbers.size()];
    }

    static const std::vector<json>& OtherTypes() {
        static const std::vector<json> values{"text", 0, -1, 0.5, true, json::array(), json::object(), "1", 4294967296};
        return values;
    }

    std::span<const uint8_t> input;
};

/// A server without its listener, in a folder of its own.
class World {
public:
    World()
        : folder(NewFolder()),
          database(folder),
          shop(folder),
          rooms(folder, std::string(Peer), 0, database, TheModeration(), Now),
          router(database, Now) {
        AddAllEndpoints(router, {}, TheModeration(), shop, rooms);
        SetUp();
        examples = Examples(ids);
        // A new endpoint needs its example here.
        for (const std::string& route : router.Routes()) Require(examples.contains(route));
        routes = router.Routes();
    }

    ~World() { std::filesystem::remove_all(folder); }

    void Call(std::span<const uint8_t> input) {
        if (input.size() < 3) return;
        const std::string& route = routes[input[0] % routes.size()];
        const std::array parameters{ids.map, ids.favorite, ids.room, ids.other, ids.request, std::string("nothing")};
        const std::string& parameter = parameters[input[1] % parameters.size()];
        std::string body(AsText(input.subspan(3)));
        if (input[2] % 8 != 0) {
            const std::string& example = examples.at(route);
            if (example.empty()) {
                body.clear();
            } else {
                json spoiled = json::parse(example);
                Spoiler(input.subspan(3)).Spoil(spoiled);
                body = spoiled.dump();
            }
        }
        const Reply reply = Send(route, parameter, std::move(body), ids.ticket);
        Require(reply.status < Status::ServerError);
    }

    /// Signs in again after an input has deleted the account, or merged it away.
    void KeepSignedIn() {
        bool isSignedIn = false;
        database.Read([&](Db& db) { isSignedIn = Accounts::FindSession(db, ids.ticket, Now()).has_value(); });
        if (!isSignedIn) SetUp();
    }

    int inputs = 0;

private:
    static const Moderation& TheModeration() {
        static const Moderation moderation;
        return moderation;
    }

    Reply Send(std::string_view route, std::string_view parameter, std::string body, const std::string& ticket) {
        Request request{.method = std::string(route.substr(0, route.find(' '))),
                        .ticket = ticket,
                        .origin = std::string(Origin),
                        .peer = std::string(Peer)};
        std::string target(route.substr(route.find(' ') + 1));
        if (const size_t at = target.find("{}"); at != target.npos) target.replace(at, 2, Url::Escape(parameter));
        request.SetTarget(target);
        // As the listener does it.
        request.isBodyTooLarge = body.size() > router.BodyLimit(request);
        if (!request.isBodyTooLarge) request.body = std::move(body);
        return router.Answer(request);
    }

    json Do(std::string_view route, std::string body, const std::string& ticket) {
        const Reply reply = Send(route, {}, std::move(body), ticket);
        Require(reply.status < 300);
        return reply.body.empty() ? json() : json::parse(reply.body);
    }

    SignIn::LoginResult SignInAs(const std::string& customId) {
        const std::string login = ToJson(SignIn::IdentityRequest{.CustomId = customId, .CreateAccount = true});
        return FromJson<SignIn::LoginResult>(Do("POST /account/LoginWithCustomID", login, {}).dump()).value();
    }

    /// What the endpoints' parameters name. Only the sign-in must succeed: what an input has done before may leave
    /// the rest refused, which then stays as it was. Each time under new custom ids, since a deleted account's stay
    /// refused.
    void SetUp() {
        ++generation;
        const auto me = SignInAs(fmt::format("fuzzer {}", generation));
        const auto other = SignInAs(fmt::format("other {}", generation));
        ids.me = me.PlayFabId;
        ids.ticket = me.SessionTicket;
        ids.other = other.PlayFabId;
        ids.otherTicket = other.SessionTicket;
        database.Write([&](Db& db) { Accounts::GrantAdmin(db, ids.me); });
        const Bytes cover = SmallCover();
        const auto map = DTOs::AddMapRequest{ids.map, "Mine", "Me", MapVisibility::Public, SampleLevel(), cover};
        Send("POST /v1/maps", {}, ToJson(map), ids.ticket);
        const auto favorite = DTOs::AddFavoriteRequest{ids.favorite, "Fav", {}, SampleLevel(), cover};
        Send("POST /v1/favorites", {}, ToJson(favorite), ids.ticket);
        const auto room = DTOs::StartRoomRequest{"en", "Room", "Me", cover, false, SampleLevel()};
        const Reply opened = Send("POST /v1/rooms", {}, ToJson(room), ids.ticket);
        if (opened.status == Status::Ok) ids.room = FromJson<DTOs::StartRoomResponse>(opened.body)->RoomId.value();
        Send("POST /v1/friends/requests/by-id", {}, ToJson(DTOs::SendFriendRequestByIdRequest{ids.me}),
             ids.otherTicket);
    }

    const std::filesystem::path folder;
    Database database;
    ShopFeed shop;
    RoomService rooms;
    Router router;
    Ids ids;
    int generation = 0;  ///< Of the signed-in accounts.
    std::map<std::string, std::string> examples;
    std::vector<std::string> routes;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<World> world;
    if (!world || world->inputs >= InputsPerWorld) {
        world.reset();
        world = std::make_unique<World>();
    }
    world->KeepSignedIn();
    ++world->inputs;
    ++ticks;
    world->Call({data, size});
    return 0;
}
