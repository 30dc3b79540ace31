#include <gtest/gtest.h>

#include <ctime>

#include "core/Guid.h"
#include "menu/MenuPlayer.h"
#include "support/LocalGame.h"
#include "support/PiledMaps.h"
#include "support/TestServer.h"

// Maps that other players share, within the editor's limits, opened from the Recent list of the real game.

namespace {

using namespace std::chrono_literals;

/// The time that the calling thread, which runs the game, has spent working. Other work on a busy machine lengthens
/// what the wall clock says, but not this: it is what the game would take on a core of its own.
struct GameThreadClock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<GameThreadClock>;

    static time_point now() {
        timespec spent{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
        return time_point(std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec));
    }
};
using Clock = GameThreadClock;

#if __has_feature(address_sanitizer)
/// The sanitizers' build runs the game this many times slower, or less.
constexpr int Slowdown = 5;
#else
constexpr int Slowdown = 1;
#endif

/// A player waits no longer than this for ten seconds of play, which leaves the game playable in real time twice
/// over; and no longer than the second for any one command.
constexpr auto LongestForTenSeconds = Slowdown * 5s;
constexpr auto LongestCommand = Slowdown * 10s;

/// Passes each command on and keeps the longest that one took: the longest that the player's game stood still.
class Stopwatched : public Driven {
public:
    explicit Stopwatched(Driven& game) : game(game) {}

    nlohmann::json Ask(const std::string& command) override {
        const auto start = Clock::now();
        nlohmann::json answer = game.Ask(command);
        longest = std::max(longest, Clock::now() - start);
        return answer;
    }

    Clock::duration longest{};

private:
    Driven& game;
};

}  // namespace

TEST(PiledMapsTest, EachPlaysTenSecondsInRealTimeFromTheRecentList) {
    using namespace MenuPlayer;
    TestServer server;
    RemotePlayer sharer = server.Player();
    const std::vector<PiledMaps::Pile> piles = PiledMaps::All();
    for (const PiledMaps::Pile& pile : piles) {
        nlohmann::json upload = RemotePlayer::MapUpload(NewGuid(), "Piled " + pile.name, MapVisibility::Public);
        upload["Data"] = nlohmann::json::parse(ToJson(pile.map));
        sharer.Do("POST /v1/maps", upload);
    }
    LocalGame local(server.OptionsForGame());
    AwaitSignIn(local);

    for (const PiledMaps::Pile& pile : piles) {
        Stopwatched game(local);
        TapSoon(game, "Solo");
        TapSoon(game, "Recent");
        TapSoon(game, "Piled " + pile.name);
        ASSERT_TRUE(game.WaitUntil([&] { return game.State()["scene"] == "game"; })) << pile.name;
        const auto start = Clock::now();
        game.Do("step 10");
        const auto played = Clock::now() - start;
        EXPECT_LE(played, LongestForTenSeconds) << pile.name;
        EXPECT_LE(game.longest, LongestCommand) << pile.name;
        const nlohmann::json state = game.State();
        for (const auto& body : state["bodies"]) {
            for (const auto& coordinate : body["position"]) EXPECT_TRUE(coordinate.is_number()) << pile.name;
        }
        TapSoon(game, "Home");
    }
}
