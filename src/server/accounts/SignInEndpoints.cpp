/*
 * Signs players in by a custom id or a verified platform code, links further identities to an
 * account, and looks up accounts by platform ids. A request's body is read into a record, its
 * identity is checked and extracted, and the functions in `Accounts` do the stored part. Refusals
 * are thrown by `Fail` from any depth, so the code after a check can rely on it. The sign-in and
 * link routes share one `AccountDesk`, which holds the verifier and the limiter for new accounts.
 */
#include "backend/dto/SignInRecords.h"
#include "core/Unicode.h"
#include "server/Endpoints.h"
#include "server/Router.h"
#include "server/http/PeerRateLimiter.h"

// The account service: POST /account/<Operation>, whose every refusal but a flood's is a 400 with an error record.

using namespace VelmoraShared::Accounts;
using enum AccountErrorCode;

namespace {

constexpr size_t MaxIdentityBytes = 100;
constexpr size_t MaxLookupIds = 100;
constexpr int MaxIdentitiesPerAccount = 100;
constexpr int NewAccountsBurst = 30;
constexpr std::chrono::minutes NewAccountInterval{2};

// It throws and does not return, which callers depend on: `IdentityOf` dereferences its optional
// right after such a check.
[[noreturn]] void Fail(AccountErrorCode code, std::string report, ErrorDetails details = {}) {
    throw Refusal(Json(AccountError{code, std::move(report), std::move(details)}, Status::BadRequest));
}

// A body that yields no value becomes a default record, and the checks on its fields then decide.
// A body that cannot be parsed is refused in this service's own error form.
template <class T>
T Read(const Call& call) {
    try {
        return FromJson<T>(call.request.body).value_or(T());
    } catch (const JsonError&) {
        Fail(InvalidParams, "The body cannot be read");
    }
}

// One instance serves both sign-in routes, so the accounts that a host creates are counted
// together, whichever route it uses.
class AccountDesk {
public:
    AccountDesk(AuthCodeVerifier verifier, PeerRule peers) : verifier(std::move(verifier)), peers(peers) {}

    // Finds the account or creates one, then opens a session. The order of the checks matters: a
    // deleted identity is reported before `CreateAccount` is looked at, or the device would be
    // given a new account at once.
    Reply Login(Call& call, IdentityKind kind) {
        const auto request = Read<IdentityRequest>(call);
        const std::string identity = IdentityOf(request, kind);
        auto id = Accounts::FindByIdentity(call.db, kind, identity);
        if (!id) {
            // Told apart from an identity never seen, so that the device forgets the account instead of handing its
            // copy of the deleted progress to a new one.
            if (Accounts::WasDeleted(call.db, kind, identity, call.now))
                Fail(AccountDeleted, "The account was deleted");
            if (!request.CreateAccount) Fail(AccountNotFound, "User not found");
            // Stands after the checks and before the creation, so sign-ins to existing accounts
            // are not counted and a refused host leaves no account behind.
            if (peers.IsOutsider(call.request.peer)) newAccountsByHost.Admit(call.request.peer, call.now);
            id = Accounts::Create(call.db);
            Accounts::Link(call.db, *id, kind, identity);
        }
        // Without this check the player would get a ticket that `FindSession` then turns away, and
        // would not learn the reason.
        if (const auto reason = Accounts::BanReason(call.db, *id))
            Fail(AccountBanned, "The account is banned", {{*reason, {}}});
        return Json(LoginResult{*id, Accounts::OpenSession(call.db, *id, request.DeviceKey, call.now),
                                *Accounts::DisplayName(call.db, *id)});
    }

