#pragma once

#include "core/tasks/Task.h"

class BackendClient;
class FavoriteLibrary;
struct PlayerStores;

// The two passes of a map sync. Each fetches the server's list, sends the deletions, makes stubs of what is only on
// the server, settles the rest, and writes its library's index once at the end, also when it fails. The player goes
// on changing the library while their requests are in flight.

Task<> SyncCustomMapsAsync(BackendClient& backend, PlayerStores& stores);
Task<> SyncFavoritesAsync(BackendClient& backend, FavoriteLibrary& favorites);
