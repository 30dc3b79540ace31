#include <gmock/gmock.h>

#include <csignal>
#include <random>
#include <thread>

#include "core/Files.h"
#include "support/GameProcess.h"
#include "support/TestFiles.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

/// What a player does that writes files, settings and a map played and left, until the game stops answering.
void PlayAndChangeThings(GameProcess& game) {
    for (int round = 0;; ++round) {
        for (const std::string command :
             {"tap Settings", "step 0.7", round % 2 ? "tap ShowTouches" : "tap ReverseTwist", "step 0.4",
              "key Escape down", "key Escape up", "map High Bar", "touch 1 0.9 0.8", "step 1", "lift 1", "tap Home",
              "step 0.5"}) {
            game.Ask(command);
        }
    }
}

std::vector<fs::path> CorruptFilesIn(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".corrupt") found.push_back(entry.path());
    }
    return found;
}

/// The game is killed, without warning, at moments that a seed chooses while it writes its files. Every start after
/// that finds every file whole, old or new: nothing is set aside as unreadable.
TEST(KilledGameTest, AGameKilledAtAnyMomentStartsAgainWithWholeFiles) {
    TemporaryFolder data;
    std::mt19937 random(7);
    for (int kill = 0; kill < 8; ++kill) {
        GameProcess game(data.Path());
        std::jthread killer([&, delay = std::uniform_int_distribution(300, 2500)(random)] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            ::kill(game.Id(), SIGKILL);
        });
        EXPECT_THROW(PlayAndChangeThings(game), std::exception);
        killer.join();
        game.Kill();
    }
    GameProcess game(data.Path());
    EXPECT_EQ(game.State()["scene"], "menu");
    game.Do("map High Bar");
    EXPECT_EQ(game.State()["scene"], "game");
    EXPECT_THAT(CorruptFilesIn(data.Path()), testing::IsEmpty());
}

}  // namespace
