#pragma once

#include "engine/objects/Routine.h"

class NetworkManager;

/// Gets the player back into the room after the connection dropped, with a fresh token and growing pauses. The game
/// scene plays on meanwhile.
class NetworkReconnector {
public:
    explicit NetworkReconnector(NetworkManager& manager) : manager(manager) {}

    bool IsReconnecting() const { return routine.IsRunning(); }
    void StartReconnecting();
    void StopReconnecting() { routine.Stop(); }

private:
    Routine Reconnect();

    NetworkManager& manager;
    Routine routine;
};
