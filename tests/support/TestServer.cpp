/*
 * Runs a server inside the test's process and speaks to it over HTTPS as players do. A request
 * starts as a task, and Send waits for it by running the main thread's posted work. SignIn stores
 * a ticket that the player's later requests carry. The server can be stopped and started on the
 * same folder and port, while the clock offset and the rewrites live in TestServer and so outlast
 * a restart.
 */
#include "support/TestServer.h"

#include "core/Guid.h"
#include "core/image/ImageCodec.h"
#include "core/net/UdpSocket.h"

using namespace std::chrono_literals;

void AwaitDone(const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // Posted work runs before each check, since that work may be what completes the task.
    for (MainThread::RunPosted(); !isDone(); MainThread::RunPosted()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The awaited work did not end");
        std::this_thread::sleep_for(200us);
    }
}

const std::string& SmallCover() {
    // Encoded on the first call and shared by all later ones.
    static const std::string cover = ImageCodec::EncodeWebP(Bitmap(16, 9));
    return cover;
}

void RemotePlayer::SignIn(const std::string& customId) {
    // Do throws on a refused login, so the fields below then keep their old values.
    const nlohmann::json login =
        Do("POST /account/LoginWithCustomID", {{"CustomId", customId}, {"CreateAccount", true}});
    id = login["PlayFabId"];
    name = login["DisplayName"];
    ticket = login["SessionTicket"];
}

Task<HttpResponse> RemotePlayer::Start(const std::string& route, const nlohmann::json& body) {
    // "PATCH /v1/maps/abc" splits at its first space into the method "PATCH" and the path that is
    // appended to the server's URL.
    const size_t space = route.find(' ');
    HttpRequest request{route.substr(0, space), url + route.substr(space + 1), extraHeaders, {}, certificateFile};
    request.sourceAddress = sourceAddress;
    if (!ticket.empty()) request.headers.push_back("Authorization: Bearer " + ticket);
    // Only null means no body; an empty object is sent as "{}".
    if (!body.is_null()) request.json = body.dump();
    return http->Send(std::move(request));
}

nlohmann::json RemotePlayer::Do(const std::string& route, const nlohmann::json& body) {
    const HttpResponse response = Send(route, body);
    if (!response.IsSuccess())
        throw std::runtime_error(fmt::format("{}: {} {}", route, response.status, response.body));
    // A success without a body gives null, because parsing an empty text would throw.
    return response.body.empty() ? nlohmann::json() : nlohmann::json::parse(response.body);
}

nlohmann::json RemotePlayer::MapUpload(const std::string& mapId, const std::string& mapName, MapVisibility visibility) {
    const std::string& cover = SmallCover();
    const LevelData level{.MapId = mapId, .BarTransforms = {{.PosY = 4}}};
    const DTOs::AddMapRequest upload{mapId, mapName, "", visibility, level, Bytes(cover.begin(), cover.end())};
    return nlohmann::json::parse(ToJson(upload));
}

std::string RemotePlayer::AddMap(const std::string& mapName, MapVisibility visibility) {
    const std::string mapId = NewGuid();
    Do("POST /v1/maps", MapUpload(mapId, mapName, visibility));
    return mapId;
}

void RemotePlayer::Befriend(RemotePlayer& other) {
    // Both sides send a request, each with its own ticket, and there is no separate call to
    // accept.
    Do("POST /v1/friends/requests/by-id", {{"TargetPlayFabId", other.id}});
    other.Do("POST /v1/friends/requests/by-id", {{"TargetPlayFabId", id}});
}

namespace {

/// A port that is free for UDP now. The server then takes it for TCP too, as a real one does, and keeps it when it is
/// started again: with two ports drawn apart, a restart would take the TCP one for UDP, where another test's socket may
/// already be.
int FreeUdpPort(const std::string& address) {
    // Port 0 lets the system pick. The socket is gone on return, so something else may take the
    // port before the server does, which is why Start tries again.
    return UdpSocket::Bind(*Endpoint::Resolve(address, 0)).Port();
}

}  // namespace

void TestServer::Start() {
    // A port once drawn is kept, so that addresses handed out earlier still work after a restart.
    // A failure here is thrown, not retried on another port.
    if (port != 0) return Launch();
    for (int attempt = 1;; ++attempt) {
        try {
            port = FreeUdpPort(listen);
            return Launch();
        } catch (const std::runtime_error&) {
            // Taken for TCP, or taken again in the meantime.
            if (attempt == 20) throw;
        }
    }
}

void TestServer::Launch() {
    ServerOptions options{
        .dataFolder = folder.Path(), .listen = listen, .port = port, .peers = peers, .limits = limits};
    options.verifyAuthCode = [](const std::string& code) {
        constexpr std::string_view Prefix = "player:";
        // "player:bob" gives the player "bob"; a code without the prefix gives nothing, which
        // refuses it.
        return code.starts_with(Prefix) ? std::optional(code.substr(Prefix.size())) : std::nullopt;
    };
    // The capture copies the options' own clock before the assignment replaces it; calling
    // options.clock inside would lead back to this function. The offset is read on each call, so
    // AdvanceClock acts on a running server.
    options.clock = [this, real = options.clock] { return real() + std::chrono::seconds(secondsAhead); };
    options.rewriteAnswer = [this](const Request& request, Reply& reply) { Rewrite(request, reply); };
    // The callbacks hold `this`. As the last member, the server is destroyed first, before the
    // rewrites and the mutex that they use.
    server.emplace(options);
    url = server->Url();
}

void TestServer::RewriteAnswers(const std::string& route, std::function<void(Reply&)> rewrite) {
    const std::lock_guard lock(rewritesMutex);
    // An empty function counts as false and removes the route's entry, if there is one.
    if (rewrite)
        rewrites[route] = std::move(rewrite);
    else
        rewrites.erase(route);
}

void TestServer::Rewrite(const Request& request, Reply& reply) {
    std::string route = request.method + " ";
    // The segments "v1" and "time" of a GET become "GET /v1/time", the form of the keys. The match
    // is exact, so an id in a route has to be written out.
    for (const std::string& segment : request.path) route += "/" + segment;
    const std::lock_guard lock(rewritesMutex);
    // Runs with the lock held, so a rewrite must not call RewriteAnswers itself.
    if (const auto found = rewrites.find(route); found != rewrites.end()) found->second(reply);
}

RemotePlayer TestServer::Player(const std::string& customId, const std::string& sourceAddress) const {
    RemotePlayer player = Visitor();
    // Set before signing in, so that the login too comes from this address.
    player.sourceAddress = sourceAddress;
    player.SignIn(customId.empty() ? NewGuid() : customId);
    return player;
}

void TestServer::MakeAdmin(const std::string& accountId) {
    // Writes straight to the running server's database, without a request, so it must not be
    // called after Stop.
    Store().Write([&](Db& db) { Accounts::GrantAdmin(db, accountId); });
}

void TestServer::Ban(const std::string& accountId, const std::string& reason) {
    Store().Write([&](Db& db) { Accounts::Ban(db, accountId, reason); });
}
