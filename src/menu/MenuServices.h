#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "backend/BackendServices.h"
#include "storage/sync/PlayerStores.h"

/// Where a room's server listens, and what lets the player in.
struct RoomAddress {
    std::string playerToken;
    std::string ip;
    uint16_t port = 0;
    std::string roomId;
};

/// What the menu uses of the things that outlive it. The app owns them all.
struct MenuServices {
    PlayerStores& stores;
    BackendServices& backend;

    /// Begins to connect, and gives false when it cannot. A connection that is made loads the game scene; one that
    /// fails calls `UIMenu::FailedToConnect`.
    std::function<bool(const RoomAddress& room, int maxAttempts)> connectToRoom;
};
