#pragma once

#include "backend/BackendServices.h"
#include "storage/sync/PlayerStores.h"

class NetworkManager;

/// What the menu uses of the things that outlive it. The app owns them all.
struct MenuServices {
    PlayerStores& stores;
    BackendServices& backend;
    NetworkManager& network;
};
