#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tasks/Cancellation.h"
#include "core/tasks/Task.h"

// What the search for friends from a games platform is made of. A cancelled token always ends a task with
// `OperationCancelled`, never with a status.
namespace Kestrin::NativeFriends {

enum class NativeFriendsPlatform { None = 0, GameCenter = 1, GooglePlayGames = 2 };
enum class NativeFriendsAvailability { Unavailable = 0, Available = 1 };
enum class NativeFriendsAuthenticationState { Unauthenticated = 0, Authenticated = 1 };

enum class NativeFriendsResultStatus {
    Success = 0,
    Unavailable = 1,
    NotAuthenticated = 2,
    AccessDenied = 3,
    AccessRestricted = 4,
    NetworkError = 5,
    Error = 6,
    Superseded = 7,  ///< A newer search has begun; the caller ignores this one.
};

enum class NativeFriendsPresentationStatus {
    Presented = 0,
    Unavailable = 1,
    NotAuthenticated = 2,
    PlayerNotFound = 3,
    Cancelled = 4,
    Error = 5,
};

struct NativeFriendProfile {
    NativeFriendsPlatform Platform = NativeFriendsPlatform::None;
    std::string NativeId;
    std::string Alias;  ///< The name that the platform shows.
    std::optional<std::string> ProfileHandle;
};

struct ResolvedNativeFriend {
    std::string PlayFabId;
    NativeFriendProfile NativeProfile;
};

template <class Friend>
struct FriendsResult {
    NativeFriendsResultStatus Status = NativeFriendsResultStatus::Error;
    std::vector<Friend> Friends;

    bool IsSuccess() const { return Status == NativeFriendsResultStatus::Success; }
};

using NativeFriendsDiscoveryResult = FriendsResult<NativeFriendProfile>;
using ResolvedNativeFriendsResult = FriendsResult<ResolvedNativeFriend>;

/// Providers, mappers and the service are made with `std::make_shared`, so that a task keeps its own alive.
class INativeFriendsProvider : public std::enable_shared_from_this<INativeFriendsProvider> {
public:
    virtual ~INativeFriendsProvider() = default;

    virtual NativeFriendsPlatform Platform() const = 0;
    virtual NativeFriendsAvailability Availability() const = 0;
    virtual NativeFriendsAuthenticationState AuthenticationState() const = 0;
    /// From the last discovery that succeeded.
    virtual std::vector<NativeFriendProfile> CachedFriends() const = 0;

    virtual Task<NativeFriendsDiscoveryResult> DiscoverFriendsAsync(CancellationToken token) = 0;
    virtual Task<NativeFriendsPresentationStatus> ShowFriendsListAsync(CancellationToken token) = 0;
    /// The two names are the players' display names in the game.
    virtual Task<NativeFriendsPresentationStatus> ShowProfileAsync(std::string nativeId, std::string otherPlayerName,
                                                                   std::string currentPlayerName,
                                                                   CancellationToken token) = 0;
    virtual void ClearCachedFriends() = 0;
};

/// From a platform's player id to the account id.
using IdMapping = std::map<std::string, std::string>;

class INativeFriendsIdMapper : public std::enable_shared_from_this<INativeFriendsIdMapper> {
public:
    virtual ~INativeFriendsIdMapper() = default;

    /// Players without an account are left out. Throws when the ids cannot be looked up.
    virtual Task<IdMapping> MapToPlayFabIdsAsync(NativeFriendsPlatform platform, std::vector<std::string> nativeIds,
                                                 CancellationToken token) = 0;
};

}  // namespace Kestrin::NativeFriends
