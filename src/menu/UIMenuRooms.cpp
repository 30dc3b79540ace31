/*
 * Takes the player from choosing a room, or creating one, to the network connection. CreateRoom
 * only notes the privacy and opens the map browser; StartOnline later creates the room with it.
 * StartOnline and JoinOnline both claim the join through TryBeginJoin and meet in JoinAndConnect,
 * and their failures end in FailedToConnect, which releases the claim.
 */
#include "backend/dto/PictureLimits.h"
#include "menu/UIAnimations.h"
#include "menu/UIMenu.h"
#include "online/NetworkManager.h"

void UIMenu::CreateRoom(bool isPrivate) {
    if (isJoiningRoom) return;
    lastSelectedPrivacy = isPrivate;
    ShowMapBrowser();
    animations.CloseOnlineAnimation();
}

// The exchange tests and sets the flag in one step: the first call finds false and goes on, a
// second finds true and is refused.
bool UIMenu::TryBeginJoin() {
    if (std::exchange(isJoiningRoom, true)) return false;
    view.maps.onlineBackButton->Object().SetActive(false);
    return true;
}

void UIMenu::FailedToConnect() {
    view.maps.onlineBackButton->Object().SetActive(true);
    ShowRoomList();
    isJoiningRoom = false;
}

Task<> UIMenu::StartOnline() {
    if (!TryBeginJoin()) co_return;
    const auto room =
        co_await services.backend.client.CreateServer(lastSelectedPrivacy, lastSelectedMap, ReadSelectedCover());
    if (!Exists()) co_return;
    // A room without an id or with port 0 cannot be joined, so it counts as a failure like a
    // missing answer.
    if (!room || room->RoomId.value_or("").empty() || room->Port <= 0) co_return FailedToConnect();
    co_await JoinAndConnect(room->Ip.value_or(""), room->Port, *room->RoomId, NetworkManager::NewRoomConnectAttempts);
}

// A missing loader, an unsuitable picture and a failed read all give no cover, so none of them
// stops the room from being created.
std::optional<std::string> UIMenu::ReadSelectedCover() const {
    try {
        std::optional<std::string> cover = loadSelectedMapCover ? loadSelectedMapCover() : std::nullopt;
        // The server takes only a cover as the game makes it, and a room can do without one.
        if (cover && !VelmoraShared::Validation::PictureLimits::IsCover(*cover)) return std::nullopt;
        return cover;
    } catch (const std::exception&) {  // The storage has reported it.
        return std::nullopt;
    }
}

void UIMenu::RoomOnClick(const std::string& ip, int port, const std::string& roomId) {
    JoinOnline(ip, port, roomId);
}

Task<> UIMenu::JoinOnline(std::string ip, int port, std::string roomId) {
    if (!TryBeginJoin()) co_return;
    // Clears the map being edited, which StartOnline leaves as it is.
    stores.session.SetEditingMap({}, {});
    co_await JoinAndConnect(ip, port, roomId, NetworkManager::DefaultConnectAttempts);
}

Task<> UIMenu::JoinAndConnect(std::string ip, int port, std::string roomId, int maxAttempts) {
    // A failed request and an empty token become the same case here.
    const std::string token = (co_await services.backend.client.JoinRoom(roomId)).value_or("");
    if (!Exists()) co_return;
    if (token.empty()) co_return FailedToConnect();

    stores.session.BeginPlaying();
    // Connect takes no address or token as arguments, so these fields have to be filled before it
    // is called.
    NetworkManager& network = services.network;
    network.playerToken = token;
    network.ip = ip;
    network.port = static_cast<uint16_t>(port);
    network.roomId = roomId;
    if (!network.Connect(maxAttempts)) FailedToConnect();
}
