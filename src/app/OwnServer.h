#pragma once

#include <filesystem>
#include <optional>

#include "app/GameOptions.h"
#include "backend/client/ServerLink.h"
#include "core/Process.h"

/// The velmora-server that the game runs for itself on loopback, unless it is told to use another or none. It ends
/// when the game ends, also by a crash.
///
/// Its port is kept among its files, because the address is the backend's identity: with the files the port is lost
/// too, and the maps are then uploaded again instead of being dropped as deleted.
class OwnServer {
public:
    explicit OwnServer(std::filesystem::path folder) : folder(std::move(folder)) {}
    ~OwnServer();

    /// The server that the options ask for. The address is empty offline, and when ours does not start.
    Task<ServerAddress> Resolve(GameOptions options);

private:
    /// The URL at which it listens, or an empty one when it has ended instead.
    Task<std::string> Launch(std::string port);

    std::filesystem::path folder;
    std::optional<Process> process;
};
