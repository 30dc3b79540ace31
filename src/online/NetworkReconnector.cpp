#include "online/NetworkReconnector.h"

#include "backend/BackendClient.h"
#include "backend/feedback/ErrorToast.h"
#include "engine/objects/Wait.h"
#include "online/NetworkManager.h"

namespace {

constexpr int MaxReconnectAttempts = 4;
/// Before the first attempt, in real seconds. It doubles after each attempt.
constexpr double ReconnectBaseDelay = 1;

}  // namespace

void NetworkReconnector::StartReconnecting() {
    StopReconnecting();
    routine = manager.StartRoutine(Reconnect());
}

bool NetworkReconnector::IsOver() const {
    return manager.IsLeaving() || !manager.HasBackend();
}

Routine NetworkReconnector::Reconnect() {
    double delay = ReconnectBaseDelay;
    for (int attempt = 1; attempt <= MaxReconnectAttempts; ++attempt, delay *= 2) {
        co_await Wait::RealSeconds(delay);
        if (IsOver()) break;
        const std::optional<std::string> token = co_await manager.backend.RejoinRoom(manager.roomId);
        if (IsOver()) break;
        if (!token) continue;
        manager.playerToken = *token;
        if (!manager.Connect(NetworkManager::DefaultConnectAttempts)) continue;
        while (manager.Client.IsConnecting()) co_await Wait::NextFrame();
        // When connected, the manager has already entered the game scene anew and joined.
        if (manager.Client.IsConnected()) co_return;
    }
    if (manager.IsLeaving()) co_return;
    ErrorToast::Show(ErrorCode::NetworkUnreachable);
    manager.Leave();
}
