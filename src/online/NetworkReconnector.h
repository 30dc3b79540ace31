#pragma once

#include "engine/objects/Routine.h"

class NetworkManager;

/// Gets the player back into the room after the connection dropped, with a fresh token and growing pauses. The game
/// scene plays on meanwhile, uncovered and without a word: the player hears of it only when the last attempt has
/// failed, with one toast and the menu.
///
/// Each attempt ends by itself: the token request at the HTTP client's time-out (15 s), the connect after its ten
/// tries a second apart. A server that stalls without closing anything thus sends the player to the menu about 90 s
/// after it stopped answering: 15 s until the link times out, 15 s of pauses and four token requests that time out.
class NetworkReconnector {
public:
    explicit NetworkReconnector(NetworkManager& manager) : manager(manager) {}

    bool IsReconnecting() const { return routine.IsRunning(); }
    void StartReconnecting();
    void StopReconnecting() { routine.Stop(); }

private:
    Routine Reconnect();
    /// Whether the session has ended meanwhile, so that the routine has nothing more to do.
    bool IsOver() const;

    NetworkManager& manager;
    Routine routine;
};
