/*
 * Adds what an online room needs to the game scene: a map reload whenever the network has fetched
 * one, a player list and a chat. Awake builds both panels once, and toolbar buttons open them
 * later. The player list opens directly, while the chat button starts a routine that asks the age
 * gate first.
 */
#include "scene/hud/RoomScreen.h"

#include "backend/BackendClient.h"
#include "online/NetworkManager.h"
#include "online/PlayerList.h"
#include "platform/UrlOpener.h"
#include "scene/hud/UIControlLock.h"

using namespace Velmora::AgeVerification;

namespace {

constexpr float PlayerListWidth = 680;

}  // namespace

// AddToolbarButton puts its button in first place, so the chat button, added last, stands before
// the players button.
void RoomScreen::Awake() {
    network.mapFetched.Subscribe(*this, [this] { spawner.ReloadMap(); });
    AddPlayerList();
    AddChat();
}

Button& RoomScreen::AddToolbarButton(std::string_view icon, std::string name) {
    const auto button = AddIconButton(*spawner.hud.toolbar, icon, ButtonStyle::Glass).Named(std::move(name));
    button.Object().SetSiblingIndex(0);
    spawner.buttons.gameButtons.push_back(button);
    return *button;
}

void RoomScreen::AddPlayerList() {
    const SidePanelView panel = AddSidePanel(Object(), "room.players", PlayerListWidth);
    SceneObject& entries = AsWidget(AddScrollView(*panel.body).Flex()->Content()).Column(10);
    panel.screen->Add<UIControlLock>();
    panel.screen->Add<PlayerList>(network.hub, spawner.services.stores.session, entries);
    AddToolbarButton("group", "Players").clicked.Subscribe([screen = panel.screen] { screen->SetActive(true); });
}

void RoomScreen::AddChat() {
    PlayerStores& stores = spawner.services.stores;
    // Has to be set before LayOutChat, which is given the button itself.
    chatButton = AddToolbarButton("chat", "Chat");
    chatButton->clicked.Subscribe(*this, [this] { std::ignore = StartRoutine(OnChatButtonClicked()); });

    const ChatView view = LayOutChat(Object(), *chatButton);
    view.screen->Add<UIControlLock>();
    // The player's id is asked for once, here, while the language is a callback, so a later change
    // of language is picked up.
    chatPanel = view.screen->Add<ChatPanel>(
        view, ChatPanel::Context{stores.maps.CurrentPlayFabId(), [&stores] { return stores.settings.GetLanguageKey(); },
                                 [this](const ChatMessage& message) {
                                     // Reads the room's id when a report is made, not when the
                                     // chat is built.
                                     return network.backend.SubmitChatReport(message, network.roomId);
                                 }});
    network.hub.SetChatPanel(*chatPanel);

    auto& prompt = Object().Add<NeutralDobPrompt>(LayOutDobPrompt(Object()));
    ageGate = Object().Add<AgeVerificationCoordinator>(AgeVerificationCoordinator::Collaborators{
        .session = stores.session, .client = network.backend, .prompt = prompt, .openUrl = UrlOpener::Open});
}

/// The lock hides the button, so there is no second tap meanwhile.
Routine RoomScreen::OnChatButtonClicked() {
    spawner.AcquireControlLock(this);
    if (co_await ageGate->EnsureChatAccessAsync()) {
        chatPanel->Object().SetActive(true);
        chatPanel->ApplyTier(*spawner.services.stores.session.ResolvedChatTier());
    }
    // When the chat has opened, its own UIControlLock was acquired on activation, before this
    // release, so the controls stay held throughout. When access is refused, this release gives
    // them back.
    spawner.ReleaseControlLock(this);
}
