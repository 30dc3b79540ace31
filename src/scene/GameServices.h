#pragma once

#include <functional>

#include "platform/NativeReplayRecorder.h"
#include "scene/map/MapEditorSO.h"
#include "storage/sync/PlayerStores.h"

class CharacterBuilder;
class NetworkManager;
struct BackendServices;

/// What the game scene uses of the things that outlive it. The app owns them all.
struct GameServices {
    PlayerStores& stores;
    const MapEditorSO& palettes;
    NativeReplayRecorder& screenRecorder;
    CharacterBuilder& characters;
    BackendServices& backend;
    NetworkManager& network;
};
