#pragma once

#include "online/NetworkReconnector.h"
#include "online/RoomHub.h"

class BackendClient;
struct PlayerStores;

/// Owns the game's one connection to a room, for the whole process. It polls it once a frame, so every handler runs
/// on the main thread; it enters the game scene when the connection stands, fetches the room's map, and decides for
/// each way that a connection can end whether to reconnect or to go back to the menu.
class NetworkManager final : public Component {
public:
    static constexpr int NewRoomConnectAttempts = 15;
    static constexpr int DefaultConnectAttempts = 10;

    NetworkManager(PlayerStores& stores, BackendClient& backend, CharacterBuilder& builder);

    // Set before connecting.
    std::string ip;
    uint16_t port = 0;
    std::string roomId;
    std::string playerToken;

    BackendClient& backend;
    LinkClient Client;
    RoomHub hub;
    NetworkReconnector Reconnector{*this};

    /// The room's map has come after the game scene was built.
    Event<> mapFetched;

    /// Whether connecting began. `Client.connectionFailed` tells when it comes to nothing.
    bool Connect(int maxConnectionAttempts);
    /// Returns to the menu, from a room or not.
    void Leave();
    /// The session has ended or is ending on purpose.
    bool IsLeaving() const { return isLeaving; }
    /// Whether the backend client is still there to give a token.
    bool HasBackend() const { return *backendExists; }

    static bool IsRecoverable(DisconnectReason reason);

private:
    void Update() override;
    void OnDestroy() override;

    void EndSession();
    void DidConnect();
    void DidDisconnect(const DisconnectNotice& notice);
    Routine FetchMapTransformsAsync();

    PlayerStores& stores;
    Lifetime::Token backendExists;
    Routine mapFetch;
    bool isLeaving = false;
};
