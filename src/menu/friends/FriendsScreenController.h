#pragma once

#include "engine/ui/Widgets.h"
#include "menu/MenuServices.h"
#include "menu/friends/FriendCells.h"
#include "menu/friends/FriendRequestBadge.h"
#include "menu/friends/FriendSources.h"
#include "menu/friends/native/NativeFriendsDiscoveryService.h"

class UIMenu;

namespace Kestrin::Friends {

enum class FriendsTab { Friends, Requests, FindFriends };

struct FriendsView {
    RectTransform* screenRect = nullptr;
    Button* closeButton = nullptr;
    Button* refreshButton = nullptr;
    Tabs* tabs = nullptr;
    std::vector<SceneObject*> panels;  ///< One for each tab.
    BadgeView requestsTabBadge;

    ReusableFriendsScroller* friendsScroller = nullptr;
    ReusableFriendRequestsScroller* requestsScroller = nullptr;
    ReusableNativeSuggestionsScroller* suggestionsScroller = nullptr;

    TextField* displayNameInput = nullptr;
    Button* showNativeFriendsListButton = nullptr;
};

/// The friends screen, which is open while its object is active: the friends, the open requests, and the ways to find
/// more. Of each kind of operation one runs at a time, and a second request meanwhile is ignored.
class FriendsScreenController final : public Component, public IFriendsScreenActions {
public:
    static constexpr float PassiveRefreshMinSeconds = 5;

    FriendsScreenController(const MenuServices& services, FriendsView view, UIMenu& menu, FriendRequestBadge& badge,
                            SceneObject& camera);

    void ManualRefresh() { RefreshAll(false); }

    void JoinFriend(const FriendResponse& person) override;
    void ConfirmRemoveFriend(const FriendResponse& person, OnStarted onStarted) override;
    void AcceptRequest(const FriendRequestListItem& item, OnStarted onStarted) override;
    void RejectRequest(const FriendRequestListItem& item, OnStarted onStarted) override;
    void CancelRequest(const FriendRequestListItem& item, OnStarted onStarted) override;
    Task<> RunSuggestionAction(Suggestion suggestion) override;
    void ShowNativeProfile(const Suggestion& suggestion) override;

private:
    void Awake() override;
    void OnEnable() override { OpenScreen(); }
    void OnDisable() override { CloseScreen(); }

    void BindControls();
    void OpenScreen();
    void CloseScreen();
    void ShowTab(FriendsTab tab);
    /// Does nothing while the screen is closed.
    void ShowTabAtTop(FriendsTab tab);

    /// A forced refresh during a running one follows it; any other waits out `PassiveRefreshMinSeconds`.
    Task<> RefreshAll(bool force);
    Task<> RefreshOnceAsync();

    Task<> SendDisplayNameRequest(std::string text);
    /// After a success the tab is shown, if one is given.
    Task<> RunFriendAction(std::function<Task<bool>()> action, OnStarted onStarted, std::optional<FriendsTab> tab = {});

    void CreateDiscovery();
    bool NativeDiscoveryReady() const;
    void ApplyNativeAvailability() const;
    Task<> FindNativeFriends();
    Task<> DiscoverSuggestions(CancellationToken token);
    void ReplaceSuggestions(std::vector<Suggestion> suggestions);
    Task<> SyncSuggestionAsync(Suggestion suggestion, FriendRelationshipStatus expected);

    MenuServices services;
    BackendClient& backendClient;
    FriendsView view;
    UIMenu& menu;
    FriendRequestBadge& friendRequestBadge;
    Ref<SceneObject> camera;

    std::shared_ptr<FriendRequestsDataSource> requestsDataSource;
    std::shared_ptr<NativeSuggestionsDataSource> suggestionsDataSource;
    std::shared_ptr<NativeFriends::INativeFriendsProvider> nativeProvider;
    std::shared_ptr<NativeFriends::NativeFriendsDiscoveryService> discoveryService;
    CancellationSource nativeCancellation;
    ListReloadGate refreshGate;

    bool screenOpened = false;
    bool nativeDiscoveryLoaded = false;  ///< The suggestions are current for this opening of the screen.
    bool nativeDiscoveryInProgress = false;
    bool suggestionActionInProgress = false;
    bool sendRequestInProgress = false;
    bool friendActionInProgress = false;
};

}  // namespace Kestrin::Friends
