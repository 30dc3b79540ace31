#pragma once

#include "core/FolderLock.h"
#include "server/Endpoints.h"
#include "server/Router.h"
#include "server/http/HttpsListener.h"
#include "server/rooms/RoomService.h"
#include "server/shop/ShopFeed.h"
#include "server/social/Moderation.h"

struct ServerOptions {
    static constexpr int DefaultPort = 7443;

    std::filesystem::path dataFolder;
    std::string listen = "127.0.0.1";
    int port = DefaultPort;  ///< For HTTPS on TCP and for the rooms on UDP. 0 takes free ones.
    std::string publicHost;  ///< The name or address by which players reach it; empty for the one it listens on.
    AuthCodeVerifier verifyAuthCode;
    PeerRule peers;
    ListenerLimits limits;  ///< For outside peers.
    /// Any thread may call it.
    Router::Clock clock = [] { return std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now()); };
    /// Sees every answer before it leaves and may change it, so that a test can play a server that answers badly.
    /// Any thread may call it. None in a real server.
    std::function<void(const Request&, Reply&)> rewriteAnswer;
};

/// The game's backend, account service and rooms. It answers, on threads of its own, for as long as it exists.
class Server {
public:
    /// Throws when the data folder is unusable or another server's, or the packaged content or the address is unusable.
    explicit Server(ServerOptions options);

    /// "https://HOST:PORT"
    std::string Url() const;
    int Port() const { return listener->Port(); }

    Database& Store() { return database; }

private:
    Reply Answer(const Request& request);

    ServerOptions options;
    FolderLock folderLock;  ///< First, so that nothing in the folder is touched before it is this server's.
    Database database;
    Moderation moderation;
    ShopFeed shop;
    RoomService rooms;
    Router router;
    std::optional<HttpsListener> listener;  ///< Last, so that its threads end first.
};
