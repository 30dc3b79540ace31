/*
 * Keeps one row per player, keyed by connection id, in step with the hub's list. Enabling
 * subscribes and rebuilds the rows; after that the hub's events add and remove them until the
 * component is disabled.
 */
#include "online/PlayerList.h"

#include "storage/SessionStateSO.h"

void PlayerList::OnEnable() {
    hub->Spawned.Subscribe(*this, [this](const Player& player) { AddPlayerEntry(player); });
    hub->Despawned.Subscribe(*this, [this](uint16_t id) { RemovePlayerEntry(id); });
    while (!uiEntries.empty()) RemovePlayerEntry(uiEntries.begin()->first);
    // Players may have come or gone while the list was unsubscribed, so the old rows were dropped
    // and are built anew.
    for (const auto& [id, player] : hub->Players()) AddPlayerEntry(*player);
}

void PlayerList::OnDisable() {
    if (!hub) return;
    hub->Spawned.Unsubscribe(*this);
    hub->Despawned.Unsubscribe(*this);
}

void PlayerList::AddPlayerEntry(const Player& player) {
    const PlayerIdentity& who = player.identity;
    const std::string name = who.DisplayName().empty() ? fmt::format("Player {}", who.Id) : who.DisplayName();
    const PlayerEntryView entry = AddPlayerEntryView(container, name, who.isAdmin, who.IsLocalOwner, session.IsAdmin());
    uiEntries[who.Id] = entry.row;
    if (!entry.button) return;
    entry.button->clicked.Subscribe([this, kick = entry.kick] { ToggleKickButton(*kick); });
    entry.kick->clicked.Subscribe([this, id = who.Id] { hub->Kick(id); });
}

void PlayerList::RemovePlayerEntry(uint16_t id) {
    if (const auto entry = uiEntries.extract(id)) entry.mapped()->Destroy();
}

/// At most one shows.
void PlayerList::ToggleKickButton(Button& kickButton) {
    // Read before the last button is hidden: a second tap on the same row finds its button active,
    // gives false and leaves it closed.
    const bool shows = !kickButton.Object().IsActive();
    if (lastActiveKickButton) lastActiveKickButton->Object().SetActive(false);
    kickButton.Object().SetActive(shows);
    lastActiveKickButton = kickButton;
}
