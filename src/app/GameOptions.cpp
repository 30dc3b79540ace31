/*
 * Turns the command line into GameOptions. The flags are first declared and bound to the variables
 * they fill, then parsed in one call; the form of the window size and of the server address is
 * checked after that. A refusal leaves as an exception, for the caller to report.
 */
#include "app/GameOptions.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

constexpr int SmallestSide = 240;
constexpr int LargestSide = 8192;

// Five digits at most keep each number within an int. The `%c` catches whatever follows the
// height: 1280x720p converts three items instead of two and is refused, while 100x720 fails on the
// range of its width.
PixelSize ParseSize(const std::string& text) {
    PixelSize size;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 ||
        size != glm::clamp(size, SmallestSide, LargestSide)) {
        throw std::invalid_argument(
            fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}, such as 1280x720", SmallestSide, LargestSide));
    }
    return size;
}

}  // namespace

std::optional<GameOptions> GameOptions::Parse(int argc, char** argv, const std::string& description) {
    GameOptions options;
    std::string size;
    CLI::App flags(description);
    flags.add_option("--data", options.dataFolder, "Where the player's files are kept")->type_name("DIR");
    flags.add_option("--size", size, "The size of the window (1280x720)")->type_name("WxH");
    flags.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    auto* server = flags.add_option("--server", options.serverUrl, "Use this server instead of starting one");
    server->type_name("URL");
    auto* certificate = flags.add_option("--ca", options.certificate, "Trust this certificate for the server");
    // The file has to exist, and the flag is refused without --server.
    certificate->check(CLI::Validator(CLI::ExistingFile).description(""))->needs(server)->type_name("FILE");
    flags.add_flag("--offline", options.offline, "Play without any server")->excludes(server);

    try {
        flags.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(flags.help().c_str(), stdout);
        return std::nullopt;
    }
    if (!size.empty()) options.window.size = ParseSize(size);
    if (!options.serverUrl.empty() && !options.serverUrl.starts_with("https://")) {
        throw std::invalid_argument("--server takes an address such as https://192.168.1.20:7443");
    }
    if (options.serverUrl.ends_with('/')) options.serverUrl.pop_back();
    return options;
}
