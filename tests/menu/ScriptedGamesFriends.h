/*
 * Stands in for a games platform in tests, with a friends list, a consent answer and a load
 * failure that the test sets beforehand. Loading starts again from the first page and goes on page
 * by page, and the counters and notes let the test see what was asked for.
 */
#pragma once

#include <algorithm>
#include <optional>

#include "core/tasks/MainThread.h"
#include "platform/IGamesPlatform.h"

/// A games platform that the player is signed in to. Its pages come when posted work next runs.
struct ScriptedGamesFriends : IGamesPlatform {
    std::vector<Friend> friends;
    bool hasConsent = true;
    bool grantsConsent = true;
    std::optional<LoadStatus> failure;

    int pagesLoaded = 0;
    std::vector<std::string> compared;

    bool IsAvailable() const override { return true; }
    bool IsAuthenticated() const override { return true; }
    std::string LocalPlayerId() const override { return "me"; }
    // The list must not be made shorter than what has been loaded, or this range would run past
    // its end.
    std::vector<Friend> LoadedFriends() const override { return {friends.begin(), friends.begin() + loadedCount}; }

    void LoadFriends(int pageSize, OnLoaded done) override {
        loadedCount = 0;
        // Without consent the callback runs at once, inside the call, and no page is counted.
        hasConsent ? LoadMoreFriends(pageSize, done) : done(LoadStatus::ResolutionRequired);
    }

    void LoadMoreFriends(int pageSize, OnLoaded done) override {
        ++pagesLoaded;
        // With five friends and pages of two, the count goes 2, 4, 5 and the status is LoadMore,
        // LoadMore, Completed. A set failure replaces the status, though the count still moves on.
        loadedCount = std::min(loadedCount + pageSize, std::ssize(friends));
        const LoadStatus status = loadedCount < std::ssize(friends) ? LoadStatus::LoadMore : LoadStatus::Completed;
        MainThread::Post(std::bind_front(done, failure.value_or(status)));
    }

    void AskForFriendsResolution(OnClosed done) override {
        hasConsent = grantsConsent;
        done(hasConsent ? UiStatus::Valid : UiStatus::UserClosed);
    }

    void ShowCompareProfile(const std::string& playerId, const std::string& otherName, const std::string&,
                            OnClosed done) override {
        compared.push_back(playerId + " as " + otherName);
        done(UiStatus::UserClosed);
    }

private:
    std::ptrdiff_t loadedCount = 0;
};
