#include <gmock/gmock.h>

#include "core/Process.h"
#include "engine/objects/World.h"
#include "platform/Window.h"
#include "scene/replay/ReplayVideoRecorder.h"
#include "support/LocalGame.h"
#include "support/TestServer.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

/// Every file in the folder; none when there is no folder.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::error_code noFolder;
    return {fs::directory_iterator(folder, noFolder), {}};
}

bool DecodesWhole(const fs::path& video) {
    return Process({"ffprobe", "-v", "error", "-count_frames", video}).Wait(1min) == 0;
}

/// The player leaves while lists, covers and a video are on their way. Under the sanitizers nothing that arrives late
/// may touch what the scene change destroyed, and a video cut off by quitting leaves no broken file.
TEST(InFlightTest, ScenesChangeWhileListsCoversAndAVideoAreOnTheirWay) {
    TestServer server;
    RemotePlayer sharer = server.Player();
    for (int map = 0; map < 24; ++map) sharer.AddMap(fmt::format("Shared gym {}", map));

    const Window window({.size = {641, 361}, .windowless = true});
    LocalGame game(server.OptionsForGame());
    ASSERT_TRUE(game.WaitUntil([&] { return game.State()["signedIn"] == true; }));
    for (const char* list : {"Recent", "Popular", "Recent", "Search", "Popular"}) {
        game.Tap("Solo");
        game.Do("tap {}", list);
        game.Do("wait 0.04");
        game.Do("map High Bar");
        game.Do("wait 0.1");
        game.Do("tap Home");
        game.Do("wait 0.1");
    }
    game.Tap("Solo");
    game.Tap("Popular");
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows("Shared gym 23"); }));

    game.Do("map High Bar");
    game.Do("step 0.5");
    game.Tap("Replay");
    game.Do("tap Record");
    game.Do("step 0.3");
    ASSERT_TRUE(World::Current().FindFirst<ReplayVideoRecorder>()->IsBusy());
    game.Relaunch();
    for (const fs::path& video : FilesIn(game.DataPath() / "Videos")) EXPECT_TRUE(DecodesWhole(video)) << video;
    EXPECT_EQ(game.State()["scene"], "menu");
}

}  // namespace
