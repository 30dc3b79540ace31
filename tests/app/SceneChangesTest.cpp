#include <gmock/gmock.h>

#include "engine/objects/World.h"
#include "menu/MenuPlayer.h"
#include "platform/Window.h"
#include "support/LocalGame.h"

namespace {

/// What hangs under one root of the world.
struct Census {
    int objects = 0;
    int components = 0;

    bool operator==(const Census&) const = default;
};

void Count(const SceneObject& object, Census& census) {
    ++census.objects;
    census.components += static_cast<int>(object.Components().size());
    for (const SceneObject* child : object.Children()) Count(*child, census);
}

std::pair<Census, Census> TakeCensus() {
    Census scene, persistent;
    Count(World::Current().SceneRoot(), scene);
    Count(World::Current().PersistentRoot(), persistent);
    return {scene, persistent};
}

void PrintTo(const Census& census, std::ostream* out) {
    *out << census.objects << " objects with " << census.components << " components";
}

/// A hundred trips from the menu into play, lessons and the editor and back. Once the process-wide services have all
/// been made, every return to the menu finds the same world; under the sanitizers nothing may leak or dangle.
TEST(SceneChangesTest, AHundredTripsFromTheMenuLeaveTheSameWorldBehind) {
    const Window window({.size = {480, 270}, .windowless = true});
    LocalGame game;
    const std::vector<std::string> trips = {"map High Bar", "lesson 3", "editor", "map Rings", "map Pommel Horse"};
    std::optional<std::pair<Census, Census>> settled;
    for (int trip = 1; trip <= 100; ++trip) {
        if (const std::string& where = trips[trip % trips.size()]; where == "editor") {
            for (const char* label : {"Solo", "MyMaps", "NewMap"}) game.Tap(label);
            MenuPlayer::Enter(game, "NewMapName", "Gym");
        } else {
            game.Do("{}", where);
        }
        game.Do("step 0.2");
        ASSERT_EQ(game.State()["scene"], "game") << trip;
        game.Do("tap Home");
        game.Do("step 0.2");
        ASSERT_EQ(game.State()["scene"], "menu") << trip;
        if (trip == 10) settled = TakeCensus();
        if (trip > 10) ASSERT_EQ(TakeCensus(), *settled) << "after trip " << trip;
    }
}

}  // namespace
