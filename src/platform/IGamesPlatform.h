#pragma once

#include <cstdint>

#include "core/tasks/Task.h"
#include "platform/IGamesFriends.h"

/// The device's games platform: its sign-in, its leaderboards and its friends list. As it stands it is a desktop's,
/// where `IsAvailable` is false.
class IGamesPlatform : public IGamesFriends {
public:
    enum class SignInStatus { Success, InternalError, Canceled };

    virtual Task<SignInStatus> SignIn() { co_return SignInStatus::Canceled; }

    /// A fresh code with which the account service can verify the player, good for one use. It may be empty.
    virtual Task<std::string> RequestServerSideAccess() { co_return ""; }

    virtual void ReportScore(const std::string& /*leaderboardId*/, int64_t /*score*/) {}
    virtual void ShowLeaderboards() {}
};
