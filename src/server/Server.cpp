/*
 * Puts the backend together and passes requests from the HTTPS listener to the router. The
 * constructor opens the data folder's services, renews the name keys, adds the routes and only
 * then starts listening. Requests come back through two handlers, one for the body limit and one
 * for the answer.
 */
#include "server/Server.h"

#include "server/accounts/NameKeyRenewal.h"
#include "server/maps/StorageBudget.h"

void AddAllEndpoints(Router& router, AuthCodeVerifier verifier, const Moderation& moderation, ShopFeed& shop,
                     RoomService& rooms) {
    AddSignInEndpoints(router, std::move(verifier));
    AddPlayerEndpoints(router, moderation, rooms);
    AddSyncEndpoints(router);
    AddMapListEndpoints(router);
    // One object goes to both topics, so that maps and favourites draw on the same budget.
    const auto budget = std::make_shared<StorageBudget>(router.Peers());
    AddMapEndpoints(router, moderation, budget);
    AddFavoriteEndpoints(router, budget);
    AddFriendEndpoints(router, rooms);
    AddChatEndpoints(router, moderation);
    AddShopEndpoints(router, shop);
    rooms.AddEndpoints(router);
}

Server::Server(ServerOptions given)
    : options(std::move(given)),
      folderLock(options.dataFolder, fmt::format("Another velmora-server is serving the data folder {}",
                                                 std::filesystem::absolute(options.dataFolder).string())),
      database(options.dataFolder),
      shop(options.dataFolder),
      rooms(options.dataFolder, options.listen, options.port, database, moderation, options.clock),
      router(database, options.clock, options.peers) {
    RenewNameKeys(database);
    AddAllEndpoints(router, options.verifyAuthCode, moderation, shop, rooms);
    const auto certificate = Certificate::LoadOrCreate(options.dataFolder, {options.listen, options.publicHost});
    // Comes last because its threads may call the handlers at once, and routes must not be added
    // after the first request.
    listener.emplace(options.listen, options.port, certificate,
                     HttpsListener::Handlers{[this](const Request& head) { return router.BodyLimit(head); },
                                             [this](const Request& request) { return Answer(request); }},
                     options.peers, options.limits);
}

Reply Server::Answer(const Request& request) {
    Reply reply = router.Answer(request);
    if (options.rewriteAnswer) options.rewriteAnswer(request, reply);
    return reply;
}

std::string Server::Url() const {
    const std::string& host = options.publicHost.empty() ? options.listen : options.publicHost;
    const bool isIpv6 = host.find(':') != host.npos;
    return fmt::format("https://{}:{}", isIpv6 ? "[" + host + "]" : host, Port());
}
