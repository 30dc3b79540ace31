#pragma once

#include <functional>
#include <memory>

#include "backend/dto/FriendRecords.h"
#include "core/tasks/Task.h"
#include "menu/friends/native/NativeFriends.h"

namespace Kestrin::Friends {

using VelmoraShared::DTOs::FriendCandidateResponse;
using VelmoraShared::DTOs::FriendRelationshipStatus;
using VelmoraShared::DTOs::FriendRequestResponse;
using VelmoraShared::DTOs::FriendResponse;

enum class FriendRequestDirection { Incoming = 0, Outgoing = 1 };

struct FriendRequestListItem {
    FriendRequestResponse Request;
    FriendRequestDirection Direction = FriendRequestDirection::Incoming;

    bool IsIncoming() const { return Direction == FriendRequestDirection::Incoming; }
    const std::string& OtherDisplayName() const {
        return IsIncoming() ? Request.RequesterDisplayName : Request.AddresseeDisplayName;
    }
};

/// Someone whom the player knows on the games platform and who has an account.
struct NativeFriendSuggestion {
    FriendCandidateResponse Candidate;
    NativeFriends::NativeFriendProfile NativeProfile;

    void UpdateRelationship(FriendRelationshipStatus status, std::optional<int64_t> requestId) {
        Candidate.RelationshipStatus = status;
        Candidate.RequestId = requestId;
    }
};

/// Shared between the list and an action that is under way.
using Suggestion = std::shared_ptr<NativeFriendSuggestion>;

/// What the cells of the friends screen ask of it.
class IFriendsScreenActions {
public:
    /// Called when the action really begins, which it does not while another runs.
    using OnStarted = std::function<void()>;

    virtual ~IFriendsScreenActions() = default;

    virtual void JoinFriend(const FriendResponse& person) = 0;
    virtual void ConfirmRemoveFriend(const FriendResponse& person, OnStarted onStarted) = 0;
    virtual void AcceptRequest(const FriendRequestListItem& item, OnStarted onStarted) = 0;
    virtual void RejectRequest(const FriendRequestListItem& item, OnStarted onStarted) = 0;
    virtual void CancelRequest(const FriendRequestListItem& item, OnStarted onStarted) = 0;
    virtual Task<> RunSuggestionAction(Suggestion suggestion) = 0;
    virtual void ShowNativeProfile(const Suggestion& suggestion) = 0;
};

}  // namespace Kestrin::Friends
