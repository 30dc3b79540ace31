#pragma once

#include <gtest/gtest.h>

#include "support/LocalGame.h"

/// What a player does with more than one command.
namespace MenuPlayer {

inline void Press(Driven& game, const std::string& key) {
    game.Do("key {} down", key);
    game.Do("key {} up", key);
    game.Do("step 0.5");
}

/// Taps the field and replaces what it holds.
inline void Enter(Driven& game, const std::string& field, const std::string& text) {
    game.Tap(field);
    game.Do("key Left Ctrl down");
    Press(game, "A");
    game.Do("key Left Ctrl up");
    Press(game, "Backspace");
    game.Do("type {}", text);
    Press(game, "Return");
}

/// The texts of the visible widgets with that name.
inline std::vector<std::string> TextsOf(Driven& game, const std::string& name) {
    std::vector<std::string> texts;
    const nlohmann::json answer = game.Do("widgets");
    for (const auto& widget : answer["widgets"]) {
        if (widget["name"] == name) texts.push_back(widget["text"]);
    }
    return texts;
}

/// Turns the mouse wheel over the middle of the screen.
inline void Scroll(Driven& game, int notchesDown) {
    game.Do("mouse 0.5 0.4");
    game.Do("wheel {}", -notchesDown);
    game.Do("step 0.6");
}

inline void AwaitSignIn(Driven& game) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.State()["signedIn"] == true; }));
    game.Do("step 1");
}

inline bool ComesToShow(Driven& game, const std::string& label) {
    return game.WaitUntil([&] { return game.Shows(label); });
}

/// Taps the control once it is there and nothing covers it.
inline void TapSoon(Driven& game, const std::string& label) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.Ask("tap " + label)["ok"] == true; })) << label;
    game.Do("wait 0.1");
    game.Do("step 0.6");
}

/// Saves a built-in map among the player's own, as the editor would.
inline std::shared_ptr<LocalMapEntry> SaveOwnMap(PlayerStores& stores, const std::string& name) {
    stores.level.LoadResourceMap("Rings");
    stores.level.LevelData().MapId = LevelDataSO::NewMapId();
    return stores.maps.SaveMap(stores.level.LevelData(), name);
}

}  // namespace MenuPlayer
