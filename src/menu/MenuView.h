#pragma once

#include <vector>

#include "engine/ui/Widgets.h"
#include "menu/cells/LocalMapCells.h"
#include "menu/cells/RemoteMapCells.h"

// The widgets that the menu's controller works with, by screen. The functions of screens/ lay them out.

/// What shows only once the account is online, and what shows until then.
struct ConnectionObjects {
    std::vector<SceneObject*> hiddenOffline;
    std::vector<SceneObject*> hiddenOnline;
};

struct StartScreenView {
    /// Every round button of the toolbar has this size, also those that other screens add to it.
    static constexpr float ToolbarButtonSize = 100;

    SceneObject* screen = nullptr;
    SceneObject* buttonColumn = nullptr;  ///< The large buttons on the left.
    SceneObject* toolbar = nullptr;       ///< The round buttons at the top right.
    Button* soloButton = nullptr;
    Button* onlineButton = nullptr;
    Button* tutorialButton = nullptr;
    Button* friendsButton = nullptr;
    Button* settingsButton = nullptr;
    Button* leaderboardButton = nullptr;
    SceneObject* offlineIcon = nullptr;
    SceneObject* adminPanel = nullptr;
};

struct BanPanelView {
    Dialog* dialog = nullptr;
    Label* reasonText = nullptr;
    Label* dateText = nullptr;
};

/// The map browser's tabs, from the left.
enum class MapCategory { BuiltIn, Custom, Favorites, Recent, Popular, Search };

struct MapBrowserView {
    RectTransform* panel = nullptr;
    Label* title = nullptr;
    Button* backButton = nullptr;        ///< To the start screen.
    Button* onlineBackButton = nullptr;  ///< Takes its place while a map is picked for a room.
    Tabs* categories = nullptr;
    std::vector<SceneObject*> pages;  ///< One for each category.

    ReusableResourceMapScroller* resourceMapsScroller = nullptr;
    ReusableCustomMapScroller* customMapsScroller = nullptr;
    ReusableFavoriteMapScroller* favoriteMapsScroller = nullptr;
    ReusableMapScroller* recentMapsScroller = nullptr;
    ReusableMapScroller* popularMapsScroller = nullptr;
    ReusableMapScroller* mapSearchScroller = nullptr;

    TextField* searchField = nullptr;
    Label* searchEmptyHint = nullptr;  ///< Asks for a name, or says that a typed one found nothing.
    Button* newMapButton = nullptr;
    Dialog* newMapDialog = nullptr;
    TextField* newMapName = nullptr;
    Button* createMapButton = nullptr;
};

struct RoomScreenView {
    RectTransform* panel = nullptr;
    Button* backButton = nullptr;
    Button* createRoomButton = nullptr;
    Button* roomVisibilityButton = nullptr;
    ReusableRoomScroller* roomsScroller = nullptr;
};

struct MenuView {
    StartScreenView start;
    BanPanelView ban;
    MapBrowserView maps;
    RoomScreenView rooms;
    ConnectionObjects connection;
};
