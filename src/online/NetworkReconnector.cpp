#include "online/NetworkReconnector.h"

#include "backend/BackendClient.h"
#include "backend/feedback/ErrorToast.h"
#include "engine/objects/Wait.h"
#include "online/NetworkManager.h"

namespace {

constexpr int MaxReconnectAttempts = 4;
/// It doubles after each attempt.
constexpr double ReconnectBaseDelay = 1;

}  // namespace

void NetworkReconnector::StartReconnecting() {
    StopReconnecting();
    routine = manager.StartRoutine(Reconnect());
}

Routine NetworkReconnector::Reconnect() {
    for (int attempt = 0; attempt < MaxReconnectAttempts; ++attempt) {
        co_await Wait::RealSeconds(ReconnectBaseDelay * (1 << attempt));
        manager.playerToken = (co_await manager.backend.JoinRoom(manager.roomId)).value_or("");
        if (manager.playerToken.empty() || !manager.Connect(NetworkManager::DefaultConnectAttempts)) continue;
        while (manager.Client.IsConnecting()) co_await Wait::NextFrame();
        if (manager.Client.IsConnected()) co_return;
    }
    ErrorToast::Show(ErrorCode::NetworkUnreachable);
    manager.Leave();
}
