#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

/// A game that a test plays through the driver's commands, in this process or in another.
class Driven {
public:
    virtual ~Driven() = default;

    /// The driver's answer, whatever it is.
    virtual nlohmann::json Ask(const std::string& command) = 0;

    /// Throws when the driver refuses the command.
    template <class... Args>
    nlohmann::json Do(fmt::format_string<Args...> format, Args&&... args) {
        return Require(fmt::format(format, std::forward<Args>(args)...));
    }

    nlohmann::json State() { return Require("state"); }

    /// Taps the control and lets the screen settle.
    void Tap(const std::string& label);

    /// Whether a visible widget has this name or text.
    bool Shows(const std::string& label);

    /// Runs frames on the virtual clock until the condition holds. False when the time runs out first.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 10);

    /// The same in real time, so that the network can answer.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);

private:
    nlohmann::json Require(const std::string& command);
    bool RunUntil(const char* command, const std::function<bool()>& condition, double seconds);
};
