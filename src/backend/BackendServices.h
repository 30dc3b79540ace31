#pragma once

#include "backend/BackendClient.h"
#include "backend/account/AccountDeletion.h"
#include "backend/account/PlayFabManager.h"
#include "backend/client/ServerLink.h"
#include "backend/sync/MapSyncService.h"
#include "backend/sync/TimeManager.h"

/// Everything that talks to the server, hooked into the player's stores. The app owns one for the whole run, and
/// shuts the engine down before it goes.
struct BackendServices {
    BackendServices(Task<ServerAddress> address, PlayerStores& stores, Preferences& preferences,
                    OutsideServices outside = {});
    ~BackendServices() { link.AbandonAll(); }

    /// Lets the requests in flight, and those that they lead to, come to an end without running any frame.
    void FinishRequests(std::chrono::milliseconds limit);

    ServerLink link;
    BackendClient client;
    TimeManager time{client};
    MapSyncService mapSync;
    PlayFabManager account;
    AccountDeletion deletion;
};
