#pragma once

#include <functional>

#include "server/Call.h"
#include "server/http/PeerRateLimiter.h"
#include "server/http/Peers.h"
#include "server/store/Database.h"

enum class Access { Anyone, Player, Administrator };

struct RouteRules {
    Access access = Access::Player;
    bool carriesMap = false;  ///< Allows a signed-in player a large body.
    bool writes = false;      ///< Any method but GET is taken to.
    /// Its writes only count what it serves, so a disk that refuses them leaves it answered as a read, uncounted.
    bool countsOnly = false;
    /// Its endpoint has its costly check made outside any transaction, through `Call::Vet`.
    bool vets = false;
};

/// Leads each request through the checks that all endpoints share (flood, route, ticket, role, size) and then to its
/// endpoint, inside one transaction; a route that vets has its costly check made between two (`Call::Stage`), within
/// each outside host's share. A write that the disk refuses is answered 507, to be tried again later. Routes
/// are added before the first request; after that any thread may call it.
class Router {
public:
    using Endpoint = std::function<Reply(Call&)>;
    using Clock = std::function<UtcTime()>;

    Router(Database& database, Clock clock, PeerRule peers = {})
        : database(database), clock(std::move(clock)), peers(peers) {}

    /// A route reads "GET /v1/maps/{}/image". Of several that fit, the first added is taken.
    void Add(std::string_view route, Endpoint endpoint, RouteRules rules = {});

    size_t BodyLimit(const Request& head);
    Reply Answer(const Request& request);

    const PeerRule& Peers() const { return peers; }
    /// Each as it was added.
    std::vector<std::string> Routes() const;

private:
    struct Route {
        Request pattern;
        Endpoint endpoint;
        RouteRules rules;
    };

    const Route* Find(const Request& request) const;
    /// `readBody` keeps the body that a run has read, for the next.
    Reply Run(const Route& route, const Request& request, Db& db, bool mayWrite, Call::Stage stage,
              std::any* readBody = nullptr);
    /// The first run of a route that vets, and its check.
    void Vet(const Route& route, const Request& request, std::any& readBody);

    Database& database;
    Clock clock;
    const PeerRule peers;
    std::vector<Route> routes;
    PeerRateLimiter requestsByHost{
        {600, std::chrono::milliseconds(10)}};  ///< By host and line, as the listener counts.
    RateLimiter writesByAccount{300, std::chrono::milliseconds(200)};
    /// What the costly checks of one host's players may take at once, and then a second, in thousands of symbols of
    /// prefix codes (`Call::Vet`), each about 6 us of one core: a quarter of a second, then a tenth of a core. That is
    /// 90 of the game's covers at once, a LAN party's uploads, and then 36 a second, for a library's first sync,
    /// whose uploads wait as they are asked; of the costliest covers taken, 6 at once and then one in 0.4 s.
    static constexpr int VetBurst = 42'000;
    static constexpr std::chrono::microseconds VetInterval{60};
    PeerRateLimiter vetsByHost{{VetBurst, VetInterval}};
};
