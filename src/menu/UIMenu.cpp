/*
 * Wires the menu's widgets to its actions and switches between the start screen, the map browser
 * and the room list. Awake binds the widgets and the events of the network and backend, while
 * OnEnable and OnDisable put up and take down the singleton and the admin subscription. Start
 * resets what an earlier level or editing session left in the stores, then begins the sign-in. The
 * screens share selectedMode, which ShowMapBrowser reads, so the mode must be set before the
 * browser opens.
 */
#include "menu/UIMenu.h"

#include "core/Unicode.h"
#include "legacy/BinarySaveMigration.h"
#include "menu/UIAnimations.h"
#include "menu/cells/VisibilityButton.h"
#include "online/NetworkManager.h"

UIMenu::UIMenu(const MenuServices& services, MenuView view, UIAnimations& animations, CoverQueue& covers)
    : services(services), stores(services.stores), view(std::move(view)), animations(animations), covers(covers) {}

void UIMenu::Awake() {
    std::ignore = StartRoutine(BinarySaveMigration::MigrateCoroutine(stores, [this] {
        view.maps.customMapsScroller->Refresh();
        view.maps.favoriteMapsScroller->Refresh();
    }));
    services.network.Client.connectionFailed.Subscribe(*this, [this] { FailedToConnect(); });
    BindStartScreen();
    BindMapBrowser();
    BindNewMapDialog();
    BindRoomScreen();
    // Subscribed here so that it is in place before Start begins the sign-in.
    services.backend.client.OnLoggedIn.Subscribe(*this, [this] { ReloadRemoteLists(); });
    InitializeResourceMapsRecyclable();
}

void UIMenu::OnEnable() {
    singleton = this;
    // Set from the present state too, because OnDisable unsubscribes and a change in the meantime
    // goes unheard.
    view.start.adminPanel->SetActive(IsAdmin());
    stores.session.OnAdminChanged.Subscribe(*this, [this](bool isAdmin) { view.start.adminPanel->SetActive(isAdmin); });
}

void UIMenu::Start() {
    stores.session.SetIsEditing(false);
    stores.session.SetEditingMap({}, {});
    stores.settings.ApplySettings();
    // The level is emptied before the adjustments are loaded from it, and they are applied only
    // after that.
    stores.level.ClearLevelData();
    stores.adjustments.LoadLevelAdjustments(stores.level, false);
    stores.adjustments.ApplyLevelAdjustments();
    stores.session.SetIsTutorialMode(TutorialVariant::None);
    services.backend.deletion.TellIfUntold();
    // Comes last, when the session and the level have been reset, since it hands this menu to the
    // sign-in, which may then call back into it.
    services.backend.account.StartPlayfab(*this);
}

void UIMenu::OnDisable() {
    singleton = nullptr;
    stores.session.OnAdminChanged.Unsubscribe(*this);
}

void UIMenu::BindStartScreen() {
    OnClick(view.start.soloButton, [this] {
        // Sets the mode first: ShowMapBrowser picks the title and the back button by it.
        Solo();
        ShowMapBrowser();
    });
    OnClick(view.start.onlineButton, [this] { ShowRoomList(); });
    OnClick(view.start.tutorialButton, [this] { StartTutorial(); });
    OnClick(view.start.leaderboardButton, [this] { services.backend.account.ShowLeaderboard(); });
}

void UIMenu::BindMapBrowser() {
    const MapBrowserView& maps = view.maps;
    OnClick(maps.backButton, [this] { ShowStartScreen(); });
    OnClick(maps.onlineBackButton, [this] { ShowRoomList(); });
    // The index is cast straight to MapCategory, so the tabs must stand in the order of the enum:
    // index 2 is Favorites.
    maps.categories->selected.Subscribe(*this, [this](int index) { ShowCategory(static_cast<MapCategory>(index)); });
    maps.searchField->changed.Subscribe(*this, [this](const std::string& term) { LoadMapSearch(term); });
    maps.searchField->submitted.Subscribe(*this, [this](const std::string& term) { LoadMapSearchSubmit(term); });
}

