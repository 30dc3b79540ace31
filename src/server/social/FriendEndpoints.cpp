/*
 * Serves friend lists, candidate lookups and the life of a friend request. A request is a row that
 * is pending while its rejected column is 0. Accepting it, or asking someone who has already
 * asked, leads to Befriend, which writes one friends row from either side and deletes the requests
 * between the two. A rejected request stays in the table with its time, and Ask reads that time to
 * hold off the same requester.
 */
#include "backend/dto/FriendRecords.h"
#include "server/Endpoints.h"
#include "server/Router.h"
#include "server/rooms/RoomService.h"
#include "server/social/Friends.h"

using namespace VelmoraShared::DTOs;

namespace {

constexpr int MaxFriends = 500;
constexpr int MaxOutgoingRequests = 50;
constexpr size_t MaxCandidates = 200;
/// How long a player who was turned down must wait before asking the same player again.
constexpr std::chrono::hours RejectionCooldown{24};

// Direction matters: a request the other way is not found. The table allows one row for each
// ordered pair, so there is at most one match.
std::optional<int64_t> PendingRequest(Db& db, const std::string& from, const std::string& to) {
    Rows row =
        db.Query("SELECT id FROM friend_requests WHERE requester = ? AND addressee = ? AND rejected = 0", {from, to});
    return row.Next() ? std::optional(row.Int64(0)) : std::nullopt;
}

Reply ListFriends(Call& call, const RoomService& rooms) {
    // The cursor is the last row of the page before, so friends added meanwhile do not shift the
    // pages, and the friend's id orders those with the same time. Without a cursor date the latest
    // possible time starts the list at the newest.
    Rows rows = call.db.Query(
        "SELECT friend, name, since FROM friends JOIN accounts ON id = friend "
        "WHERE account = ? AND (since, friend) < (?, ?) ORDER BY since DESC, friend DESC LIMIT ?",
        {call.Me(), call.Query("cursorDate", UtcTime::max()), call.Query("cursorPlayFabId"), call.Limit()});
    return Json(rows.Collect([&](const Rows& row) {
        return FriendResponse{row.Text(0), row.Text(1), row.Time(2), rooms.PresenceOf(row.Text(0), call)};
    }));
}

Reply ListRequests(Call& call) {
    const std::string type = call.Query("type");
    Demand(type == "incoming" || type == "outgoing", Status::BadRequest, "The type is incoming or outgoing");
    const std::string nobody;
    // The side that was not asked for is compared with nobody, so one statement serves both lists.
    Rows rows = call.db.Query(
        "SELECT r.id, requester, a.name, addressee, b.name, created FROM friend_requests r "
        "JOIN accounts a ON a.id = requester JOIN accounts b ON b.id = addressee "
        "WHERE (addressee = ? OR requester = ?) AND rejected = 0 ORDER BY r.id DESC LIMIT ?",
        {type == "incoming" ? call.Me() : nobody, type == "outgoing" ? call.Me() : nobody, call.Limit()});
    return Json(rows.Collect([](const Rows& row) {
        return FriendRequestResponse{row.Int64(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4), row.Time(5)};
    }));
}

// The first match decides: friend, then incoming, then outgoing. The request's id goes along with
// either pending state, so that the client can answer or cancel it.
FriendCandidateResponse Describe(Call& call, const std::string& id, const std::string& name) {
    using enum FriendRelationshipStatus;
    if (AreFriends(call.db, call.Me(), id)) return {id, name, Friend};
    if (const auto request = PendingRequest(call.db, id, call.Me())) return {id, name, IncomingPending, request};
    const auto request = PendingRequest(call.db, call.Me(), id);
    return {id, name, request ? OutgoingPending : None, request};
}

Reply Candidates(Call& call) {
    const auto ids = call.Body<FriendCandidateLookupRequest>().PlayFabIds;
    Demand(ids.size() <= MaxCandidates, Status::BadRequest, "Too many ids");
    std::vector<FriendCandidateResponse> found;
    for (const std::string& id : ids) {
        const auto name = Accounts::DisplayName(call.db, id);
        // Unknown ids and the player's own are left out, so the answer may be shorter than the
        // list sent. Each remaining id may take three queries, up to 600 for a full list, besides
        // the names.
        if (name && id != call.Me()) found.push_back(Describe(call, id, *name));
    }
    return Json(found);
}

Reply Befriend(Call& call, const std::string& other) {
    // One pass for each side. The second side's limit is checked after the first side is written,
    // so a failure there relies on the surrounding transaction to undo the first row.
    for (const auto& [account, added] : {std::pair(call.Me(), other), std::pair(other, call.Me())}) {
        const int count = call.db.Count("SELECT count(*) FROM friends WHERE account = ?", {account});
        // A player with 499 friends may gain the 500th; one with 500 is refused.
        Demand(count < MaxFriends, Status::Conflict, "The friend limit is reached");
        call.db.Execute("INSERT INTO friends VALUES (?, ?, ?)", {account, added, call.now});
        // Over both passes this removes the requests of both directions, rejected ones too, so
        // none is left to be accepted between friends, where the plain INSERT would fail on its
        // key.
        call.db.Execute("DELETE FROM friend_requests WHERE requester = ? AND addressee = ?", {account, added});
    }
    return {};
}

/// Asking a player who has asked already accepts.
Reply Ask(Call& call, const std::string& target) {
    Db& db = call.db;
    Demand(Accounts::DisplayName(db, target).has_value(), Status::NotFound, "No such player");
    Demand(target != call.Me(), Status::BadRequest, "That is you");
    // Comes before the checks below, so neither the limit on outgoing requests nor an earlier
    // rejection keeps a player from accepting this way.
    if (PendingRequest(db, target, call.Me())) return Befriend(call, target);
    const int outgoing =
        db.Count("SELECT count(*) FROM friend_requests WHERE requester = ? AND rejected = 0", {call.Me()});
    Demand(
        !AreFriends(db, call.Me(), target) && !PendingRequest(db, call.Me(), target) && outgoing < MaxOutgoingRequests,
        Status::Conflict, "The request cannot be made");
    // A rejection at noon blocks until noon the next day. Pending rows hold 0 and never match.
    Demand(!db.Exists("SELECT 1 FROM friend_requests WHERE requester = ? AND addressee = ? AND rejected > ?",
                      {call.Me(), target, UtcTime(call.now - RejectionCooldown)}),
           Status::TooManyRequests, "Asked too recently");
    // Replaces an old rejected row of the same pair. The new row gets a new id and is pending by
    // default.
    db.Execute("INSERT OR REPLACE INTO friend_requests (requester, addressee, created) VALUES (?, ?, ?)",
               {call.Me(), target, call.now});
    return {};
}

int64_t RequestId(const Call& call) {
    // A parameter that is no number becomes 0, which matches no request, since the table's
    // automatic ids start at 1.
    return ParseNumber<int64_t>(call.parameter).value_or(0);
}

Reply DoneIf(bool wasFound) {
    Demand(wasFound, Status::NotFound, "No such friend or request");
    return {};
}

Reply Accept(Call& call) {
    // Matching the addressee keeps a player from accepting a request that was sent to someone
    // else.
    const auto requester =
        call.db.Text("SELECT requester FROM friend_requests WHERE id = ? AND addressee = ? AND rejected = 0",
                     {RequestId(call), call.Me()});
    return requester ? Befriend(call, *requester) : DoneIf(false);
}

Reply Reject(Call& call) {
    return DoneIf(
        call.db.Execute("UPDATE friend_requests SET rejected = ? WHERE id = ? AND addressee = ? AND rejected = 0",
                        {call.now, RequestId(call), call.Me()}));
}

Reply Cancel(Call& call) {
    // Only a pending request can be cancelled; otherwise the requester could delete a rejected row
    // and with it the wait before asking again.
    return DoneIf(call.db.Execute("DELETE FROM friend_requests WHERE id = ? AND requester = ? AND rejected = 0",
                                  {RequestId(call), call.Me()}));
}

Reply Remove(Call& call) {
    return DoneIf(
        call.db.Execute("DELETE FROM friends WHERE (account = ?1 AND friend = ?2) OR (account = ?2 AND friend = ?1)",
                        {call.Me(), call.parameter}));
}

}  // namespace

void AddFriendEndpoints(Router& router, const RoomService& rooms) {
    router.Add("GET /v1/friends", [&rooms](Call& call) { return ListFriends(call, rooms); });
    router.Add("DELETE /v1/friends/{}", Remove);
    router.Add("POST /v1/friends/candidates", Candidates);
    router.Add("GET /v1/friends/requests", ListRequests);
    // The name is turned into an id first, so this route and the one by id share the checks in
    // Ask.
    router.Add("POST /v1/friends/requests", [](Call& call) {
        return Ask(call, Accounts::FindByName(call.db, call.Body<SendFriendRequest>().TargetDisplayName).value_or(""));
    });
    router.Add("POST /v1/friends/requests/by-id",
               [](Call& call) { return Ask(call, call.Body<SendFriendRequestByIdRequest>().TargetPlayFabId); });
    router.Add("POST /v1/friends/requests/{}/accept", Accept);
    router.Add("POST /v1/friends/requests/{}/reject", Reject);
    router.Add("DELETE /v1/friends/requests/{}", Cancel);
}
