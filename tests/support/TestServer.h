#pragma once

#include <nlohmann/json.hpp>

#include <atomic>

#include "app/GameOptions.h"
#include "backend/dto/MapRecords.h"
#include "platform/HttpClient.h"
#include "server/Server.h"
#include "support/TestFiles.h"

/// Runs the main thread's posted work, without frames, until the task is done. Throws when that takes too long.
void AwaitDone(const std::function<bool()>& isDone);

template <class T>
T Await(const Task<T>& task) {
    AwaitDone([&] { return task.IsDone(); });
    return task.Result();
}

/// A small WebP picture that the server takes as a cover.
const std::string& SmallCover();

/// A player who speaks to a server over HTTPS without a game, to set a test up or to look at what the server holds.
class RemotePlayer {
public:
    RemotePlayer(std::string url, std::string certificateFile)
        : url(std::move(url)), certificateFile(std::move(certificateFile)) {}

    /// Creates the account on first use.
    void SignIn(const std::string& customId);

    /// The route reads "PATCH /v1/maps/abc". A null body is none.
    Task<HttpResponse> Start(const std::string& route, const nlohmann::json& body = {});
    HttpResponse Send(const std::string& route, const nlohmann::json& body = {}) { return Await(Start(route, body)); }
    /// The JSON of the answer. Throws unless that is a success.
    nlohmann::json Do(const std::string& route, const nlohmann::json& body = {});

    /// The body that uploads a small map with a real cover.
    static nlohmann::json MapUpload(const std::string& id, const std::string& mapName, MapVisibility visibility);
    /// The new map's id.
    std::string AddMap(const std::string& mapName, MapVisibility visibility = MapVisibility::Public);
    void Befriend(RemotePlayer& other);

    std::string id;
    std::string name;
    std::string ticket;
    std::vector<std::string> extraHeaders;
    std::string sourceAddress;  ///< Empty for 127.0.0.1; the loopback device also takes 127.0.0.2 and up.

private:
    std::string url;
    std::string certificateFile;
    std::shared_ptr<HttpClient> http = std::make_shared<HttpClient>();
};

/// A real server on a free loopback port, inside the test's process:
///
///     TestServer server;
///     LocalGame game(server.OptionsForGame());
///     GameProcess other(folder, server.FlagsForGame());
///
/// It takes the games platform's auth code "player:NAME" for that player, and refuses all others.
class TestServer {
public:
    /// With `{.loopbackIsOwn = false}` its limits for outsiders hold for every peer, as on a public server. It
    /// listens on 127.0.0.1, or on "::1" to be reached over IPv6.
    explicit TestServer(PeerRule peers = {}, const ListenerLimits& limits = {}, std::string listen = "127.0.0.1")
        : peers(peers), limits(limits), listen(std::move(listen)) {
        Start();
    }

    /// It comes back with the same data and address.
    void Stop() { server.reset(); }
    void Start();

    const std::string& Url() const { return url; }
    int Port() const { return port; }
    const std::filesystem::path& DataPath() const { return folder.Path(); }
    std::filesystem::path CertificateFile() const { return folder / Certificate::FileName; }
    Database& Store() { return server->Store(); }

    GameOptions OptionsForGame() const { return {.serverUrl = url, .certificate = CertificateFile()}; }
    std::vector<std::string> FlagsForGame() const { return {"--server", url, "--ca", CertificateFile()}; }

    /// Without a session.
    RemotePlayer Visitor() const { return {url, CertificateFile()}; }
    /// Signed in; an empty custom id makes a new account.
    RemotePlayer Player(const std::string& customId = {}, const std::string& sourceAddress = {}) const;

    void MakeAdmin(const std::string& accountId);
    void Ban(const std::string& accountId, const std::string& reason);
    void AdvanceClock(std::chrono::seconds by) { secondsAhead += by.count(); }

    /// Plays a server that answers badly: `rewrite` changes each answer to the route, which reads like
    /// "GET /v1/time", before it leaves. Without a function the route is answered as the server does.
    void RewriteAnswers(const std::string& route, std::function<void(Reply&)> rewrite = {});

private:
    void Launch();
    void Rewrite(const Request& request, Reply& reply);

    const PeerRule peers;
    const ListenerLimits limits;
    const std::string listen;
    TemporaryFolder folder;
    std::atomic<int64_t> secondsAhead = 0;
    std::mutex rewritesMutex;
    std::map<std::string, std::function<void(Reply&)>> rewrites;  ///< By route.
    int port = 0;
    std::string url;
    std::optional<Server> server;
};
