/*
 * Binds friends, friend requests and suggestions to reusable list cells and passes button clicks
 * to the friends screen. Constructors subscribe to the buttons once; the handlers read the cell's
 * current item at the moment of the click, so binding a cell again needs no new subscription.
 * ConfigureCell must run before a button can be clicked, since it sets the pointer that the
 * handlers call through.
 */
#include "menu/friends/FriendCells.h"

#include "core/Unicode.h"

namespace Kestrin::Friends {
namespace {

void SetButtonsInteractable(const SceneObject& cell, bool interactable) {
    cell.ForEachInChildren<Button>([interactable](Button& button) { button.SetInteractable(interactable); });
}

/// They stay disabled until the refresh that follows the action binds the cell again.
IFriendsScreenActions::OnStarted DisableButtons(SceneObject& cell) {
    // The action may begin after the cell has been destroyed, so the callback holds a Ref and
    // tests it.
    return [cell = Ref<SceneObject>(cell)] {
        if (cell) SetButtonsInteractable(*cell, false);
    };
}

std::string_view ActionKey(FriendRelationshipStatus status) {
    switch (status) {
        case FriendRelationshipStatus::OutgoingPending: return "friends.action.request_sent";
        case FriendRelationshipStatus::IncomingPending: return "friends.action.accept";
        case FriendRelationshipStatus::Friend: return "friends.action.already_friends";
        case FriendRelationshipStatus::None: break;
    }
    // None ends up here, as would a value outside the enum.
    return "friends.action.add";
}

}  // namespace

FriendCell::FriendCell(const View& view) : view(view) {
    // Joining passes no callback, so this click leaves the cell's buttons enabled.
    view.joinButton->clicked.Subscribe(*this, [this] { actions->JoinFriend(person); });
    view.removeButton->clicked.Subscribe(*this,
                                         [this] { actions->ConfirmRemoveFriend(person, DisableButtons(Object())); });
}

void FriendCell::ConfigureCell(const FriendResponse& shown, IFriendsScreenActions& screen) {
    person = shown;
    actions = &screen;
    // A room whose id is blank counts as no room: the cell then shows the offline text and hides
    // the join button.
    const bool isInRoom = person.CurrentRoom && !Unicode::IsBlank(person.CurrentRoom->RoomId);
    view.displayNameText->SetText(person.DisplayName);
    view.presenceText->SetKey(isInRoom ? "friends.status.in_room" : "friends.status.offline");
    view.roomText->SetKey(isInRoom ? person.CurrentRoom->MapName : "");
    view.joinButton->Object().SetActive(isInRoom);
    // A reused cell may still have the buttons that an action on its former item disabled.
    SetButtonsInteractable(Object(), true);
}

FriendRequestCell::FriendRequestCell(const View& view) : view(view) {
    view.acceptButton->clicked.Subscribe(*this, [this] { actions->AcceptRequest(item, DisableButtons(Object())); });
    view.rejectButton->clicked.Subscribe(*this, [this] { actions->RejectRequest(item, DisableButtons(Object())); });
    view.cancelButton->clicked.Subscribe(*this, [this] { actions->CancelRequest(item, DisableButtons(Object())); });
}

void FriendRequestCell::ConfigureCell(const FriendRequestListItem& shown, IFriendsScreenActions& screen) {
    item = shown;
    actions = &screen;
    view.displayNameText->SetText(item.OtherDisplayName());
    // The direction decides the whole layout: an incoming request offers accept and reject, an
    // outgoing one offers cancel.
    view.directionText->SetKey(item.IsIncoming() ? "friends.requests.incoming" : "friends.requests.outgoing");
    view.acceptButton->Object().SetActive(item.IsIncoming());
    view.rejectButton->Object().SetActive(item.IsIncoming());
    view.cancelButton->Object().SetActive(!item.IsIncoming());
    SetButtonsInteractable(Object(), true);
}

NativeFriendSuggestionCell::NativeFriendSuggestionCell(const View& view) : view(view) {
    // The handler passes the shared pointer itself, so the action can keep the suggestion alive
    // and update it after this cell has moved on to another.
    view.actionButton->clicked.Subscribe(*this, [this] { actions->RunSuggestionAction(suggestion); });
    view.platformIdentityButton->clicked.Subscribe(*this, [this] { actions->ShowNativeProfile(suggestion); });
}

void NativeFriendSuggestionCell::ConfigureCell(const Suggestion& shown, IFriendsScreenActions& screen) {
    using enum FriendRelationshipStatus;
    suggestion = shown;
    actions = &screen;
    // The suggestion must not be null, as it is dereferenced from here on.
    const FriendRelationshipStatus status = suggestion->Candidate.RelationshipStatus;
    view.displayNameText->SetText(suggestion->Candidate.DisplayName);
    view.nativeAliasText->SetText(suggestion->NativeProfile.Alias);
    view.actionButton->label->SetKey(ActionKey(status));
    // Clickable where there is something to do: None adds the person and IncomingPending accepts
    // their request. For a request already sent or an existing friend, the label just states the
    // fact.
    view.actionButton->SetInteractable(status == None || status == IncomingPending);
}

}  // namespace Kestrin::Friends
