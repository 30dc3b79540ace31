/*
 * Plays the whole game once for each listed date, with the date coming from a test server. Each
 * pass moves the server's clock, starts a new game, waits for sign-in and the event, checks the
 * menu and then swings on a bar. Pictures are taken in both places.
 */
#include <gmock/gmock.h>

#include "gymnast/GymnastState.h"
#include "menu/MenuPlayer.h"
#include "platform/Window.h"
#include "seasons/SeasonalDirector.h"
#include "support/DrawingTest.h"
#include "support/TestServer.h"

using namespace std::chrono;

namespace {

/// The menu and High Bar as a player finds them on a date that the server tells: inside, on the ramp of and outside
/// each event. The pictures are kept for a person to look at.
TEST(SeasonalLooksTest, EachEventShowsOnlyWithinItsDatesInTheMenuAndInPlay) {
    struct Case {
        const char* name;
        sys_seconds date;
        const char* event;  ///< Empty outside every event.
        float intensity;
    };
    const Case cases[] = {
        {"winter-inside", sys_days(2026y / 12 / 30) + 12h, "winter", 1},
        {"winter-ramp", sys_days(2027y / 12 / 21) + 12h, "winter", 0.5f},
        {"winter-outside", sys_days(2027y / 1 / 10), "", 0},
        {"spring-inside", sys_days(2027y / 4 / 5), "spring", 1},
        {"spring-ramp", sys_days(2027y / 3 / 27), "spring", 0.5f},
        {"spring-outside", sys_days(2027y / 4 / 25), "", 0},
        {"autumn-inside", sys_days(2027y / 10 / 28), "autumn", 1},
        {"autumn-ramp", sys_days(2027y / 10 / 17) + 12h, "autumn", 0.5f},
        {"autumn-outside", sys_days(2027y / 11 / 20), "", 0},
    };
    // Created before the loop, so one window without a display serves all the games.
    const Window window({.size = {1280, 720}, .windowless = true});
    TestServer server;
    std::optional<LocalGame> game;
    seconds ahead{0};
    for (const auto& [name, date, event, intensity] : cases) {
        // The clock is moved by differences, so what was added before is subtracted. From 30
        // December 2026 to 21 December 2027 it goes 356 days forward; the next case moves it about
        // 345 days back.
        const auto wanted = duration_cast<seconds>(date - system_clock::now());
        server.AdvanceClock(wanted - ahead);
        ahead = wanted;
        game.emplace(server.OptionsForGame());
        const auto& director = *World::Current().FindFirst<Velmora::Seasons::SeasonalDirector>();
        // Outside the events an empty name makes the second condition true at once, so sign-in
        // alone is awaited.
        ASSERT_TRUE(game->WaitUntil([&] {
            return game->State()["signedIn"] == true && (director.Current().event || !*event);
        })) << name;
        // Gives the intensity time to settle, and an event that should not show time to appear.
        game->Do("step 3");
        const auto& season = director.Current();
        EXPECT_EQ(season.event ? season.event->eventId : "", event) << name;
        EXPECT_NEAR(season.intensity, intensity, 0.02f) << name;
        KeepPicture((*game)->Screenshot(), fmt::format("season-{}-menu", name));

        game->Do("map High Bar");
        game->Do("step 0.5");
        // Taken before the touch, to prove later that the gymnast has really moved.
        const auto hanging = game->State()["bodies"][0]["position"];
        game->Do("touch 1 0.75 0.9");
        game->Do("step 2");
        game->Do("lift 1");
        game->Do("step 0.5");
        const auto state = game->State();
        EXPECT_EQ(state["grab"], static_cast<int>(GrabState::HighBar)) << name;
        EXPECT_NE(state["bodies"][0]["position"], hanging) << "the decor takes nothing from the swing";
        KeepPicture((*game)->Screenshot(), fmt::format("season-{}-play", name));
        // Ends this game before the clock is moved for the next one.
        game.reset();
    }
}

}  // namespace