    // An identity is free, the caller's own or another account's. A free one is linked, and
    // another's moves here with `ForceLink`. A custom id that is already the caller's passes and
    // is written again, so repeating that request does no harm.
    Reply Link(Call& call, IdentityKind kind) {
        const auto request = Read<IdentityRequest>(call);
        const std::string identity = IdentityOf(request, kind);
        const auto holder = Accounts::FindByIdentity(call.db, kind, identity);
        if (holder == call.Me() && kind != IdentityKind::CustomId) Fail(AccountAlreadyLinked, "Already linked");
        if (holder && holder != call.Me() && !request.ForceLink)
            Fail(LinkedAccountAlreadyClaimed, "Linked to another account");
        // This holds even with `ForceLink`; otherwise an identity could be moved out of a banned
        // account and be used to sign in again.
        if (holder && Accounts::BanReason(call.db, *holder)) Fail(AccountBanned, "The account is banned");
        // Read before the new link is written: with 99 identities one more fits, with 100 it is
        // refused.
        if (!holder && call.db.Count("SELECT count(*) FROM identities WHERE account = ?", {call.Me()}) >=
                           MaxIdentitiesPerAccount) {
            Fail(InvalidParams, "Too many linked identities");
        }
        Accounts::Link(call.db, call.Me(), kind, identity);
        return {Status::Ok, "{}"};
    }

private:
    // Returns the raw identity, which `Accounts` hashes. The limit is in bytes, so 100 allows 25
    // characters of four bytes each. A platform identity is what the verifier returns for the
    // code; a missing verifier, a missing code and a failed check all end in the same refusal.
    std::string IdentityOf(const IdentityRequest& request, IdentityKind kind) const {
        if (kind == IdentityKind::CustomId) {
            const std::string id = request.CustomId.value_or("");
            if (Unicode::IsBlank(id) || id.size() > MaxIdentityBytes) Fail(InvalidParams, "CustomId is not valid");
            return id;
        }
        const auto player = verifier && request.ServerAuthCode ? verifier(*request.ServerAuthCode) : std::nullopt;
        if (!player) Fail(InvalidParams, "ServerAuthCode could not be verified");
        return *player;
    }

    AuthCodeVerifier verifier;
    const PeerRule peers;
    PeerRateLimiter newAccountsByHost{{NewAccountsBurst, NewAccountInterval}};
};

// Ids without an account are left out, so the answer can be shorter than the request, and each
// entry repeats its id for matching. The limit comes first because every id costs a hash and a
// query.
Reply LookUp(Call& call, IdentityKind kind) {
    const auto request = Read<PlatformIdsRequest>(call);
    if (request.PlatformIds.size() > MaxLookupIds) Fail(InvalidParams, "Too many ids");
    PlatformIdsResult result;
    for (const std::string& id : request.PlatformIds) {
        if (const auto account = Accounts::FindByIdentity(call.db, kind, id)) result.Data.push_back({id, *account});
    }
    return Json(result);
}

}  // namespace

void AddSignInEndpoints(Router& router, AuthCodeVerifier verifier) {
    using enum IdentityKind;
    const auto desk = std::make_shared<AccountDesk>(std::move(verifier), router.Peers());
    // Someone signing in has no ticket yet. The other routes keep the default rules; linking needs
    // `call.Me()`.
    const RouteRules open{Access::Anyone};
    router.Add("POST /account/LoginWithCustomID", [desk](Call& call) { return desk->Login(call, CustomId); }, open);
    router.Add(
        "POST /account/LoginWithGooglePlayGamesServices",
        [desk](Call& call) { return desk->Login(call, GooglePlayGames); }, open);
    router.Add("POST /account/LinkCustomID", [desk](Call& call) { return desk->Link(call, CustomId); });
    router.Add("POST /account/LinkGooglePlayGamesServicesAccount",
               [desk](Call& call) { return desk->Link(call, GooglePlayGames); });
    router.Add("POST /account/GetPlayFabIDsFromGooglePlayGamesPlayerIDs",
               [](Call& call) { return LookUp(call, GooglePlayGames); });
    router.Add("POST /account/GetPlayFabIDsFromGameCenterIDs", [](Call& call) { return LookUp(call, GameCenter); });
}
