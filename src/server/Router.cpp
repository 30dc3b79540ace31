/*
 * Finds the route of a request, runs its endpoint inside a database transaction and turns what is
 * thrown into a reply. Answer picks a read or a write transaction by the route's rules, and Run
 * makes the checks on session, role, size and write rate before it calls the endpoint. For a route
 * that vets, Vet runs the endpoint once beforehand in a read transaction and makes the costly
 * check after that has ended.
 */
#include "server/Router.h"

#include "core/Log.h"

namespace {

constexpr size_t SmallBodyBytes = 64 << 10;
constexpr size_t MapBodyBytes = 2 << 20;
constexpr std::string_view Placeholder = "{}";
/// Long enough for whoever keeps the server to make room, short enough that a device's sync tries again soon.
constexpr int FullDiskRetrySeconds = 60;

Reply FullDisk() {
    Reply reply = Refusal::RetryAfter(FullDiskRetrySeconds).reply;
    reply.status = Status::InsufficientStorage;
    reply.body = "The server's disk is full";
    return reply;
}

}  // namespace

void Router::Add(std::string_view route, Endpoint endpoint, RouteRules rules) {
    Request pattern{.method = std::string(route.substr(0, route.find(' ')))};
    pattern.SetTarget(route);
    // Only ever adds the rule: a GET that was declared as writing stays so.
    rules.writes |= pattern.method != "GET";
    routes.push_back({std::move(pattern), std::move(endpoint), rules});
}

const Router::Route* Router::Find(const Request& request) const {
    const auto fits = [](const std::string& wanted, const std::string& given) {
        return wanted == given || wanted == Placeholder;
    };
    // Both paths must have the same number of segments, and a placeholder stands for exactly one:
    // "/v1/maps/{}/image" fits "/v1/maps/7/image" but not "/v1/maps/7".
    const auto found = std::ranges::find_if(routes, [&](const Route& route) {
        return route.pattern.method == request.method && std::ranges::equal(route.pattern.path, request.path, fits);
    });
    // Points into the routes vector, so adding a route while a request is under way could leave it
    // dangling.
    return found == routes.end() ? nullptr : &*found;
}

std::vector<std::string> Router::Routes() const {
    std::vector<std::string> added;
    for (const Route& route : routes)
        added.push_back(fmt::format("{} /{}", route.pattern.method, fmt::join(route.pattern.path, "/")));
    return added;
}

size_t Router::BodyLimit(const Request& head) {
    const Route* route = Find(head);
    bool mayBeLarge = route && route->rules.carriesMap;
    // The session is looked up only for routes that carry maps. Without a valid one the limit
    // stays at 64 KiB instead of 2 MiB.
    if (mayBeLarge)
        database.Read([&](Db& db) { mayBeLarge = Accounts::FindSession(db, head.ticket, clock()).has_value(); });
    return mayBeLarge ? MapBodyBytes : SmallBodyBytes;
}

Reply Router::Answer(const Request& request) {
    const Route* route = Find(request);
    try {
        // Comes before the route is demanded, so requests for unknown paths count towards the
        // host's share too.
        if (peers.IsOutsider(request.peer)) requestsByHost.Admit(request.peer, clock());
        Demand(route, Status::NotFound, "No such endpoint");
        // Lives here so that it outlasts the first run and hands its parsed body to the second.
        std::any readBody;
        if (route->rules.vets) Vet(*route, request, readBody);
        const Call::Stage stage = route->rules.vets ? Call::Stage::AfterVet : Call::Stage::Whole;
        Reply reply;
        std::any* const keptBody = route->rules.vets ? &readBody : nullptr;
        const auto work = [&](Db& db) { reply = Run(*route, request, db, route->rules.writes, stage, keptBody); };
        try {
            route->rules.writes ? database.Write(work) : database.Read(work);
        } catch (const DiskRefusedWrite& error) {
            if (!route->rules.countsOnly) throw;
            Log::Warning("{} /{} is answered uncounted: {}", request.method, fmt::join(route->pattern.path, "/"),
                         error.what());
            // Runs the endpoint anew with mayWrite false, and its reply replaces whatever the
            // failed write left. The account's write limit is not counted again.
            database.Read([&](Db& db) { reply = Run(*route, request, db, false, stage); });
        }
        return reply;
    } catch (const Refusal& refusal) {
        return refusal.reply;
    } catch (const JsonError&) {
        return Refusal(Status::BadRequest, "The body cannot be read").reply;
    } catch (const DiskRefusedWrite& error) {
        Log::Warning("{} /{} was not written: {}", request.method, fmt::join(route->pattern.path, "/"), error.what());
        return FullDisk();
    } catch (const std::exception& error) {
        // The cause goes to the log; the client gets the bare status.
        Log::Error("{} /{} failed: {}", request.method, fmt::join(route->pattern.path, "/"), error.what());
        return {Status::ServerError};
    }
}

// A costly check made in the endpoint's own transaction would hold the writer, and so every other write, for as long as
// it takes, and would come before the checks that refuse the request. The first run only reads; the check then waits on
// nothing that another request needs, and holds only the listener's thread, which the host's share bounds.
void Router::Vet(const Route& route, const Request& request, std::any& readBody) {
    try {
        // Passes mayWrite as true although the transaction only reads, so that the endpoint
        // follows its writing path up to the check and the write is counted against the account.
        database.Read([&](Db& db) { Run(route, request, db, true, Call::Stage::UpToVet, &readBody); });
    } catch (const Call::Vetting& vetting) {
        constexpr int64_t SymbolsPerUnit = 1000;
        // Rounds up to whole thousands, with at least one unit: a cost of 2,500 takes 3 units and
        // a cost of 0 takes 1.
        const int64_t units = std::max<int64_t>(1, (vetting.cost + SymbolsPerUnit - 1) / SymbolsPerUnit);
        // Charged before the check runs, so that a host beyond its share is turned away before the
        // work is done.
        if (peers.IsOutsider(request.peer)) vetsByHost.Admit(request.peer, clock(), units);
        vetting.check();
        return;
    }
    // Reached when the endpoint returned without calling Vet. Answer logs this and replies with a
    // server error.
    throw std::logic_error("A route that vets returned without its check");
}

Reply Router::Run(const Route& route, const Request& request, Db& db, bool mayWrite, Call::Stage stage,
                  std::any* readBody) {
    Call call{request, db, clock()};
    call.mayWrite = mayWrite;
    call.stage = stage;
    call.readBody = readBody;
    const auto session = Accounts::FindSession(db, request.ticket, call.now);
    // An open route goes on without a session, and the caller then stays empty.
    Demand(session || route.rules.access == Access::Anyone, Status::Unauthorized, "The session is missing or over");
    if (session) call.caller = *session;
    Demand(call.caller.isAdmin || route.rules.access != Access::Administrator, Status::Forbidden, "For administrators");
    Demand(!request.isBodyTooLarge, Status::TooLarge, "The body is too large");
    // The second run of a route that vets is left out, so one upload counts as one write.
    if (session && mayWrite && stage != Call::Stage::AfterVet) writesByAccount.Admit(call.Me(), call.now);

    const auto& pattern = route.pattern.path;
    const auto placeholder = std::ranges::find(pattern, Placeholder);
    // Takes the segment at the same index as the first placeholder: for "/v1/maps/{}/image" that
    // is index 2.
    if (placeholder != pattern.end()) call.parameter = request.path[placeholder - pattern.begin()];
    return route.endpoint(call);
}
