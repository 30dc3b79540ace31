#pragma once

#include <memory>

#include "platform/IGamesPlatform.h"

/// The store's request to rate the game, which decides for itself when it shows. A desktop has none.
class IRatePrompt {
public:
    virtual ~IRatePrompt() = default;
    virtual void ShowIfDue() {}
};

/// What a device may offer and a desktop does not. Tests put scripted ones in their place.
struct OutsideServices {
    static constexpr const char* NoDeviceIdentifier = "n/a";

    std::shared_ptr<IGamesPlatform> gamesPlatform = std::make_shared<IGamesPlatform>();
    std::shared_ptr<IRatePrompt> ratePrompt = std::make_shared<IRatePrompt>();

    /// A machine's id is no credential, and two players may share a machine.
    std::string deviceIdentifier = NoDeviceIdentifier;
};
