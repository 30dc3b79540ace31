/*
 * Talks with velmora-drive in lines: a command goes to its input, and one line of JSON is read
 * back from its output. The end of that input is the request to quit, so the destructor closes it
 * before it waits.
 */
#include "support/GameProcess.h"

#include <gtest/gtest.h>

#include <csignal>

#include "core/Files.h"

namespace {

constexpr std::chrono::minutes Patience{2};

std::vector<std::string> Arguments(const std::filesystem::path& dataFolder, std::vector<std::string> flags) {
    flags.insert(flags.begin(), {Files::ProgramFolder() / "velmora-drive", "--data", dataFolder});
    return flags;
}

}  // namespace

GameProcess::GameProcess(const std::filesystem::path& dataFolder, std::vector<std::string> flags)
    : process(Arguments(dataFolder, std::move(flags)), {.pipeInput = true, .pipeOutput = true}) {}

GameProcess::~GameProcess() {
    process.input.Close();
    if (!killed) EXPECT_EQ(process.Wait(Patience), 0) << "velmora-drive did not end well";
}

nlohmann::json GameProcess::Ask(const std::string& command) {
    const auto answer = process.input.WriteAll(command + "\n") ? process.ReadLine(Patience) : std::nullopt;
    if (!answer) throw std::runtime_error("velmora-drive gave no answer to: " + command);
    return nlohmann::json::parse(*answer);
}

void GameProcess::Kill() {
    // Keeps the destructor from expecting status 0 of a process that ended by a signal.
    killed = true;
    process.Signal(SIGKILL);
    process.Wait(Patience);
}
