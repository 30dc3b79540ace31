#include "app/Program.h"

#include <fmt/format.h>
#include <malloc.h>

#include <cerrno>
#include <csignal>

namespace {

constexpr int MiB = 1 << 20;

}  // namespace

void PrepareProcess() {
    // The software renderer allocates and frees megabytes every frame; giving them back each time triples its cost.
    mallopt(M_TRIM_THRESHOLD, 256 * MiB);
    mallopt(M_TOP_PAD, 64 * MiB);
    // A closed pipe or socket is an error for the call that meets it, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
}

int RunProgram(int argc, char** argv, const std::string& description, const std::function<void(GameOptions)>& work) {
    try {
        PrepareProcess();
        if (auto options = GameOptions::Parse(argc, argv, description)) work(std::move(*options));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program_invocation_short_name, error.what());
        return 1;
    }
}
