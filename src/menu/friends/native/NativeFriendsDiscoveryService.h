#pragma once

#include "menu/friends/native/NativeFriends.h"

namespace Kestrin::NativeFriends {

/// Finds the accounts of the player's friends on the games platform, each once and without the player's own. Of
/// overlapping searches only the newest can succeed.
class NativeFriendsDiscoveryService : public std::enable_shared_from_this<NativeFriendsDiscoveryService> {
public:
    /// Throws `std::invalid_argument` when either is null.
    NativeFriendsDiscoveryService(std::shared_ptr<INativeFriendsProvider> provider,
                                  std::shared_ptr<INativeFriendsIdMapper> mapper);

    Task<ResolvedNativeFriendsResult> DiscoverAsync(std::string currentPlayFabId, CancellationToken token);

private:
    std::vector<NativeFriendProfile> DistinctProfiles(const std::vector<NativeFriendProfile>& profiles) const;
    /// Nothing when the mapper fails.
    Task<std::optional<IdMapping>> TryMap(std::vector<NativeFriendProfile> profiles, CancellationToken token);

    std::shared_ptr<INativeFriendsProvider> provider;
    std::shared_ptr<INativeFriendsIdMapper> mapper;
    int refreshVersion = 0;
};

}  // namespace Kestrin::NativeFriends
