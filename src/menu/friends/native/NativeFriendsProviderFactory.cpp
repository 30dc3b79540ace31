/*
 * Ties the discovery to the account service through two callbacks, one for the login state and one
 * for the lookup, so the mapper needs no AccountService of its own. Both callbacks hold the
 * account service by reference, so it must outlive the discovery service made here.
 */
#include "menu/friends/native/NativeFriendsProviderFactory.h"

#include "backend/account/AccountService.h"
#include "menu/friends/native/GooglePlayGamesNativeFriendsProvider.h"
#include "menu/friends/native/PlayFabNativeFriendsIdMapper.h"

namespace Kestrin::NativeFriends {

std::shared_ptr<INativeFriendsProvider> NativeFriendsProviderFactory::Create(IGamesFriends& client) {
    return std::make_shared<GooglePlayGamesNativeFriendsProvider>(client);
}

std::shared_ptr<NativeFriendsDiscoveryService> NativeFriendsProviderFactory::CreateDiscoveryService(
    std::shared_ptr<INativeFriendsProvider> provider, AccountService& accounts) {
    const auto lookUp = [&accounts](NativeFriendsPlatform platform, std::vector<std::string> ids) {
        // Whatever is not GameCenter takes the second lookup. None does not get this far, because
        // MapBatchAsync throws for it first.
        return platform == NativeFriendsPlatform::GameCenter ? accounts.GetPlayFabIDsFromGameCenterIDs(ids)
                                                             : accounts.GetPlayFabIDsFromGooglePlayGamesPlayerIDs(ids);
    };
    const PlayFabNativeFriendsIdMapper::AccountLookup lookup{[&accounts] { return accounts.IsClientLoggedIn(); },
                                                             lookUp};
    return std::make_shared<NativeFriendsDiscoveryService>(std::move(provider),
                                                           std::make_shared<PlayFabNativeFriendsIdMapper>(lookup));
}

}  // namespace Kestrin::NativeFriends
