/*
 * Serves the requests that rename, merge or delete the caller's own account. Each handler checks
 * its input first and then changes the database through `call.db`; merge and delete also close the
 * rooms of the account that ends. A merge moves the source's rows to the caller one table at a
 * time and removes the source account last, since what is still under it then goes with it.
 */
#include "backend/dto/RequestRules.h"
#include "core/Unicode.h"
#include "server/Endpoints.h"
#include "server/Router.h"
#include "server/accounts/SyncRule.h"
#include "server/rooms/RoomService.h"
#include "server/social/Moderation.h"

// Renaming, merging and deleting an account.

namespace Validation = VelmoraShared::Validation;

namespace {

constexpr int RenamesBurst = 5;
constexpr std::chrono::hours RenameInterval{6};

Reply Rename(Call& call, const Moderation& moderation, RateLimiter& renames) {
    const DTOs::RenamePlayerRequest wanted{Unicode::Trim(call.Body<DTOs::RenamePlayerRequest>().DisplayName)};
    const std::string& name = wanted.DisplayName;
    Demand(Validation::IsValid(wanted) && moderation.AllowsName(name), Status::BadRequest, "The name is not allowed");
    // A free name counts as the caller's own through `value_or`, so the one refusal is for a name
    // that another account holds. Players can therefore change just the letter case of their name.
    Demand(Accounts::FindByName(call.db, name).value_or(call.Me()) == call.Me(), Status::Conflict, "The name is taken");
    // Counted after the checks and for a real change, so a refused name or the same name sent
    // again uses up nothing.
    if (name != call.caller.displayName) renames.Admit(call.Me(), call.now);
    // Name and key change together, because `FindByName` looks at the key alone.
    call.db.Execute("UPDATE accounts SET name = ?, name_key = ? WHERE id = ?",
                    {name, Accounts::NameKey(name), call.Me()});
    return Json(wanted);
}

// Points both columns of the friend and request tables from one account to the other. The `!=`
// conditions leave out rows between the two accounts, which would make the target its own friend.
// `OR IGNORE` leaves a row in place where the target already has the same one. The friends count
// comes from the first update alone, so that a friendship is not counted from both sides.
void MoveFriends(Db& db, const std::string& from, const std::string& to, DTOs::MergeAccountResponse& moved) {
    moved.FriendsMoved =
        db.Execute("UPDATE OR IGNORE friends SET account = ?2 WHERE account = ?1 AND friend != ?2", {from, to});
    db.Execute("UPDATE OR IGNORE friends SET friend = ?2 WHERE friend = ?1 AND account != ?2", {from, to});
    moved.FriendRequestsMoved =
        db.Execute("UPDATE OR IGNORE friend_requests SET requester = ?2 WHERE requester = ?1 AND addressee != ?2",
                   {from, to}) +
        db.Execute("UPDATE OR IGNORE friend_requests SET addressee = ?2 WHERE addressee = ?1 AND requester != ?2",
                   {from, to});
    // The move can leave a request between people who are now friends: the target had asked
    // somebody who was already the source's friend.
    db.Execute(
        "DELETE FROM friend_requests WHERE ?1 IN (requester, addressee) AND (requester, addressee) IN (SELECT account, "
        "friend FROM friends)",
        {to});
}

/// Quotas do not apply: a merge loses nothing. The source account ends as a deleted one does, and so do its rooms.
Reply Merge(Call& call, RoomService& rooms) {
    const auto request = call.Body<DTOs::MergeAccountRequest>();
    Demand(Validation::IsValid(request), Status::BadRequest, "The source ticket is missing");
    Db& db = call.db;
    // The ticket shows that the caller is signed in to the source account as well; an expired one
    // or one of a banned account finds nothing.
    const auto source = Accounts::FindSession(db, request.SourceSessionTicket, call.now);
    Demand(source.has_value(), Status::Forbidden, "The source ticket is not valid");
    const std::string& from = source->accountId;
    const std::string& to = call.Me();
    // Two tickets of the same account end here with nothing changed. Going on would delete the
    // caller's own account further down.
    DTOs::MergeAccountResponse moved{.Merged = from != to};
    if (!moved.Merged) return Json(moved);

    moved.MapsMoved = db.Execute("UPDATE maps SET owner = ?2 WHERE owner = ?1", {from, to});
    // A favorite that both accounts have stays behind with the source, so it is not in the count.
    moved.FavoritesMoved = db.Execute("UPDATE OR IGNORE favorites SET owner = ?2 WHERE owner = ?1", {from, to});
    MoveFriends(db, from, to, moved);
    MergeCloudCopies(db, from, to);
    // Devices that signed in to the source reach the target from now on. This has to come before
    // the source is deleted.
    db.Execute("UPDATE identities SET account = ?2 WHERE account = ?1", {from, to});
    db.Execute("UPDATE OR IGNORE ages SET account = ?2 WHERE account = ?1", {from, to});
    db.Execute("UPDATE OR IGNORE reports SET reported = ?2 WHERE reported = ?1", {from, to});
    // The larger value of the two wins, so a reward claimed on either account counts as claimed on
    // the merged one.
    db.Execute(
        "UPDATE accounts SET reward_claimed = (SELECT max(reward_claimed) FROM accounts WHERE id IN (?1, ?2)) WHERE id "
        "= ?2",
        {from, to});
    // Not `Accounts::Delete`: the identities live on under the target, so none may be remembered
    // as deleted.
    db.Execute("DELETE FROM accounts WHERE id = ?", {from});
    rooms.CloseRoomsOf(from);
    return Json(moved);
}

/// Nothing is left under the account's name, also not the rooms that it opened while its other devices play on.
Reply Delete(Call& call, RoomService& rooms) {
    Accounts::Delete(call.db, call.Me(), call.now);
    rooms.CloseRoomsOf(call.Me());
    return {};
}

}  // namespace

void AddPlayerEndpoints(Router& router, const Moderation& moderation, RoomService& rooms) {
    // The handler's copy of the pointer keeps this one limiter alive between requests.
    // `moderation` and `rooms` are captured by reference and have to outlive the router's
    // handlers.
    const auto renames = std::make_shared<RateLimiter>(RenamesBurst, RenameInterval);
    router.Add("PATCH /v1/players/displayname",
               [&moderation, renames](Call& call) { return Rename(call, moderation, *renames); });
    router.Add("POST /v1/players/merge", [&rooms](Call& call) { return Merge(call, rooms); });
    router.Add("POST /v1/players/deletion-request", [&rooms](Call& call) { return Delete(call, rooms); });
}
