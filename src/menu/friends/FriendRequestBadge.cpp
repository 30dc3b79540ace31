/*
 * Refreshes the count of incoming friend requests when the component is enabled, on login and when
 * the application regains focus.
 */
#include "menu/friends/FriendRequestBadge.h"

#include "backend/BackendClient.h"
#include "engine/objects/Application.h"
#include "menu/friends/FriendSources.h"

namespace Kestrin::Friends {

void BadgeView::Show(int count) const {
    bubble->SetActive(count > 0);
    countText->SetText(FriendRequestBadge::FormatCount(count));
}

std::string FriendRequestBadge::FormatCount(int count) {
    return count < 100 ? std::to_string(count) : "99+";
}

void FriendRequestBadge::Awake() {
    client.OnLoggedIn.Subscribe(*this, [this] { Refresh(); });
    Application::Current().focusChanged.Subscribe(*this, [this](bool hasFocus) {
        if (hasFocus) Refresh();
    });
}

void FriendRequestBadge::Show(int count) const {
    // After a logout the bubble hides, whatever count the caller passes.
    view.Show(client.IsLoggedIn() ? count : 0);
}

Task<> FriendRequestBadge::Refresh() {
    if (!client.IsLoggedIn()) co_return Show(0);
    const auto requests = co_await client.GetFriendRequests("incoming", RequestLimit, false);
    // A failed fetch leaves the last count standing. The badge may have been destroyed during the
    // wait, so it is tested before the view is touched.
    if (requests && Exists()) Show(static_cast<int>(requests->size()));
}

}  // namespace Kestrin::Friends
