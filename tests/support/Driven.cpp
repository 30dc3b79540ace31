#include "support/Driven.h"

#include "engine/objects/Time.h"

namespace {

/// Longer than the animations that open and close a screen.
constexpr double SettleSeconds = 0.7;

}  // namespace

nlohmann::json Driven::Require(const std::string& command) {
    nlohmann::json answer = Ask(command);
    if (answer["ok"] != true) throw std::runtime_error(command + ": " + answer.dump());
    return answer;
}

void Driven::Tap(const std::string& label) {
    Do("tap {}", label);
    Do("step {}", SettleSeconds);
}

bool Driven::Shows(const std::string& label) {
    const nlohmann::json widgets = Require("widgets")["widgets"];
    return std::ranges::any_of(widgets,
                               [&](const auto& widget) { return widget["name"] == label || widget["text"] == label; });
}

bool Driven::StepUntil(const std::function<bool()>& condition, double seconds) {
    return RunUntil("step", condition, seconds);
}

bool Driven::WaitUntil(const std::function<bool()>& condition, double seconds) {
    return RunUntil("wait", condition, seconds);
}

bool Driven::RunUntil(const char* command, const std::function<bool()>& condition, double seconds) {
    for (long frames = std::lround(seconds / Time::Step); !condition(); --frames) {
        if (frames == 0) return false;
        Do("{} {}", command, Time::Step);
    }
    return true;
}
