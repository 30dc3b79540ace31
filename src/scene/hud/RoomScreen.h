#pragma once

#include "online/chat/AgeVerificationCoordinator.h"
#include "online/chat/ChatPanel.h"

class NetworkManager;
class Spawner;

/// What the game scene has besides in an online room: the list of players, and the chat behind its age gate.
class RoomScreen final : public Component {
public:
    RoomScreen(Spawner& spawner, NetworkManager& network) : spawner(spawner), network(network) {}

private:
    void Awake() override;

    Button& AddToolbarButton(std::string_view icon, std::string name);
    void AddPlayerList();
    void AddChat();
    Routine OnChatButtonClicked();

    Spawner& spawner;
    NetworkManager& network;
    Ref<Button> chatButton;
    Ref<ChatPanel> chatPanel;
    Ref<Velmora::AgeVerification::AgeVerificationCoordinator> ageGate;
};
