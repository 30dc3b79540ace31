#pragma once

#include "core/tasks/Task.h"

class BackendClient;
class MapSyncService;
class PlayFabManager;
class Preferences;
struct PlayerStores;

/// The player's request to delete the account and everything stored with it. The server deletes it at once; then the
/// device forgets it too:
///
///     signed out for the rest of the run, the identity's keys gone -> every store a new player's, the settings
///     kept -> the maps and favourites gone again once a map sync that was running has ended
///
/// The next start makes a new account, which receives nothing of the old. A request that fails changes nothing.
/// Another device of the account, and this one when the answer was lost, forget it the same way once a sign-in meets
/// the deleted identity. Such a device tells the player; when it learns of the deletion too late for that, at its sync
/// at quit, it tells them at its next start.
class AccountDeletion {
public:
    AccountDeletion(BackendClient& backend, MapSyncService& mapSync, PlayFabManager& account, PlayerStores& stores,
                    Preferences& preferences)
        : backend(backend), mapSync(mapSync), account(account), stores(stores), preferences(preferences) {}

    /// Whether the server deleted the account; a failure has been shown.
    Task<bool> Request();
    /// The server has said that the account is gone. The player is told once, unless they are asking for the
    /// deletion right now.
    Task<> ForgetDeletedAccount();
    /// For each start of the menu: tells the player of a deletion that the last run learnt but could not show.
    void TellIfUntold();

private:
    /// Once a run.
    Task<> Forget();
    /// Shows the toast, and keeps a mark until it has been on screen for its whole time, so that a run that ends
    /// sooner leaves the telling to the next start.
    void Tell();
    Task<> UnmarkOnceSeen();

    BackendClient& backend;
    MapSyncService& mapSync;
    PlayFabManager& account;
    PlayerStores& stores;
    Preferences& preferences;
    bool isRequesting = false;
    bool isForgotten = false;
    bool isTold = false;
};
