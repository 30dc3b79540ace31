/*
 * Runs the client's side of an online session: connecting, entering the game scene, completing the
 * room's map and handling a lost connection. Update polls the client, whose events lead to
 * DidConnect and DidDisconnect. An announced map is loaded at once, and FetchMapTransformsAsync
 * then adds its objects. Leave marks the session as ended before it disconnects, so that
 * DidDisconnect does not take this for a failure.
 */
#include "online/NetworkManager.h"

#include "backend/BackendClient.h"
#include "backend/feedback/ErrorToast.h"
#include "core/Unicode.h"
#include "engine/objects/Time.h"
#include "engine/objects/Wait.h"
#include "engine/objects/World.h"
#include "storage/sync/PlayerStores.h"

namespace {

constexpr int MaxMapFetchAttempts = 3;
constexpr double MapFetchPauseSeconds = 1;

void ShowKick(const std::string& serverText) {
    if (Unicode::IsBlank(serverText)) return ErrorToast::Show(ErrorCode::KickedByServer);
    Log::Warning("Disconnected by server: {}", serverText);
    ErrorToast::Show(ErrorCode::KickedByServer, {serverText});
}

}  // namespace

NetworkManager::NetworkManager(PlayerStores& stores, BackendClient& backend, CharacterBuilder& builder)
    : backend(backend), hub(Client, builder), stores(stores), backendExists(backend.LifetimeToken()) {
    RunInSlot(UpdateSlot::Network);
    Client.connected.Subscribe(*this, [this] { DidConnect(); });
    Client.disconnected.Subscribe(*this, [this](const DisconnectNotice& notice) { DidDisconnect(notice); });
    hub.toldToLeave.Subscribe(*this, [this] { Leave(); });
    hub.mapAnnounced.Subscribe(*this, [this](const LevelData& level) {
        // `this->` is needed because the constructor's parameter has the same name as the member
        // and is not captured.
        this->stores.level.LoadLevelData(level);
        // A fetch for an earlier announcement must end first, or it could put its objects into the
        // new level.
        mapFetch.Stop();
        mapFetch = StartRoutine(FetchMapTransformsAsync());
    });
}

void NetworkManager::Update() {
    Client.Poll(Time::Real());
}

void NetworkManager::OnDestroy() {
    // Cleared first, so that the disconnect below cannot make a dying manager reconnect or load a
    // scene.
    Client.disconnected.Clear();
    Client.Disconnect();
}

bool NetworkManager::Connect(int maxConnectionAttempts) {
    // Takes back the mark of an earlier EndSession; otherwise DidDisconnect would ignore the loss
    // of the new connection.
    isLeaving = false;
    Message payload;
    // A token that fills half a message or more returns false here, without any attempt to
    // connect.
    return playerToken.size() < Message::MaxContentBytes / 2 &&
           Client.Connect(ip, port, payload.AddString(playerToken), maxConnectionAttempts, Time::Real());
}

void NetworkManager::DidConnect() {
    World::Current().LoadScene(SceneId::Game);
    hub.Join(stores.characterSelection.CharacterSelection());
}

void NetworkManager::EndSession() {
    isLeaving = true;
    Reconnector.StopReconnecting();
    mapFetch.Stop();
}

void NetworkManager::Leave() {
    EndSession();
    Client.Disconnect();
    World::Current().LoadScene(SceneId::Menu);
}

bool NetworkManager::IsRecoverable(DisconnectReason reason) {
    return reason == DisconnectReason::TransportError || reason == DisconnectReason::TimedOut ||
           reason == DisconnectReason::PoorConnection;
}

void NetworkManager::DidDisconnect(const DisconnectNotice& notice) {
    // The players go in every case, even when leaving or about to reconnect.
    hub.ClearAllPlayers();
    if (isLeaving) return;
    if (IsRecoverable(notice.reason)) return Reconnector.StartReconnecting();
    if (notice.reason == DisconnectReason::Kicked) {
        ShowKick(notice.text.value_or(""));
    } else {
        ErrorToast::Show(ErrorCode::NetworkUnreachable);
    }
    Leave();
}

/// The announcement has everything but the lists of objects, which do not fit into a datagram.
Routine NetworkManager::FetchMapTransformsAsync() {
    // Shared with the callback, which may still run after this routine was stopped and its locals
    // are gone.
    const auto isRoomGone = std::make_shared<bool>(false);
    for (int attempt = 1; attempt <= MaxMapFetchAttempts && !*isRoomGone; ++attempt) {
        // The pause comes only before a repeat, so three failures cost two pauses of a second
        // each.
        if (attempt > 1) co_await Wait::RealSeconds(MapFetchPauseSeconds);
        std::optional<LevelData> map = co_await backend.GetRoomMapAsync(roomId, [isRoomGone] { *isRoomGone = true; });
        // A map beyond the limits counts as a failed attempt, and nothing of it reaches the level.
        if (!map || !map->IsWithinLimits()) continue;

        LevelData& level = stores.level.LevelData();
        level.BarTransforms = std::move(map->BarTransforms);
        level.GroundTransforms = std::move(map->GroundTransforms);
        level.EnvironmentTransforms = std::move(map->EnvironmentTransforms);
        mapFetched.Raise();
        co_return;
    }
    if (*isRoomGone) {
        Log::Error("Room no longer exists; leaving the room.");
    } else {
        Log::Error("Failed to fetch room map data after retrying; leaving the room.");
        ErrorToast::Show(ErrorCode::MapUnavailable);
    }
    Leave();
}
