#pragma once

#include "backend/account/PlayFabIdentity.h"
#include "backend/dto/SignInRecords.h"

/// The rules by which the sign-in chooses its route.
namespace PlayFabLoginPolicy {

using AuthMode = PlayFabIdentity::AuthMode;

enum class AnonymousErrorAction { Banned, AccountMissing, AccountDeleted, Retry };
enum class SocialErrorAction { Banned, Fatal, CredentialRejected, Retry };

/// A device that has a social account must not start an empty anonymous one beside it.
constexpr bool AllowAccountCreation(AuthMode mode) {
    return mode != AuthMode::Social;
}

constexpr bool CustomIdReachesCurrentAccount(AuthMode mode, bool anonymousIdClaimed) {
    return mode == AuthMode::Anonymous || anonymousIdClaimed;
}

/// Whether progress may lie in another account than the social identity's.
constexpr bool AnonymousAccountMayBeSeparate(AuthMode mode, bool anonymousIdClaimed, bool deviceIdReclaimPending) {
    return deviceIdReclaimPending || (mode != AuthMode::FirstRun && !anonymousIdClaimed);
}

constexpr bool AnonymousFallbackCanLand(AuthMode mode, bool anonymousIdClaimed, bool deviceIdReclaimPending) {
    return anonymousIdClaimed || deviceIdReclaimPending || mode != AuthMode::Social;
}

constexpr AnonymousErrorAction ClassifyAnonymousError(AccountErrorCode error, bool allowCreate) {
    if (error == AccountErrorCode::AccountBanned) return AnonymousErrorAction::Banned;
    // Never a retry: the server makes no account under the identity, and the device's copy belongs to nobody now.
    if (error == AccountErrorCode::AccountDeleted) return AnonymousErrorAction::AccountDeleted;
    const bool isMissing = error == AccountErrorCode::AccountNotFound && !allowCreate;
    return isMissing ? AnonymousErrorAction::AccountMissing : AnonymousErrorAction::Retry;
}

constexpr SocialErrorAction ClassifySocialError(AccountErrorCode error) {
    switch (error) {
        case AccountErrorCode::InvalidParams: return SocialErrorAction::CredentialRejected;
        case AccountErrorCode::AccountBanned: return SocialErrorAction::Banned;
        case AccountErrorCode::APIRequestsDisabledForTitle: return SocialErrorAction::Fatal;
        default: return SocialErrorAction::Retry;
    }
}

constexpr bool ShouldSpendParkedCredential(AccountErrorCode error, bool allowCreate, bool hasParkedCredential) {
    return hasParkedCredential && error == AccountErrorCode::AccountNotFound && !allowCreate;
}

constexpr bool HasRetriesLeft(int retryCount, int maxRetries) {
    return retryCount < maxRetries;
}

constexpr float RetryDelaySeconds(int retryCount) {
    return static_cast<float>(1 << retryCount);
}

}  // namespace PlayFabLoginPolicy
