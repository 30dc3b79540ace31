#pragma once

#include <gmock/gmock.h>

#include "core/Files.h"
#include "engine/Engine.h"
#include "platform/Preferences.h"
#include "storage/sync/PlayerStores.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

/// The player's stores over a new data folder, with an engine for their clocks.
class StoresTest : public testing::Test {
protected:
    StoresTest() { Restart(); }

    /// Quits and starts again on the same folder.
    void Restart() {
        stores.reset();
        preferences.emplace(folder / "preferences.json");
        stores.emplace(folder.Path(), *preferences);
    }

    std::filesystem::path PathOf(std::string_view file) const { return folder / "LocalData" / file; }
    std::optional<std::string> ReadFile(std::string_view file) const { return Files::Read(PathOf(file)); }
    void WriteFile(std::string_view file, std::string_view text) const { Files::Write(PathOf(file), text); }

    TemporaryFolder folder;
    LogCapture log;
    Engine engine;
    std::optional<Preferences> preferences;
    std::optional<PlayerStores> stores;
};

/// Counts how often an event is raised.
class RaiseCounter : Lifetime {
public:
    template <class... Args>
    explicit RaiseCounter(Event<Args...>& event) {
        event.Subscribe(*this, [this](Args...) { ++count; });
    }

    int count = 0;
};
