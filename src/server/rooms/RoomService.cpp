/*
 * Answers the HTTP requests about rooms and tells the rooms' own thread what it has to know about
 * accounts. Create puts a room into the registry and Join issues a token for it, and the replies
 * name the host and UDP port where the player then connects to the room host. That host works on
 * the same registry and comes back here, through IChatAuthority, for an account's chat standing
 * and for the check of a text. So HTTP handlers and the rooms' thread both run through this class,
 * and they share the registry, which has its own lock.
 */
#include "server/rooms/RoomService.h"

#include "backend/dto/LanguageNames.h"
#include "core/Files.h"
#include "server/accounts/SyncRule.h"
#include "server/maps/Uploads.h"
#include "server/social/ChatAge.h"
#include "server/social/Friends.h"
#include "server/social/Moderation.h"

namespace {

struct RoomSettings {
    std::vector<std::string> translator;
    RECORD_FIELDS(translator)
};

// When there is no file to read, it counts as an empty object, which gives an empty command and so
// no translator. Broken JSON is thrown on with the file's path in front, and ends the construction
// of the service.
Translator ReadTranslator(const std::filesystem::path& file) try {
    return {FromJson<RoomSettings>(Files::Read(file).value_or("{}")).value_or(RoomSettings()).translator};
} catch (const JsonError& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

UdpSocket Listen(const std::string& address, int port) {
    const std::optional<Endpoint> local = Endpoint::Resolve(address, static_cast<uint16_t>(port));
    if (!local) throw std::runtime_error("Cannot listen on " + address);
    return UdpSocket::Bind(*local);
}

/// The rooms are wherever the caller has found the server.
std::string HostAsCalled(const Call& call) {
    // Takes the origin apart by hand: what stands up to the two slashes goes, then the port.
    // "name:443" becomes "name", and "[a:b]:443" becomes "a:b", since the colons inside the
    // brackets belong to the host. Without a port the search finds nothing and the whole rest is
    // taken. The origin must contain the two slashes.
    std::string_view host = call.request.origin;
    host.remove_prefix(host.find("//") + 2);
    return std::string(host.starts_with('[') ? host.substr(1, host.find(']') - 1) : host.substr(0, host.find(':')));
}

// The friendship comes last because it alone needs the database; the other answers are already at
// hand.
bool Admits(const Room& room, const Call& call) {
    return !room.isPrivate || room.creatorId == call.Me() || call.caller.isAdmin ||
           AreFriends(call.db, room.creatorId, call.Me());
}

}  // namespace

// The host is the last member for a reason: its thread starts while it is being constructed and
// may use the registry and call back for the database, moderation and clock, which must all exist
// by then. In destruction it goes first, and its thread is joined while they are still there. Keep
// that order in the class.
RoomService::RoomService(const std::filesystem::path& dataFolder, const std::string& address, int port,
                         Database& database, const Moderation& moderation, Router::Clock clock)
    : database(database),
      moderation(moderation),
      clock(std::move(clock)),
      host(Listen(address, port), registry, *this, ReadTranslator(dataFolder / SettingsFileName)) {}

void RoomService::AddEndpoints(Router& router) {
    // Create tells outsiders apart by this copy, so it has to be taken before any request is
    // served.
    peers = router.Peers();
    router.Add("GET /v1/rooms", [this](Call& call) { return List(call); });
    router.Add("POST /v1/rooms", [this](Call& call) { return Create(call); }, {.carriesMap = true, .vets = true});
    router.Add("POST /v1/rooms/{}/join", [this](Call& call) { return Join(call); });
    router.Add("GET /v1/rooms/{}/player-map", [this](Call& call) { return Json(OpenToCaller(call)->map); });
    router.Add("GET /v1/rooms/{}/image", [this](Call& call) {
        const auto room = Existing(call);
        Demand(!room->cover.empty(), Status::NotFound, "The room has no cover");
        return Reply::Image({room->cover.begin(), room->cover.end()});
    });
    // Closing only takes the room out of the registry. A second call for the same room finds
    // nothing and is answered 404.
    const auto close = [this](Call& call) {
        Demand(registry.Close(call.parameter), Status::NotFound, "No such room");
        return Reply();
    };
    router.Add("DELETE /v1/rooms/{}", close, {Access::Administrator});
}

std::shared_ptr<const Room> RoomService::Existing(const Call& call) const {
    auto room = registry.Find(call.parameter);
    Demand(room != nullptr, Status::NotFound, "No such room");
    return room;
}

// Guards the map and the join token. The list and the cover do without it, so private rooms show
// up there for callers who cannot enter them.
std::shared_ptr<const Room> RoomService::OpenToCaller(const Call& call) const {
    auto room = Existing(call);
    Demand(Admits(*room, call), Status::Forbidden, "The room is for its creator's friends");
    return room;
}

Reply RoomService::List(const Call& call) const {
    std::vector<DTOs::RoomResponse> page;
    for (const auto& [room, playerCount] : registry.List(call.Query("cursor"), call.Limit())) {
        page.push_back({room->id, host.Port(), room->language, room->mapName, room->creatorName, playerCount,
                        room->isPrivate, HostAsCalled(call)});
    }
    return Json(page);
}

Reply RoomService::Create(const Call& call) {
    auto request = call.Body<DTOs::StartRoomRequest>();
    // The order matters: Data is looked into only after the validation has passed.
    Demand(VelmoraShared::Validation::IsValid(request) && request.Data->IsWithinLimits(), Status::BadRequest,
           "The room is not valid");
    Demand(moderation.AllowsName(request.Name), Status::BadRequest, "The name is not allowed");
    // A missing image becomes empty bytes, which is how a room without a cover is stored and why
    // its image is answered 404.
    Bytes cover = std::move(request.Image).value_or(Bytes());
    DemandCheapCover(cover);

    const std::string& peer = call.request.peer;
    // Only outsiders get a host and a line. For everyone else both stay empty, and the registry
    // then applies just the limits per creator and for the whole server.
    const bool isOutsider = peers.IsOutsider(peer);
    Room room{.creatorId = call.Me(),
              .creatorHost = isOutsider ? PeerRule::HostOf(peer) : "",
              .creatorLine = isOutsider ? PeerRule::LineOf(peer) : "",
              .creatorName = call.caller.displayName,
              .mapName = request.Name,
              .language = request.Language,
              .isPrivate = request.IsPrivate,
              .map = std::move(*request.Data),
              .cover = std::move(cover)};
    // After the lifetime of an empty room, 60 seconds, a place may have come free, so that is the
    // wait the client is told.
    const auto full = [] { return Refusal::RetryAfter(RoomRegistry::EmptyLifetime.count()); };
    // Asked early, so that no cover is vetted for a room that could not open anyway. It holds no
    // place: another request may take the last one during the vetting, so the answer of Open below
    // is the one that counts.
    if (!registry.HasRoomFor(room)) throw full();
    // Has to come before Open, which takes the room and its cover away.
    VetCover(call, room.cover);
    const std::optional<std::string> id = registry.Open(std::move(room));
    if (!id) throw full();
    return Json(DTOs::StartRoomResponse{id, host.Port(), HostAsCalled(call)});
}

Reply RoomService::Join(const Call& call) {
    // The registry looks the room up again, so one that closed after OpenToCaller had found it
    // gives no token either and is answered like a full one.
    const auto token =
        registry.IssueToken(OpenToCaller(call)->id, {call.Me(), call.caller.displayName, call.caller.isAdmin});
    Demand(token.has_value(), Status::Conflict, "The room is full");
    return Json(DTOs::JoinRoomResponse{*token});
}

// A private room that the caller may not enter looks the same as no room at all.
std::optional<DTOs::FriendRoomPresence> RoomService::PresenceOf(const std::string& accountId, const Call& call) const {
    const std::optional<RoomRegistry::Listing> found = registry.RoomOf(accountId);
    if (!found || !Admits(*found->room, call)) return std::nullopt;
    const Room& room = *found->room;
    return {{room.id, room.mapName, room.creatorName, found->playerCount, HostAsCalled(call), host.Port()}};
}

IChatAuthority::Standing RoomService::StandingOf(const std::string& accountId) {
    Standing standing;
    // All three answers come from one read. An account without a saved copy, or whose copy has no
    // settings, keeps the language that a new Standing starts with.
    database.Read([&](Db& db) {
        standing.tier = ChatAccessOf(db, accountId, clock()).ChatTier;
        const std::optional<CloudCopy> saved = CloudCopy::Load(db, accountId);
        if (saved && saved->data.SettingsData)
            standing.language = LanguageNames::CodeOf(saved->data.SettingsData->Language.value_or(""));
        standing.isBanned = Accounts::BanReason(db, accountId).has_value();
    });
    return standing;
}

bool RoomService::IsAcceptable(const std::string& text) {
    return moderation.Check(text).Allowed;
}
