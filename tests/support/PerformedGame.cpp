/*
 * Sends the performer's commands to the game in this process and takes the torso's heading before
 * and after each one, so that the differences add up to the whole turn.
 */
#include "support/PerformedGame.h"

#include "core/Files.h"
#include "engine/objects/Time.h"
#include "scene/Spawner.h"

namespace {

float TorsoHeading() {
    const Hands* hands = Spawner::singleton ? Spawner::singleton->Gymnast() : nullptr;
    const Vector3 up = hands ? hands->body.torso.Up() : Axis::Up;
    return std::atan2(up.y, up.x) * Math::RadToDeg;
}

}  // namespace

PerformedGame::PerformedGame(Device device)
    : Performer([this](const std::string& command) { return Ask(command); }, device) {}

nlohmann::json PerformedGame::Ask(const std::string& command) {
    const float before = TorsoHeading();
    nlohmann::json answer = game.Ask(command);
    // Wrapping counts a step from 179 to -179 degrees as 2, not -358. This holds while one command
    // turns the torso by less than half a turn.
    turned += Math::WrapAngle(TorsoHeading() - before);
    return answer;
}

void PerformedGame::Open(const std::string& builtInMap) {
    LiftAll();
    Run("map " + builtInMap);
    // Reset after the map command, since Ask has just added the jump from the old pose to the new
    // one.
    turned = 0;
}

void PerformedGame::Open(const LevelData& map) {
    const std::filesystem::path file = game.DataPath() / "performed.vlm";
    Files::Write(file, ToJson(map));
    Open(file.string());
}

void PerformedGame::SwingTo(float degrees, float direction) {
    if (!StepUntil(SwingPasses(degrees, direction))) throw std::runtime_error(fmt::format("No swing to {}", degrees));
}

void PerformedGame::Pump(float seconds, float sliderValue) {
    for (long left = std::lround(seconds / Time::Step); left > 0; --left) {
        Shape(SwingAngle() > 0 && SwingAngle() < 120 ? sliderValue : 0);
        Step();
    }
}
