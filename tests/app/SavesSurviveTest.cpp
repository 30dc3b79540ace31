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

/// Makes the folder read-only underneath whoever uses it, for as long as it lives, even for the administrator.
class ReadOnlyMount {
public:
    explicit ReadOnlyMount(fs::path folder) : folder(std::move(folder)) {
        mounted = Run({"mount", "--bind", this->folder, this->folder});
        if (mounted && !Run({"mount", "-o", "remount,bind,ro", this->folder})) Release();
    }
    ~ReadOnlyMount() { Release(); }

    void Release() {
        if (mounted) Run({"umount", folder});
        mounted = false;
    }

    bool mounted = false;

private:
    static bool Run(const std::vector<std::string>& command) { return Process(command).Wait(1min) == 0; }

    fs::path folder;
};

/// The folder turns read-only in mid-play: the player is told and plays on, nothing that was there is spoilt, and the
/// change that could not be written is written once the folder can take it.
TEST(ReadOnlyDataTest, ADataFolderThatTurnsReadOnlyLosesNothing) {
    TemporaryFolder data;
    {
        GameProcess game(data.Path());
        game.Do("tap Settings");
        game.Do("step 0.7");
        game.Do("tap ReverseTwist");
        game.Do("step 1");
    }
    const auto reverseTwist = [&] { return Files::Read(data / "LocalData/settingsData.vlm").value_or(""); };
    ASSERT_THAT(reverseTwist(), testing::HasSubstr(R"("reverseTwist":true)"));
    {
        GameProcess game(data.Path());
        game.Do("step 0.1");
        ReadOnlyMount readOnly(data.Path());
        if (!readOnly.mounted) GTEST_SKIP() << "This machine allows no read-only mount";
        game.Do("tap Settings");
        game.Do("step 0.7");
        game.Do("tap ReverseTwist");
        game.Do("step 1");
        EXPECT_TRUE(game.Shows("Your data could not be read or saved on this device."));
        game.Do("map High Bar");
        game.Do("step 2");
        EXPECT_EQ(game.State()["scene"], "game");
        readOnly.Release();
        game.Do("tap Home");
        game.Do("step 1");
    }
    EXPECT_THAT(CorruptFilesIn(data.Path()), testing::IsEmpty());
    EXPECT_THAT(reverseTwist(), testing::HasSubstr(R"("reverseTwist":false)")) << "The failed write is made at quit";
    GameProcess game(data.Path());
    EXPECT_EQ(game.State()["scene"], "menu");
}

}  // namespace
