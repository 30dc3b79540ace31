#pragma once

#include <functional>
#include <string>
#include <vector>

/// The friends list of the device's games platform. Each asynchronous operation answers once, through its callback.
/// As it stands it is a desktop's: there is no such platform.
class IGamesFriends {
public:
    enum class LoadStatus {
        Completed,
        LoadMore,
        ResolutionRequired,
        InternalError,
        NotAuthorized,
        NetworkError,
        Unknown
    };
    enum class UiStatus { Valid, UserClosed, Failed };

    struct Friend {
        std::string id;
        std::string userName;
    };

    using OnLoaded = std::function<void(LoadStatus)>;
    using OnClosed = std::function<void(UiStatus)>;

    virtual ~IGamesFriends() = default;

    virtual bool IsAvailable() const { return false; }
    virtual bool IsAuthenticated() const { return false; }
    virtual std::string LocalPlayerId() const { return {}; }

    /// All that the loads so far have brought.
    virtual std::vector<Friend> LoadedFriends() const { return {}; }
    /// Starts the list over.
    virtual void LoadFriends(int /*pageSize*/, OnLoaded done) { done(LoadStatus::NotAuthorized); }
    virtual void LoadMoreFriends(int /*pageSize*/, OnLoaded done) { done(LoadStatus::NotAuthorized); }

    /// The platform's dialog in which the player lets the game read the list.
    virtual void AskForFriendsResolution(OnClosed done) { done(UiStatus::Failed); }
    /// The names are those that the two players have in the game.
    virtual void ShowCompareProfile(const std::string& /*playerId*/, const std::string& /*otherName*/,
                                    const std::string& /*ownName*/, OnClosed done) {
        done(UiStatus::Failed);
    }
};
