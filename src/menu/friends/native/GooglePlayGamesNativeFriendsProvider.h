#pragma once

#include "menu/friends/native/NativeFriends.h"
#include "platform/IGamesFriends.h"

namespace Kestrin::NativeFriends {

/// Reads the friends list of Google Play Games, asking the player's consent when the platform wants it.
class GooglePlayGamesNativeFriendsProvider final : public INativeFriendsProvider {
public:
    static constexpr int PageSize = 100;
    static constexpr int MaxPages = 4;

    explicit GooglePlayGamesNativeFriendsProvider(IGamesFriends& client) : client(client) {}

    NativeFriendsPlatform Platform() const override { return NativeFriendsPlatform::GooglePlayGames; }
    NativeFriendsAvailability Availability() const override;
    NativeFriendsAuthenticationState AuthenticationState() const override;
    std::vector<NativeFriendProfile> CachedFriends() const override { return cachedFriends; }

    Task<NativeFriendsDiscoveryResult> DiscoverFriendsAsync(CancellationToken token) override;
    /// This platform has no list of its own to show.
    Task<NativeFriendsPresentationStatus> ShowFriendsListAsync(CancellationToken token) override;
    /// Only for a friend of the last discovery.
    Task<NativeFriendsPresentationStatus> ShowProfileAsync(std::string nativeId, std::string otherPlayerName,
                                                           std::string currentPlayerName,
                                                           CancellationToken token) override;
    /// A discovery that is under way ends as superseded.
    void ClearCachedFriends() override;

private:
    using LoadStatus = IGamesFriends::LoadStatus;
    using UiStatus = IGamesFriends::UiStatus;

    Task<LoadStatus> LoadFirstPageAsync(const CancellationToken& token);
    Task<LoadStatus> LoadMoreAsync(const CancellationToken& token);
    Task<UiStatus> AskForResolutionAsync(const CancellationToken& token);

    void CollectLoadedPage(std::vector<NativeFriendProfile>& collected, LoadStatus status) const;
    NativeFriendsDiscoveryResult Conclude(LoadStatus status, std::vector<NativeFriendProfile> collected);

    IGamesFriends& client;
    std::vector<NativeFriendProfile> cachedFriends;
    int refreshVersion = 0;
};

}  // namespace Kestrin::NativeFriends
