#include "menu/UIAnimations.h"
#include "menu/UIMenu.h"

namespace {

/// A new room's server may still be starting.
constexpr int AttemptsForNewRoom = 15;
constexpr int AttemptsForOpenRoom = 10;

}  // namespace

void UIMenu::CreateRoom(bool isPrivate) {
    if (isJoiningRoom) return;
    lastSelectedPrivacy = isPrivate;
    ShowMapBrowser();
    animations.CloseOnlineAnimation();
}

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
    if (!room || room->RoomId.value_or("").empty() || room->Port <= 0) co_return FailedToConnect();
    co_await JoinAndConnect(room->Ip.value_or(""), room->Port, *room->RoomId, AttemptsForNewRoom);
}

std::optional<std::string> UIMenu::ReadSelectedCover() const {
    try {
        return loadSelectedMapCover ? loadSelectedMapCover() : std::nullopt;
    } catch (const std::exception&) {  // The storage has reported it, and a room can do without a cover.
        return std::nullopt;
    }
}

void UIMenu::RoomOnClick(const std::string& ip, int port, const std::string& roomId) {
    JoinOnline(ip, port, roomId);
}

Task<> UIMenu::JoinOnline(std::string ip, int port, std::string roomId) {
    if (!TryBeginJoin()) co_return;
    stores.session.SetEditingMap({}, {});
    co_await JoinAndConnect(ip, port, roomId, AttemptsForOpenRoom);
}

Task<> UIMenu::JoinAndConnect(std::string ip, int port, std::string roomId, int maxAttempts) {
    const std::string token = (co_await services.backend.client.JoinRoom(roomId)).value_or("");
    if (!Exists()) co_return;
    if (token.empty()) co_return FailedToConnect();

    stores.session.BeginPlaying();
    const RoomAddress room{token, ip, static_cast<uint16_t>(port), roomId};
    if (!services.connectToRoom || !services.connectToRoom(room, maxAttempts)) FailedToConnect();
}
