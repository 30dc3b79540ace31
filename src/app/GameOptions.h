#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/OutsideServices.h"
#include "platform/Window.h"

/// What the command line says.
struct GameOptions {
    std::filesystem::path dataFolder;  ///< Empty for the usual place.
    WindowOptions window;
    std::string serverUrl;  ///< Empty, and not offline: the game starts a server of its own.
    std::filesystem::path certificate;
    bool offline = false;
    OutsideServices outside;
    bool allowsSeasonPreview = false;  ///< Only the driver heeds the seasonal catalogue's preview switch.

    /// Nothing when help was asked for, which has then been printed. Throws for a bad flag.
    static std::optional<GameOptions> Parse(int argc, char** argv, const std::string& description);
};
