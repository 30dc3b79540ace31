#pragma once

#include <filesystem>

#include "core/Process.h"
#include "support/Driven.h"

/// A velmora-drive of its own, for tests with several players or with a game that is killed.
class GameProcess : public Driven {
public:
    explicit GameProcess(const std::filesystem::path& dataFolder, std::vector<std::string> flags = {"--offline"});
    /// Quits the game, and fails the test unless it ends well or was killed.
    ~GameProcess() override;

    nlohmann::json Ask(const std::string& command) override;

    void Kill();

    pid_t Id() const { return process.Id(); }

private:
    Process process;
    bool killed = false;
};
