/*
 * Turns the platform's friend list into game accounts: the provider is asked for friends, the
 * usable profiles go through the mapper, and Resolve pairs what is left with its accounts. Each
 * DiscoverAsync call takes a new number from refreshVersion and compares it after both waits, so a
 * call overtaken by a newer one ends as Superseded. A failed mapping becomes the Error status,
 * while a cancellation leaves as an exception.
 */
#include "menu/friends/native/NativeFriendsDiscoveryService.h"

#include <set>
#include <stdexcept>

#include "core/Unicode.h"

namespace Kestrin::NativeFriends {
namespace {

using Status = NativeFriendsResultStatus;

// Walks the profiles rather than the mapping, so the result keeps the provider's order. When two
// platform ids lead to one account, the first profile wins.
std::vector<ResolvedNativeFriend> Resolve(const std::vector<NativeFriendProfile>& profiles, const IdMapping& accounts,
                                          const std::string& ownId) {
    // Starting with the player's own id makes their own account look like a repeat, so the insert
    // below drops it.
    std::set<std::string> seen{Unicode::FoldCase(ownId)};
    std::vector<ResolvedNativeFriend> resolved;
    for (const NativeFriendProfile& profile : profiles) {
        const auto account = accounts.find(profile.NativeId);
        if (account == accounts.end() || Unicode::IsBlank(account->second)) continue;
        if (seen.insert(Unicode::FoldCase(account->second)).second) resolved.push_back({account->second, profile});
    }
    return resolved;
}

}  // namespace

NativeFriendsDiscoveryService::NativeFriendsDiscoveryService(std::shared_ptr<INativeFriendsProvider> provider,
                                                             std::shared_ptr<INativeFriendsIdMapper> mapper)
    : provider(std::move(provider)), mapper(std::move(mapper)) {
    if (!this->provider) throw std::invalid_argument("provider");
    if (!this->mapper) throw std::invalid_argument("mapper");
}

Task<ResolvedNativeFriendsResult> NativeFriendsDiscoveryService::DiscoverAsync(std::string currentPlayFabId,
                                                                               CancellationToken token) {
    // If a second call starts while this one waits, the member becomes 2 while the local stays 1,
    // and the checks below see the difference.
    const int version = ++refreshVersion;
    const NativeFriendsDiscoveryResult found = co_await provider->DiscoverFriendsAsync(token);
    token.ThrowIfCancelled();
    if (version != refreshVersion) co_return {Status::Superseded};
    if (!found.IsSuccess()) co_return {found.Status};

    const std::vector<NativeFriendProfile> profiles = DistinctProfiles(found.Friends);
    // The mapper is not asked about an empty list, so its login check cannot turn having no
    // friends into an error.
    if (profiles.empty()) co_return {Status::Success};
    const std::optional<IdMapping> accounts = co_await TryMap(profiles, token);
    if (!accounts) co_return {Status::Error};
    token.ThrowIfCancelled();
    if (version != refreshVersion) co_return {Status::Superseded};
    co_return {Status::Success, Resolve(profiles, *accounts, currentPlayFabId)};
}

std::vector<NativeFriendProfile> NativeFriendsDiscoveryService::DistinctProfiles(
    const std::vector<NativeFriendProfile>& profiles) const {
    std::set<std::string> seen;
    std::vector<NativeFriendProfile> distinct;
    for (const NativeFriendProfile& profile : profiles) {
        const bool isUsable = profile.Platform == provider->Platform() && !Unicode::IsBlank(profile.NativeId);
        // Platform ids are compared exactly as they are, unlike the account ids in Resolve.
        if (isUsable && seen.insert(profile.NativeId).second) distinct.push_back(profile);
    }
    return distinct;
}

Task<std::optional<IdMapping>> NativeFriendsDiscoveryService::TryMap(std::vector<NativeFriendProfile> profiles,
                                                                     CancellationToken token) {
    std::vector<std::string> nativeIds;
    for (const NativeFriendProfile& profile : profiles) nativeIds.push_back(profile.NativeId);
    try {
        co_return co_await mapper->MapToPlayFabIdsAsync(provider->Platform(), nativeIds, token);
    } catch (const OperationCancelled&) {
        // Passed on, so that DiscoverAsync does not report a cancellation as Error.
        throw;
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

}  // namespace Kestrin::NativeFriends
