#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string_view>

#include "app/drive/CommandLine.h"
#include "platform/InputEvent.h"

class Game;

/// Plays the real game from text commands, on a clock of its own. End-to-end tests, the lesson recorder and the
/// screenshots all go through it; docs/DRIVER.md lists the commands.
class Driver {
public:
    /// Runs the game's first frame.
    explicit Driver(Game& game);

    /// Answers `{"ok":true,...}` or `{"ok":false,"error":"..."}`.
    nlohmann::json Execute(std::string_view line);

private:
    /// A command adds what it has to say to `answer`, and throws to refuse.
    using Command = void (Driver::*)(CommandLine&);

    void Step(CommandLine& line);
    void Wait(CommandLine& line);
    void Touch(CommandLine& line);
    void Lift(CommandLine& line);
    void Mouse(CommandLine& line);
    void Wheel(CommandLine& line);
    void Key(CommandLine& line);
    void Type(CommandLine& line);
    void Widgets(CommandLine& line);
    void Tap(CommandLine& line);
    void Map(CommandLine& line);
    void Lesson(CommandLine& line);
    void State(CommandLine& line);
    void Shot(CommandLine& line);

    void RunFrame();
    void Send(InputEvent event);

    static const std::map<std::string_view, Command> commands;

    Game& game;
    nlohmann::json answer;
};
