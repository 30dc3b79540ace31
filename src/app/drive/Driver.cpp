/*
 * Turns lines of text into input, time and questions for the game. Execute finds the member for
 * the first word and hands it the rest of the line; the member fills the shared `answer` or
 * throws. Touch, key and similar commands just queue an event, which waits for a later command to
 * run frames. Game time moves here by one fixed step for each RunFrame, however long that takes.
 */
#include "app/drive/Driver.h"

#include <thread>

#include "app/Game.h"
#include "core/FatalError.h"
#include "core/Files.h"
#include "core/image/ImageCodec.h"
#include "engine/input/Input.h"
#include "engine/objects/Screen.h"
#include "engine/objects/Time.h"
#include "engine/ui/VisibleWidgets.h"
#include "platform/Keyboard.h"

namespace {

using Kind = InputEvent::Kind;

constexpr double LongestRunSeconds = 24 * 60 * 60;
constexpr int LargestFingerId = 1000;
// Outside the ids that touch and lift accept, so a tap can't be mistaken for a finger they hold
// down.
constexpr int TapFingerId = LargestFingerId + 1;
constexpr double MostWheelNotches = 1000;

// Rounds to the nearest frame, so less than half a step gives none.
long ReadFrameCount(CommandLine& line) {
    return std::lround(line.Number(0, LongestRunSeconds) / Time::Step);
}

Vector2 ReadScreenPoint(CommandLine& line) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // isn't fixed.
    const double x = line.Number(0, 1);
    return Vector2(x, line.Number(0, 1)) * Screen::Current().Size();
}

bool IsDown(const std::string& word) {
    if (word != "down" && word != "up") throw std::invalid_argument("expected down or up");
    return word == "down";
}

}  // namespace

const std::map<std::string_view, Driver::Command> Driver::commands = {
    {"step", &Driver::Step},       {"wait", &Driver::Wait},     {"touch", &Driver::Touch}, {"lift", &Driver::Lift},
    {"mouse", &Driver::Mouse},     {"wheel", &Driver::Wheel},   {"key", &Driver::Key},     {"type", &Driver::Type},
    {"widgets", &Driver::Widgets}, {"tap", &Driver::Tap},       {"state", &Driver::State}, {"shot", &Driver::Shot},
    {"map", &Driver::Map},         {"lesson", &Driver::Lesson},
};

Driver::Driver(Game& game) : game(game) {
    RunFrame();
}

nlohmann::json Driver::Execute(std::string_view text) {
    try {
        CommandLine line(text);
        const std::string name = line.Word();
        const auto command = commands.find(name);
        if (command == commands.end()) throw std::invalid_argument("unknown command \"" + name + "\"");
        // Starting afresh here keeps whatever a refused command had already added out of the next
        // answer.
        answer = {{"ok", true}};
        (this->*command->second)(line);
        return std::move(answer);
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Driver::RunFrame() {
    game.RunFrame(Time::Step, Game::Drawing::Skipped);
}

void Driver::Send(InputEvent event) {
    event.time = Time::Real();
    Input::Queue(std::move(event));
}

void Driver::Step(CommandLine& line) {
    for (long frames = ReadFrameCount(line); frames > 0; --frames) RunFrame();
}

void Driver::Wait(CommandLine& line) {
    const auto start = std::chrono::steady_clock::now();
    for (long frame = 1, frames = ReadFrameCount(line); frame <= frames; ++frame) {
        // Each wake-up is counted from the start and not from the last frame, so delays don't add
        // up. After a slow frame the next ones run without sleeping until the schedule is met
        // again.
        std::this_thread::sleep_until(start + std::chrono::duration<double>(Time::Step) * frame);
        RunFrame();
    }
}

void Driver::Touch(CommandLine& line) {
    const int id = line.Integer(0, LargestFingerId);
    Send({Kind::FingerDown, ReadScreenPoint(line), id});
}

void Driver::Lift(CommandLine& line) {
    Send({.kind = Kind::FingerUp, .fingerId = line.Integer(0, LargestFingerId)});
}

void Driver::Mouse(CommandLine& line) {
    const Vector2 point = ReadScreenPoint(line);
    if (line.AtEnd()) return Send({Kind::MouseMove, point});
    Send({IsDown(line.Word()) ? Kind::MouseDown : Kind::MouseUp, point});
}

void Driver::Wheel(CommandLine& line) {
    Send({Kind::Wheel, Vector2(0, line.Number(-MostWheelNotches, MostWheelNotches))});
}

void Driver::Key(CommandLine& line) {
    // Taken off the end first, since the name of the key may hold spaces.
    const bool down = IsDown(line.LastWord());
    const std::string name = Keyboard::CanonicalKeyName(line.Rest());
    if (name.empty()) throw std::invalid_argument("unknown key");
    Send({.kind = down ? Kind::KeyDown : Kind::KeyUp, .text = name});
}

void Driver::Type(CommandLine& line) {
    Send({.kind = Kind::Text, .text = line.Rest()});
}

void Driver::Widgets(CommandLine&) {
    const Vector2 screen = Screen::Current().Size();
    nlohmann::json& list = answer["widgets"] = nlohmann::json::array();
    for (const VisibleWidget& widget : VisibleWidgets::List()) {
        // Fractions of the screen, as touch and mouse take them: at 1280x720 a corner at 320, 180
        // becomes 0.25, 0.25.
        const Vector2 corner = widget.rect.min / screen;
        const Vector2 size = widget.rect.Size() / screen;
        list.push_back({{"name", widget.name},
                        {"text", widget.text},
                        {"control", widget.control != nullptr},
                        {"rect", {corner.x, corner.y, size.x, size.y}}});
    }
}

// Down and up each get a frame of their own, so that the game doesn't meet both in the same one.
void Driver::Tap(CommandLine& line) {
    Send({Kind::FingerDown, VisibleWidgets::PointToTap(line.Rest()), TapFingerId});
    RunFrame();
    Send({.kind = Kind::FingerUp, .fingerId = TapFingerId});
    RunFrame();
}

void Driver::Shot(CommandLine& line) {
    // The driver's frames aren't drawn, so the picture has to be made on request.
    Files::Write(line.Rest(), ImageCodec::EncodePng(game.Screenshot()));
}
