/*
 * Declares the three cells of the friends screen and the scrollers that fill them. Each cell holds
 * pointers to its widgets, a copy or shared pointer of the item it shows, and the screen that
 * receives its clicks; ConfigureCell replaces the item and the screen together.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "menu/friends/FriendItems.h"
#include "menu/lists/ReusableListScroller.h"

namespace Kestrin::Friends {

/// A friend, and the room that they are in.
class FriendCell final : public Component {
public:
    struct View {
        Label* displayNameText;
        Label* presenceText;
        Label* roomText;
        Button* joinButton;
        Button* removeButton;
    };

    explicit FriendCell(const View& view);
    void ConfigureCell(const FriendResponse& shown, IFriendsScreenActions& screen);

private:
    View view;
    FriendResponse person;
    // Null until the first ConfigureCell. The cell does not own the screen, which must outlive its
    // use by the click handlers.
    IFriendsScreenActions* actions = nullptr;
};

// A request in either direction. It has the buttons for both, and ConfigureCell shows those that
// fit.
class FriendRequestCell final : public Component {
public:
    struct View {
        Label* displayNameText;
        Label* directionText;
        Button* acceptButton;
        Button* rejectButton;
        Button* cancelButton;
    };

    explicit FriendRequestCell(const View& view);
    void ConfigureCell(const FriendRequestListItem& shown, IFriendsScreenActions& screen);

private:
    View view;
    FriendRequestListItem item;
    IFriendsScreenActions* actions = nullptr;
};

// A suggested person, with both their account name and their alias on the games platform.
class NativeFriendSuggestionCell final : public Component {
public:
    struct View {
        Label* displayNameText;
        Label* nativeAliasText;
        Button* platformIdentityButton;
        Button* actionButton;
    };

    explicit NativeFriendSuggestionCell(const View& view);
    void ConfigureCell(const Suggestion& shown, IFriendsScreenActions& screen);

private:
    View view;
    // Shared with the list and with a running action, so a change of relationship made there is
    // visible here, but the label changes only when the cell is configured again.
    Suggestion suggestion;
    IFriendsScreenActions* actions = nullptr;
};

using ReusableFriendsScroller = ContextListScroller<FriendResponse, FriendCell, IFriendsScreenActions>;
using ReusableFriendRequestsScroller =
    ContextListScroller<FriendRequestListItem, FriendRequestCell, IFriendsScreenActions>;
using ReusableNativeSuggestionsScroller =
    ContextListScroller<Suggestion, NativeFriendSuggestionCell, IFriendsScreenActions>;

}  // namespace Kestrin::Friends
