#pragma once

#include <functional>

#include "menu/friends/native/NativeFriends.h"

namespace Kestrin::NativeFriends {

/// Asks the account service for the accounts behind platform ids, one batch after the other.
class PlayFabNativeFriendsIdMapper final : public INativeFriendsIdMapper {
public:
    static constexpr size_t PlayFabBatchSize = 25;

    /// Pairs of a platform id and an account id, or nothing when the lookup failed.
    using Pairs = std::optional<std::vector<std::pair<std::string, std::string>>>;

    struct AccountLookup {
        std::function<bool()> isLoggedIn;
        std::function<Task<Pairs>(NativeFriendsPlatform, std::vector<std::string> nativeIds)> lookUp;
    };

    explicit PlayFabNativeFriendsIdMapper(AccountLookup service) : service(std::move(service)) {}

    Task<IdMapping> MapToPlayFabIdsAsync(NativeFriendsPlatform platform, std::vector<std::string> nativeIds,
                                         CancellationToken token) override;

private:
    Task<IdMapping> MapBatchAsync(NativeFriendsPlatform platform, std::vector<std::string> batch,
                                  CancellationToken token);

    AccountLookup service;
};

}  // namespace Kestrin::NativeFriends
