/*
 * Builds the services in the order in which they need each other and hooks them into the stores.
 * The hooks hold this object's address, so it has to stay in place and outlive their use.
 */
#include "backend/BackendServices.h"

#include <thread>

#include "storage/sync/PlayerStores.h"

BackendServices::BackendServices(Task<ServerAddress> address, PlayerStores& stores, Preferences& preferences,
                                 OutsideServices outside)
    : link(std::move(address)),
      client(link, stores, preferences),
      mapSync(client, stores),
      account(link, client, stores, preferences, std::move(outside)),
      deletion(client, mapSync, account, stores, preferences) {
    client.SetSessionRefresher([this] { account.RefreshSession(); });
    account.SetDeletedAccountHandler([this] { deletion.ForgetDeletedAccount(); });
    stores.level.RemoteMapDataProvider = [this](const std::string& id) { return client.GetMapData(id); };
    stores.level.RemoteFavoriteDataProvider = [this](const std::string& id) { return client.GetFavoriteData(id); };
    stores.maps.PlayFabIdProvider = [this] { return account.PlayfabID(); };
    stores.sync.ServerTimeProvider = [this] { return time.GetServerUnixTimeAsync(); };
    stores.sync.PushPlayerData = [this](PlayerData data) { return client.SyncData(std::move(data), false); };
}

// Each round lets finished requests continue on this thread. That may start further requests, so
// the link is asked again every time. When the limit is over it returns even if some are still
// running.
void BackendServices::FinishRequests(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (link.IsBusy() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        MainThread::RunPosted();
    }
}
