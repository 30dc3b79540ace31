#pragma once

#include <optional>

#include "app/Game.h"
#include "app/drive/Driver.h"
#include "support/Driven.h"
#include "support/TestFiles.h"

/// The whole game inside the test's process, so that the test can also look at its objects. It draws only when the
/// test has opened a `Window` first. One exists at a time.
class LocalGame : public Driven {
public:
    /// Without a data folder in the options it takes a new one.
    explicit LocalGame(GameOptions options = {.offline = true});

    nlohmann::json Ask(const std::string& command) override { return driver->Execute(command); }

    /// Quits and starts again on the same data.
    void Relaunch();

    Game* operator->() { return &*game; }
    const std::filesystem::path& DataPath() const { return options.dataFolder; }

private:
    TemporaryFolder folder;
    GameOptions options;
    std::optional<Game> game;
    std::optional<Driver> driver;
};
