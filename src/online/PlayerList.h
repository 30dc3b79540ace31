#pragma once

#include "online/RoomHub.h"
#include "online/RoomLayout.h"

class SessionStateSO;

/// Lists the room's players while it is shown. An administrator taps one to bring out a button that kicks them.
class PlayerList final : public Component {
public:
    PlayerList(RoomHub& hub, const SessionStateSO& session, SceneObject& container)
        : hub(hub), session(session), container(container) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    void AddPlayerEntry(const Player& player);
    void RemovePlayerEntry(uint16_t id);
    void ToggleKickButton(Button& kickButton);

    Ref<RoomHub> hub;
    const SessionStateSO& session;
    SceneObject& container;
    std::map<uint16_t, Ref<SceneObject>> uiEntries;
    Ref<Button> lastActiveKickButton;
};
