/*
 * Runs several installations in one process, each with its own folder, preferences, stores and
 * backend, against one server and one engine. A test installs a device, may change its preferences
 * or stores, and then starts it, which begins the sign-in and waits for its requests. Pass moves
 * the engine's time on in small steps and settles after each.
 */
#pragma once

#include <gmock/gmock.h>

#include <list>

#include "backend/BackendServices.h"
#include "engine/Engine.h"
#include "platform/Preferences.h"
#include "storage/sync/PlayerStores.h"
#include "support/TestServer.h"

using namespace std::chrono_literals;

/// Records what the sign-in shows.
struct ScriptedMenu : IAccountMenu, Lifetime {
    void ShowWhenOnline() override { isOnline = true; }
    void ShowOfflineIcon(bool isShow) override { showsOfflineIcon = isShow; }
    void ShowBanPanel(const std::string& reason, const std::string&) override { banReason = reason; }
    void ShowLeaderboardButton() override { showsLeaderboards = true; }

    bool isOnline = false;
    bool showsOfflineIcon = false;
    bool showsLeaderboards = false;
    std::string banReason;
};

/// One installation's stores and backend services, without a scene.
struct Device {
    Device(const ServerAddress& address, const std::string& customId, OutsideServices outside)
        : backend(Known(address), stores, preferences, std::move(outside)) {
        // An empty id leaves the key unwritten. Two devices given the same id play on one account.
        if (!customId.empty()) preferences.SetString("vlm_custom_id", customId);
        client.OnSyncConflict.Subscribe([this](const PlayerData&, const PlayerData&) { ++conflicts; });
        client.OnLoggedIn.Subscribe([this] { ++handOvers; });
    }

    // Takes the address by value, so that the coroutine holds its own copy and not a reference to
    // the caller's.
    static Task<ServerAddress> Known(ServerAddress address) { co_return address; }
    int Regrabs() const { return stores.money.MoneyData().regrabsCount; }

    // The order of the members matters: the stores need the folder and the preferences, and the
    // backend needs both stores and preferences. Destruction runs the other way round.
    TemporaryFolder folder;
    Preferences preferences{folder / "preferences.json"};
    PlayerStores stores{folder.Path(), preferences};
    ScriptedMenu menu;
    BackendServices backend;
    BackendClient& client = backend.client;
    int conflicts = 0;
    int handOvers = 0;
};

/// Any number of devices on one virtual clock, against a real server.
class DevicesTest : public testing::Test {
protected:
    // Runs before the members go, so the devices still exist while the engine shuts down.
    ~DevicesTest() override { engine.Shutdown(); }

    Device& Install(const std::string& customId = {}, OutsideServices outside = {}) {
        return devices.emplace_back(ServerAddress{server.Url(), server.CertificateFile()}, customId,
                                    std::move(outside));
    }

    Device& Start(Device& device) {
        device.backend.account.StartPlayfab(device.menu);
        Settle();
        return device;
    }

    /// Until no request is in flight. No time passes.
    void Settle() {
        AwaitDone(
            [&] { return std::ranges::none_of(devices, [](Device& device) { return device.backend.link.IsBusy(); }); });
    }

    /// In steps of a tenth of a second, with every request answered in between.
    void Pass(double seconds) {
        // Rounding keeps a product just below a whole number from losing a step: 0.4 seconds make
        // 4 steps.
        for (long steps = std::lround(seconds * 10); steps > 0; --steps) {
            engine.Advance(0.1);
            Settle();
        }
    }

    int CountSessions() {
        int count = 0;
        server.Store().Read([&](Db& db) { count = db.Count("SELECT count(*) FROM sessions"); });
        return count;
    }

    TestServer server;
    Engine engine;
    // A list, because tests keep references to devices while they install more; a growing vector
    // would move them.
    std::list<Device> devices;
};