void UIMenu::BindNewMapDialog() {
    const MapBrowserView& maps = view.maps;
    // `maps` refers to the menu's own member and not to a local copy, so the handlers may keep it
    // after this method has returned.
    const auto allowCreating = [&maps](const std::string& name) {
        maps.createMapButton->SetInteractable(!Unicode::IsBlank(name));
    };
    OnClick(maps.newMapButton, [&maps, allowCreating] {
        maps.newMapDialog->Open();
        maps.newMapName->SetText({});
        maps.newMapName->BeginEditing();
        // Disables the button for the emptied field without relying on SetText to raise `changed`.
        allowCreating({});
    });
    maps.newMapName->changed.Subscribe(*this, allowCreating);
    // Submitting goes past the disabled button, so a blank name can arrive here. AddMap ignores
    // it.
    maps.newMapName->submitted.Subscribe(*this, [this](const std::string& name) { AddMap(name); });
    OnClick(maps.createMapButton, [this] { AddMap(view.maps.newMapName->Text()); });
}

void UIMenu::BindRoomScreen() {
    const auto showVisibility = [this] {
        ShowVisibility(*view.rooms.roomVisibilityButton,
                       isRoomPrivate ? MapVisibility::Friends : MapVisibility::Public);
    };
    // Shows the initial choice, which is public, before the first click.
    showVisibility();
    OnClick(view.rooms.roomVisibilityButton, [this, showVisibility] {
        isRoomPrivate = !isRoomPrivate;
        showVisibility();
    });
    // Reads the flag when clicked, so the room gets the visibility shown at that time.
    OnClick(view.rooms.createRoomButton, [this] { CreateRoom(isRoomPrivate); });
    OnClick(view.rooms.backButton, [this] { ShowStartScreen(); });
}

void UIMenu::ShowStartScreen() {
    view.maps.panel->Object().SetActive(false);
    view.rooms.panel->Object().SetActive(false);
    view.start.screen->SetActive(true);
    animations.StartMenuAnimation();
}

void UIMenu::ShowMapBrowser() {
    const bool isForRoom = selectedMode == PlayMode::Online;
    view.start.screen->SetActive(false);
    view.maps.title->SetKey(isForRoom ? "maps.title_room" : "maps.title");
    view.maps.backButton->Object().SetActive(!isForRoom);
    view.maps.onlineBackButton->Object().SetActive(isForRoom);
    // This activates the panel, after its title and back button have been set for the mode.
    animations.MapAnimation();
    // Shows the tab that is already chosen, so the browser reopens where it was left.
    ShowCategory(static_cast<MapCategory>(view.maps.categories->Index()));
}

void UIMenu::ShowRoomList() {
    view.start.screen->SetActive(false);
    view.maps.panel->Object().SetActive(false);
    // A room panel that is still active at x 0, as ShowMapBrowser leaves it, appears as soon as
    // the map panel is hidden. One that is inactive or still on its way slides in from the right
    // edge.
    if (!view.rooms.panel->Object().IsActive() || view.rooms.panel->anchoredPosition.x != 0)
        animations.OnlineAnimation();
    // Switches the mode to online and clears the level data, so a map picked earlier does not
    // carry over.
    Online();
}

void UIMenu::ShowWhenOnline() {
    for (SceneObject* object : view.connection.hiddenOffline) object->SetActive(true);
    for (SceneObject* object : view.connection.hiddenOnline) object->SetActive(false);
}

void UIMenu::ShowBanPanel(const std::string& reason, const std::string& banDate) {
    // An empty reason or date leaves the text that its label already has.
    if (!reason.empty()) view.ban.reasonText->SetText(reason);
    if (!banDate.empty()) view.ban.dateText->SetText(banDate);
    view.ban.dialog->Open();
}
