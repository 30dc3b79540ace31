#pragma once

#include "menu/friends/native/NativeFriendsDiscoveryService.h"

class AccountService;
class IGamesFriends;

/// Wires the discovery to the games platform and the account service.
namespace Kestrin::NativeFriends::NativeFriendsProviderFactory {

/// On a device without the platform the provider says so through its availability.
std::shared_ptr<INativeFriendsProvider> Create(IGamesFriends& client);

std::shared_ptr<NativeFriendsDiscoveryService> CreateDiscoveryService(std::shared_ptr<INativeFriendsProvider> provider,
                                                                      AccountService& accounts);

}  // namespace Kestrin::NativeFriends::NativeFriendsProviderFactory
