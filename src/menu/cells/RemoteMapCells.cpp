/*
 * Shows shared maps and rooms as the server describes them and passes taps on to the menu. The
 * handlers are attached once and read the item that ConfigureCell stored last. ConfigureCell also
 * decides which buttons this player gets to see, and queues the cover with its URL.
 */
#include "menu/cells/RemoteMapCells.h"

#include "menu/covers/CoverQueue.h"

namespace {

constexpr Color PrivateRoomColor{0, 1, 0.5f, 1};

}  // namespace

MapSharedCell::MapSharedCell(const View& view) : view(view) {
    // Refers to the member, not to a copy, so the handlers see whichever map the cell holds at the
    // time of the tap.
    const MapResponse& map = currentMap;
    view.mainButton->clicked.Subscribe(*this,
                                       [this, &map] { context->MapDatabaseOnClick(Object(), map.Id, map.MapName); });
    view.unshareButton->clicked.Subscribe(*this, [this, &map] { context->MapDatabaseUnshare(map.Id, map.MapName); });
    view.removeAdminButton->clicked.Subscribe(*this,
                                              [this, &map] { context->MapDatabaseRemoveAdmin(map.Id, map.MapName); });
}

void MapSharedCell::ConfigureCell(const MapResponse& map, IMapCellContext& cellContext) {
    currentMap = map;
    context = &cellContext;
    view.mapNameText->SetText(map.MapName);
    view.creatorNameText->SetText(map.CreatorName);
    view.popularityText->SetText(std::to_string(map.Popularity));
    view.unshareButton->Object().SetActive(map.IsOwner);
    // An owner who is also an administrator gets just the unshare button, since both occupy the
    // same corner.
    view.removeAdminButton->Object().SetActive(!map.IsOwner && context->IsAdmin());
    context->Covers().EnqueueImage(map.Id, *view.cover, map.CoverUrl);
}

// The colour is saved before ConfigureCell can change it, so that a cell can return to it after a
// private room.
RoomCell::RoomCell(const View& view) : view(view), defaultPrivacyIndicatorColor(view.privacyIndicator->color) {
    const RoomResponse& room = currentRoom;
    view.mainButton->clicked.Subscribe(
        *this, [this, &room] { context->RoomOnClick(room.Ip.value_or(""), room.Port, room.Id); });
    view.removeAdminButton->clicked.Subscribe(*this,
                                              [this, &room] { context->RoomRemoveAdmin(room.Id, room.MapName); });
}

void RoomCell::ConfigureCell(const RoomResponse& room, IRoomCellContext& cellContext) {
    currentRoom = room;
    context = &cellContext;
    view.mapNameText->SetKey(room.MapName);  // A built-in map's name is translated, and any other shows as it is.
    view.creatorNameText->SetText(room.CreatorName);
    view.playerCountText->SetText(std::to_string(room.PlayerCount));
    view.privacyIndicator->SetText(room.IsPrivate ? "lock" : "public");
    // Set in both cases, because the cell may have shown a room of the other kind before.
    view.privacyIndicator->color = room.IsPrivate ? PrivateRoomColor : defaultPrivacyIndicatorColor;
    view.removeAdminButton->Object().SetActive(context->IsAdmin());
    context->Covers().EnqueueRoomImage(room.Id, *view.cover, room.CoverUrl);
}
