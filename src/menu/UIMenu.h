#pragma once

#include <functional>
#include <optional>
#include <string>

#include "backend/account/IAccountMenu.h"
#include "backend/feedback/DeletionConfirmPanel.h"
#include "menu/MenuServices.h"
#include "menu/MenuView.h"
#include "menu/lists/TrailingDebounce.h"

class UIAnimations;

/// The controller of the menu scene: the play mode, the lists and what their cells ask for, and the ways into the
/// game scene. Each topic has a source file of its own.
///
/// Its flows run on by themselves and may overlap. Two guards keep them apart: while a map is being loaded no other
/// launch begins, and while a room is being joined nothing else begins at all.
class UIMenu final : public Component,
                     public IAccountMenu,
                     public IResourceMapCellContext,
                     public ICustomMapCellContext,
                     public IFavoriteMapCellContext,
                     public IMapCellContext,
                     public IRoomCellContext {
public:
    static constexpr float MapListMinReloadSeconds = 30;
    static constexpr float RoomsMinReloadSeconds = 5;
    static constexpr int MapSearchQuietMilliseconds = 500;
    static constexpr std::string_view TutorialPlayedKey = "TutorialPlayed";

    /// Null while no menu is enabled.
    static inline UIMenu* singleton = nullptr;

    UIMenu(const MenuServices& services, MenuView view, UIAnimations& animations, CoverQueue& covers);

    // Play modes and launches

    void Solo() { selectedMode = PlayMode::Solo; }
    void Online();
    /// Plays the current level alone, or makes a room of it.
    void StartLevel();
    void StartTutorial();
    /// Opens the editor on an empty map, which reaches the library when the editor saves it.
    void AddMap(const std::string& mapName);

    void ResourceMapOnClick(SceneObject& cell, const std::string& mapName) override;
    Task<> CustomMapOnClick(SceneObject& cell, MapEntry entry) override;
    Task<> FavoriteMapOnClick(SceneObject& cell, FavoriteEntry entry) override;
    Task<> MapDatabaseOnClick(SceneObject& cell, std::string id, std::string mapName) override;
    Task<> EditCustomMap(MapEntry entry) override;
    void DuplicateCustomMap(const MapEntry& entry) override;

    // Changes to maps. Every deletion asks first.

    bool RenameCustomMap(const std::string& newMapName, const MapEntry& entry) override;
    Task<bool> UpdateCustomMapVisibility(MapEntry entry, MapVisibility visibility) override;
    void RemoveCustomMap(const MapEntry& entry) override;
    void RemoveFavoriteMap(const FavoriteEntry& entry) override;
    void MapDatabaseUnshare(const std::string& id, const std::string& mapName) override;
    void MapDatabaseRemoveAdmin(const std::string& id, const std::string& mapName) override;
    void RoomRemoveAdmin(const std::string& id, const std::string& mapName) override;

    // Lists

    void InitializeResourceMapsRecyclable();
    void InitializeCustomMapsRecyclable();
    void InitializeFavoriteMapsRecyclable();
    void InitializeRecentMapsRecyclable();
    void InitializePopularMapsRecyclable();
    void InitializeMapSearchRecyclable();
    void InitializeRoomsRecyclable();

    /// Searches once the typing has paused. An empty term finds the player's own shared maps.
    Task<> LoadMapSearch(std::string searchTerm);
    void LoadMapSearchSubmit(const std::string& searchTerm) { ApplyMapSearch(searchTerm); }
    /// False when that term is the one applied last.
    bool VerifySearchTerm(const std::string& searchTerm);

    CoverQueue& Covers() override { return covers; }
    bool IsAdmin() const override { return stores.session.IsAdmin(); }

    // Rooms

    /// Opens the map browser; the map that is tapped there becomes the room's.
    void CreateRoom(bool isPrivate);
    void RoomOnClick(const std::string& ip, int port, const std::string& roomId) override;
    Task<> JoinOnline(std::string ip, int port, std::string roomId);
    /// Returns to the room list, from where the player may try again.
    void FailedToConnect();

    // Screens

    void ShowStartScreen();

    // For the sign-in

    void ShowWhenOnline() override;
    void ShowOfflineIcon(bool isShow) override { view.start.offlineIcon->SetActive(isShow); }
    void ShowBanPanel(const std::string& reason, const std::string& banDate) override;
    void ShowLeaderboardButton() override { view.start.leaderboardButton->Object().SetActive(true); }

private:
    enum class PlayMode { Solo = 0, Online = 1 };

    /// Reads a cover's bytes. It is called only when a room is created.
    using CoverReader = std::function<std::optional<std::string>()>;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void OnClick(Button* button, std::function<void()> handler) {
        button->clicked.Subscribe(*this, std::move(handler));
    }
    void BindStartScreen();
    void BindMapBrowser();
    void BindNewMapDialog();
    void BindRoomScreen();
    void ShowMapBrowser();
    void ShowRoomList();
    void ShowCategory(MapCategory category);

    bool IsBusy() const { return isJoiningRoom || isMapLaunchInProgress; }
    /// Holds the launch guard while `load` runs, then gives whether the launch may go on.
    Task<bool> LoadForLaunch(std::function<Task<bool>()> load, bool reportsFailure);
    void SelectMap(const std::string& mapName, CoverReader loadCover);
    void StartEditor(const std::string& mapId, const std::string& mapName);

    void ConfirmDeletion(DeletionKind kind, const std::string& itemName, std::function<void()> action);
    Task<> Unshare(std::string id);
    void RemoveFromSharedLists(const std::string& id);

    void ApplyMapSearch(const std::string& term);
    void ReloadRemoteLists();

    bool TryBeginJoin();
    Task<> StartOnline();
    std::optional<std::string> ReadSelectedCover() const;
    Task<> JoinAndConnect(std::string ip, int port, std::string roomId, int maxAttempts);

    MenuServices services;
    PlayerStores& stores;
    MenuView view;
    UIAnimations& animations;
    CoverQueue& covers;

    PlayMode selectedMode = PlayMode::Solo;
    bool isJoiningRoom = false;  ///< Stays set after a connection has been made, until the scene goes.
    bool isMapLaunchInProgress = false;

    std::string lastSelectedMap;  ///< Becomes the room's name.
    CoverReader loadSelectedMapCover;
    bool lastSelectedPrivacy = false;
    bool isRoomPrivate = false;

    std::shared_ptr<MapSearchDataSource> mapSearchDataSource;
    std::optional<std::string> lastSearchTerm;
    TrailingDebounce mapSearchDebounce{MapSearchQuietMilliseconds};
};
