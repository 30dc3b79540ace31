/*
 * Keeps the session and carries the player's data between the local stores and the server, through
 * ApiClient. A login sets the ticket, merges another account if there is one, syncs, and then
 * fetches the daily reward. Pausing the app pushes what is still unsynced, unless the counter
 * playerDataSyncsInFlight shows that a sync is under way.
 */
#include "backend/BackendClient.h"

#include "backend/client/ApiClient.h"
#include "backend/sync/PlayerDataDtoMapper.h"
#include "core/ParseNumber.h"
#include "core/ScopeExit.h"
#include "core/Unicode.h"
#include "engine/objects/Application.h"
#include "storage/sync/PlayerStores.h"

namespace {

PlayerData ReadPlayerData(const HttpResponse& response) {
    return PlayerDataDtoMapper::ToDomain(ApiClient::Require(FromJson<DTOs::PlayerData>(response.body)));
}

}  // namespace

BackendClient::BackendClient(ServerLink& link, PlayerStores& stores, Preferences& preferences)
    : link(link), stores(stores), preferences(preferences), api(std::make_unique<ApiClient>(link)) {
    stores.session.OnAdminChanged.Subscribe(*this, [this](bool isAdmin) { api->UpdateRole(isAdmin); });
    Application::Current().pauseChanged.Subscribe(*this, [this](bool paused) {
        if (paused) PushUnsyncedPlayerDataAsync();
    });
}

// Defined here because the header only declares ApiClient, and the unique_ptr needs the whole type
// to delete it.
BackendClient::~BackendClient() = default;

std::string BackendClient::BaseUrl() const {
    return link.BaseUrl();
}

bool BackendClient::IsLoggedIn() const {
    return api->IsLoggedIn();
}

const std::string& BackendClient::SessionTicket() const {
    return api->SessionTicket();
}

void BackendClient::SetSessionRefresher(Callback refresh) {
    api->RefreshSession = std::move(refresh);
}

Task<> BackendClient::OnPlayFabLoginSuccess(std::string sessionTicket, std::string mergeSourceTicket,
                                            Callback onMergeSettled) {
    {
        // Counted from before the merge, so that a pause meanwhile does not push the data in
        // between. The block ends the count before the reward is fetched, also when something
        // throws.
        ++playerDataSyncsInFlight;
        const ScopeExit endSync([this] { --playerDataSyncsInFlight; });
        api->SetSession(std::move(sessionTicket));
        // A failed merge only skips the callback; the login and the sync go on.
        const bool isSettled = mergeSourceTicket.empty() || co_await MergeAccount(mergeSourceTicket);
        if (isSettled && onMergeSettled) onMergeSettled();
        OnLoggedIn.Raise();
        co_await stores.sync.FlushPendingSaveAsync();
        co_await SyncData(stores.sync.GetData(), false);
    }
    co_await FetchDailyReward(false);
    OnHandOverFinished.Raise();
}

void BackendClient::OnPlayFabSessionRefreshed(std::string sessionTicket) {
    api->SetSession(std::move(sessionTicket));
}

void BackendClient::OnLoginFailed() {
    api->SetSession({});
}

Task<bool> BackendClient::MergeAccount(const std::string& sourceSessionTicket) {
    // The body is built before this returns, so the ticket need not outlive the call.
    return api->Perform({"POST", "/v1/players/merge", ToJson(DTOs::MergeAccountRequest{sourceSessionTicket})});
}

Task<> BackendClient::SyncData(PlayerData playerData, bool forceOverwrite) {
    // These three are read before the request starts, to be compared or used when its answer
    // comes.
    const bool preferCloud = stores.storage.IsSaveUntrusted();
    const int generation = stores.sync.ChangeGeneration();
    const int account = api->ForgottenAccounts();
    ++playerDataSyncsInFlight;
    const ScopeExit endSync([this] { --playerDataSyncsInFlight; });

    // An untrusted save must not overwrite the cloud: even with forceOverwrite true, the query
    // then says forceOverwrite=false&preferCloud=true.
    const auto path =
        fmt::format("/v1/sync?forceOverwrite={}&preferCloud={}", forceOverwrite && !preferCloud, preferCloud);
    const ApiCall call{"POST", path, ToJson(PlayerDataDtoMapper::ToDto(playerData))};
    co_await api->WrapRequest(call, [&](const HttpResponse& response) {
        if (account != api->ForgottenAccounts()) return;  // The cloud's copy was the deleted account's.
        // A conflict changes nothing in the store. It hands both copies to the subscribers, and
        // the next check returns, as 409 is not 200.
        if (response.status == 409) OnSyncConflict.Raise(playerData, ReadPlayerData(response));
        // A change made while the request ran is newer than its answer.
        if (response.status != 200 || stores.sync.ChangeGeneration() != generation) return;
        // If the generation was 7 at the start and is 8 now, this is not reached: the newer local
        // change stays, and the save is not marked as restored.
        stores.sync.SetData(ReadPlayerData(response));
        if (preferCloud) stores.storage.MarkSaveRestoredFromCloud();
    });
}

Task<> BackendClient::PushUnsyncedPlayerDataAsync() {
    if (!IsLoggedIn() || !stores.sync.HasUnsyncedChange()) co_return;
    co_await stores.sync.FlushPendingSaveAsync();
    // Asked only after the flush, during which another sync may have begun. The change is then
    // left for a later push.
    if (playerDataSyncsInFlight == 0) co_await SyncData(stores.sync.GetData(), false);
}

BackendClient::Answer<int64_t> BackendClient::GetServerTime() {
    return api->Fetch<int64_t>({.path = "/v1/time"}, [](const HttpResponse& response) {
        EnsureSuccess(response);
        // The body is a bare decimal number, trimmed of the white space around it before it is
        // parsed.
        return ApiClient::Require(ParseNumber<int64_t>(Unicode::Trim(response.body)));
    });
}
