/*
 * Declares the cells for shared maps and rooms and the scrollers that show them. They work like
 * the cells for local maps, except that they keep a copy of the server's response rather than a
 * shared entry.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "menu/cells/CellContexts.h"
#include "menu/covers/CoverImage.h"
#include "menu/lists/RemoteMapSources.h"
#include "menu/lists/ReusableListScroller.h"

/// A shared map. Its owner may take it back, and an administrator may remove anyone else's.
class MapSharedCell final : public Component {
public:
    struct View {
        Button* mainButton;
        CoverImage* cover;
        Label* mapNameText;
        Label* creatorNameText;
        Label* popularityText;
        Button* unshareButton;
        Button* removeAdminButton;
    };

    explicit MapSharedCell(const View& view);
    void ConfigureCell(const MapResponse& map, IMapCellContext& cellContext);

private:
    View view;
    // A copy, so a tap does not depend on the list still holding the response. The handlers refer
    // to this member, which is therefore overwritten in place.
    MapResponse currentMap;
    IMapCellContext* context = nullptr;
};

// An open room, with its player count and privacy. A tap joins it, and administrators also get a
// button to remove it.
class RoomCell final : public Component {
public:
    struct View {
        Button* mainButton;
        CoverImage* cover;
        Label* mapNameText;
        Label* creatorNameText;
        Label* playerCountText;
        Label* privacyIndicator;  ///< An icon.
        Button* removeAdminButton;
    };

    explicit RoomCell(const View& view);
    void ConfigureCell(const RoomResponse& room, IRoomCellContext& cellContext);

private:
    View view;
    // The icon's colour as built, used for public rooms.
    Color defaultPrivacyIndicatorColor;
    RoomResponse currentRoom;
    IRoomCellContext* context = nullptr;
};

using ReusableMapScroller = ContextListScroller<MapResponse, MapSharedCell, IMapCellContext>;
using ReusableRoomScroller = ContextListScroller<RoomResponse, RoomCell, IRoomCellContext>;
