/*
 * Gives fixed answers without asking anything: there are no friends, and both discovery and
 * presentation end with the status Unavailable rather than an error. Only a token that is
 * cancelled beforehand makes a request throw.
 */
#pragma once

#include "menu/friends/native/NativeFriends.h"

namespace Kestrin::NativeFriends {

/// The provider of a device without a games platform.
class UnavailableNativeFriendsProvider : public INativeFriendsProvider {
public:
    // PlayFabNativeFriendsIdMapper refuses to map ids for this value.
    NativeFriendsPlatform Platform() const override { return NativeFriendsPlatform::None; }
    NativeFriendsAvailability Availability() const override { return NativeFriendsAvailability::Unavailable; }
    NativeFriendsAuthenticationState AuthenticationState() const override { return {}; }
    std::vector<NativeFriendProfile> CachedFriends() const override { return {}; }

    Task<NativeFriendsDiscoveryResult> DiscoverFriendsAsync(CancellationToken token) override {
        token.ThrowIfCancelled();
        co_return NativeFriendsDiscoveryResult{NativeFriendsResultStatus::Unavailable};
    }

    Task<NativeFriendsPresentationStatus> ShowFriendsListAsync(CancellationToken token) override {
        token.ThrowIfCancelled();
        co_return NativeFriendsPresentationStatus::Unavailable;
    }

    Task<NativeFriendsPresentationStatus> ShowProfileAsync(std::string, std::string, std::string,
                                                           CancellationToken token) override {
        // A profile has the same outcome as the list, cancellation check included, so the three
        // strings are not used.
        return ShowFriendsListAsync(token);
    }

    // There is nothing to clear, as CachedFriends is always empty.
    void ClearCachedFriends() override {}
};

}  // namespace Kestrin::NativeFriends
