/*
 * Settles which server the game talks to, and runs one as a child process when the options neither
 * name one nor ask for offline play. Resolve tries the port kept from an earlier run, then any
 * port; Launch starts the process and looks once a frame for the line that tells its URL. The
 * process stays in the object until the destructor ends it.
 */
#include "app/OwnServer.h"

#include <csignal>

#include "core/Files.h"
#include "engine/objects/Wait.h"

namespace {

constexpr std::string_view Greeting = "listening on ";
constexpr const char* AnyPort = "0";
constexpr std::chrono::seconds ExitPatience{2};

}  // namespace

OwnServer::~OwnServer() {
    if (!process || process->Wait()) return;
    // It is asked to end and given two seconds for it.
    process->Signal(SIGTERM);
    process->Wait(ExitPatience);
}

Task<ServerAddress> OwnServer::Resolve(GameOptions options) {
    if (options.offline || !options.serverUrl.empty()) co_return {options.serverUrl, options.certificate};
    try {
        std::filesystem::create_directories(folder);
        const std::string keptPort = Files::Read(folder / "port").value_or(AnyPort);
        std::string url = co_await Launch(keptPort);
        // Another program may have taken the port. A new one costs no more than uploading the maps again.
        if (url.empty() && keptPort != AnyPort) url = co_await Launch(AnyPort);
        if (url.empty()) throw std::runtime_error("see " + (folder / "errors.log").string());
        const std::string port = url.substr(url.rfind(':') + 1);
        if (port != keptPort) Files::WriteAtomically(folder / "port", port);
        co_return {url, folder / "certificate.pem"};
    } catch (const std::exception& error) {
        // A failure is logged and not passed on, so the game starts without a server.
        Log::Error("The game's server did not start: {}", error.what());
        co_return {};
    }
}

Task<std::string> OwnServer::Launch(std::string port) {
    const std::vector<std::string> arguments{Files::ProgramFolder() / "velmora-server", "--data", folder, "--port",
                                             port};
    process.emplace(arguments, ProcessOptions{.pipeOutput = true, .errorFile = folder / "errors.log"});
    while (!process->Wait()) {
        const auto line = process->ReadLine({});
        if (line && line->starts_with(Greeting)) co_return line->substr(Greeting.size());
        co_await Wait::NextFrame();
    }
    co_return "";
}
