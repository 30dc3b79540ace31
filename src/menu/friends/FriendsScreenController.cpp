/*
 * Runs the friends screen: it connects the widgets of a `FriendsView` to the backend, reloads the
 * lists and carries out the player's actions. `Awake` sets up sources and subscriptions, after
 * which enabling and disabling the object opens and closes the screen. Actions are coroutines
 * whose callers do not wait for them, so flags keep out a second start, and `Exists()` is asked
 * after a wait before widgets are touched. Refreshes all pass through `RefreshAll`, whose gate
 * keeps them from overlapping.
 */
#include "menu/friends/FriendsScreenController.h"

#include "backend/feedback/DeletionConfirmPanel.h"
#include "core/ScopeExit.h"
#include "core/Unicode.h"
#include "engine/objects/Application.h"
#include "engine/objects/Screen.h"
#include "engine/objects/Wait.h"
#include "menu/MenuCamera.h"
#include "menu/UIMenu.h"

namespace Kestrin::Friends {
namespace {

constexpr float AnimationDuration = 0.4f;
constexpr float StartDropInScreens = 1.5f;
const Vector3 TargetCameraRotation(-10, -30, 0);

}  // namespace

FriendsScreenController::FriendsScreenController(const MenuServices& services, FriendsView view, UIMenu& menu,
                                                 FriendRequestBadge& badge, SceneObject& camera)
    : services(services),
      backendClient(services.backend.client),
      view(std::move(view)),
      menu(menu),
      friendRequestBadge(badge),
      camera(camera),
      requestsDataSource(std::make_shared<FriendRequestsDataSource>(backendClient)),
      suggestionsDataSource(std::make_shared<NativeSuggestionsDataSource>()) {}

void FriendsScreenController::Awake() {
    // Comes first because `ApplyNativeAvailability` and the handlers bound below rely on
    // `nativeProvider` being set.
    CreateDiscovery();
    // Subscribed before the scroller receives this source, so that a count from its first load
    // already reaches both badges.
    requestsDataSource->IncomingCountChanged.Subscribe(*this, [this](int count) {
        friendRequestBadge.Show(count);
        view.requestsTabBadge.Show(count);
    });
    view.friendsScroller->Initialize(std::make_shared<FriendsDataSource>(backendClient), *this);
    view.requestsScroller->Initialize(requestsDataSource, *this);
    view.suggestionsScroller->Initialize(suggestionsDataSource, *this);
    BindControls();
    ShowTab(FriendsTab::Friends);

    // A login forces a reload, while regaining focus asks only for a passive one, so that
    // switching back and forth does not reload each time. The platform button is updated even
    // while the screen is closed; the lists are not.
    const auto refreshIfOpen = [this](bool force) {
        ApplyNativeAvailability();
        if (screenOpened) RefreshAll(force);
    };
    backendClient.OnLoggedIn.Subscribe(*this, [refreshIfOpen] { refreshIfOpen(true); });
    Application::Current().focusChanged.Subscribe(*this, [refreshIfOpen](bool hasFocus) {
        if (hasFocus) refreshIfOpen(false);
    });
}

void FriendsScreenController::BindControls() {
    view.tabs->selected.Subscribe(*this, [this](int index) { ShowTab(static_cast<FriendsTab>(index)); });
    view.refreshButton->clicked.Subscribe(*this, [this] { ManualRefresh(); });
    view.displayNameInput->editingEnded.Subscribe(*this,
                                                  [this](const std::string& text) { SendDisplayNameRequest(text); });
    view.showNativeFriendsListButton->clicked.Subscribe(*this, [this] {
        if (NativeDiscoveryReady()) nativeProvider->ShowFriendsListAsync({});
    });
}

void FriendsScreenController::OpenScreen() {
    screenOpened = true;
    ApplyNativeAvailability();

    float& y = view.screenRect->anchoredPosition.y;
    // Screen pixels are turned into canvas units: at a height of 1080 pixels and 2 pixels per unit
    // the sheet starts at -1.5 * 1080 / 2 = -810 and eases to 0.
    y = -StartDropInScreens * Screen::Current().Size().y / Object().GetInParents<Canvas>()->PixelsPerUnit();
    Tween::Value(Object(), y, 0.0f, AnimationDuration, [&y](float value) { y = value; },
                 {.ease = Ease::OutCubic, .realTime = true});
    TurnCamera(*camera, TargetCameraRotation, AnimationDuration);
    RefreshAll(false);
}

void FriendsScreenController::CloseScreen() {
    screenOpened = false;
    nativeDiscoveryLoaded = false;
    // A running search stops at its next check of the token and so leaves the suggestions of a
    // closed screen alone.
    nativeCancellation.Cancel();
    // Cancelled before the position is reset, as a further step of the tween would overwrite the
    // zero.
    Tween::Cancel(Object());
    view.screenRect->anchoredPosition.y = 0;
    if (camera) TurnCamera(*camera, {}, AnimationDuration);
}

void FriendsScreenController::ShowTab(FriendsTab tab) {
    const int index = static_cast<int>(tab);
    view.tabs->Select(index);
    for (SceneObject* panel : view.panels) panel->SetActive(panel == view.panels[index]);
    if (tab != FriendsTab::FindFriends) return;
    ApplyNativeAvailability();
    // Suggestions are kept while the player moves between tabs. Closing the screen, or a refresh
    // made on another tab, clears the flag, and the next visit searches again.
    if (!nativeDiscoveryLoaded) FindNativeFriends();
}

void FriendsScreenController::ShowTabAtTop(FriendsTab tab) {
    if (!screenOpened) return;
    // Takes effect only with the next load, which is why callers start a forced refresh right
    // after this method.
    if (tab == FriendsTab::Friends) view.friendsScroller->ScrollToTopAfterNextLoad();
    if (tab == FriendsTab::Requests) view.requestsScroller->ScrollToTopAfterNextLoad();
    ShowTab(tab);
}

Task<> FriendsScreenController::RefreshAll(bool force) {
    if (!backendClient.IsLoggedIn()) co_return;
    // Goes round again when a forced refresh was asked for during the last round, so changes made
    // meanwhile are not missed.
    for (bool isDue = refreshGate.TryBegin(force ? 0 : PassiveRefreshMinSeconds); isDue && Exists();) {
        try {
            co_await RefreshOnceAsync();
        } catch (...) {
            // Logged and not rethrown, so that the gate is still completed below; otherwise one
            // failed round would leave it begun.
            Log::Unhandled(std::current_exception());
        }
        isDue = refreshGate.CompleteAndBeginPendingReload();
    }
}

Task<> FriendsScreenController::RefreshOnceAsync() {
    view.friendsScroller->Refresh();
    view.requestsScroller->Refresh();
    co_await requestsDataSource->RefreshIncomingCountAsync();
    if (!Exists()) co_return;

    if (screenOpened && view.tabs->Index() == static_cast<int>(FriendsTab::FindFriends) && NativeDiscoveryReady()) {
        FindNativeFriends();
    } else {
        nativeDiscoveryLoaded = false;
    }
    // Keeps the gate taken until the next frame, so that repeated rounds are at least a frame
    // apart.
    co_await Wait::NextFrame();
}

Task<> FriendsScreenController::SendDisplayNameRequest(std::string text) {
    // The text is taken by value because this coroutine outlives the event that passed it. Input
    // of spaces alone trims to an empty name and sends nothing.
    const std::string name = Unicode::Trim(text);
    if (sendRequestInProgress || name.empty() || !backendClient.IsLoggedIn()) co_return;
    sendRequestInProgress = true;
    view.displayNameInput->SetInteractable(false);
    const ScopeExit release([this] {
        sendRequestInProgress = false;
        if (Exists()) view.displayNameInput->SetInteractable(true);
    });

    // A request to someone who has asked first makes the two friends at once.
    const bool autoAccepted = requestsDataSource->HasIncomingRequestFrom(name);
    // After a failure the typed name stays in the field, ready for another try.
    if (!co_await backendClient.SendFriendRequest(name) || !Exists()) co_return;
    view.displayNameInput->SetText({});
    ShowTabAtTop(autoAccepted ? FriendsTab::Friends : FriendsTab::Requests);
    RefreshAll(true);
}

void FriendsScreenController::JoinFriend(const FriendResponse& person) {
    // A copy, so that joining does not depend on `person` after the close handlers have run. A
    // missing address counts as blank, so `Ip` holds a value when it is read below.
    const auto room = person.CurrentRoom;
    if (!room || Unicode::IsBlank(room->RoomId) || Unicode::IsBlank(room->Ip.value_or("")) || room->Port <= 0) return;
    view.closeButton->clicked.Raise();
    menu.JoinOnline(*room->Ip, room->Port, room->RoomId);
}

void FriendsScreenController::ConfirmRemoveFriend(const FriendResponse& person, OnStarted onStarted) {
    if (friendActionInProgress) return;
    // The id is copied because the player answers the dialog later, when `person` may be gone.
    // `RunFriendAction` checks the flag again then, as another action may have started in between.
    const auto remove = [this, id = person.PlayFabId] { return backendClient.RemoveFriend(id); };
    DeletionConfirmPanel::Show(
        "friends.confirm_remove", [=, this] { RunFriendAction(remove, onStarted); }, person.DisplayName);
}

void FriendsScreenController::AcceptRequest(const FriendRequestListItem& item, OnStarted onStarted) {
    // The lambda refers to the caller's `item`, which works because `RunFriendAction` calls it
    // before its first suspension. An await placed ahead of that call would break this.
    RunFriendAction([&] { return backendClient.AcceptFriendRequest(item.Request.RequestId); }, onStarted,
                    FriendsTab::Friends);
}

void FriendsScreenController::RejectRequest(const FriendRequestListItem& item, OnStarted onStarted) {
    RunFriendAction([&] { return backendClient.RejectFriendRequest(item.Request.RequestId); }, onStarted);
}

void FriendsScreenController::CancelRequest(const FriendRequestListItem& item, OnStarted onStarted) {
    RunFriendAction([&] { return backendClient.CancelFriendRequest(item.Request.RequestId); }, onStarted);
}

Task<> FriendsScreenController::RunFriendAction(std::function<Task<bool>()> action, OnStarted onStarted,
                                                std::optional<FriendsTab> tab) {
    // Tests and sets the flag in one step. Removing, accepting, rejecting and cancelling share it,
    // and `onStarted` runs only for the call that got through.
    if (std::exchange(friendActionInProgress, true)) co_return;
    const ScopeExit release([this] { friendActionInProgress = false; });
    onStarted();
    const bool succeeded = co_await action();
    if (!Exists()) co_return;
    if (succeeded && tab) ShowTabAtTop(*tab);
    // Also after a failure, so that the lists show the backend's state again.
    RefreshAll(true);
}

}  // namespace Kestrin::Friends
