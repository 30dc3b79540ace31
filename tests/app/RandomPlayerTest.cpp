#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "core/Files.h"
#include "support/GameProcess.h"
#include "support/LocalGame.h"
#include "support/TestServer.h"

namespace fs = std::filesystem;

namespace {

/// Keys that do something somewhere, and some that do nothing.
constexpr const char* Keys[] = {"Escape", "Space", "R",    "Q",     "W",      "E",         "A",   "S",  "D",
                                "Up",     "Down",  "Left", "Right", "Return", "Backspace", "Tab", "F1", "Delete"};

/// A player who presses whatever the screen shows, anywhere, with any finger, key or wheel, in an order that a seed
/// decides, against a real server. Links go to a stand-in browser.
class RandomPlayer {
public:
    RandomPlayer(Driven& game, unsigned seed) : game(game), random(seed) {}

    void Act() {
        const int choice = Between(0, 99);
        if (choice < 45) return TapSomeControl();
        if (choice < 60) return Touch();
        if (choice < 72) return Press();
        if (choice < 80) return Mouse();
        if (choice < 84) return Do(fmt::format("wheel {}", Between(-5, 5)));
        if (choice < 88) return Do(fmt::format("type {}", Between(0, 1) ? "Hello gym" : "مرحبا 你好 🤸"));
        Do(fmt::format("step {}", Between(1, 50) * 0.02));
    }

    std::set<std::string> controlsSeen;

private:
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
    float Fraction() { return std::uniform_real_distribution(0.0f, 1.0f)(random); }

    /// The driver may refuse a command, such as lifting a finger that is not down; so may a player try.
    void Do(const std::string& command) { game.Ask(command); }

    /// A finger on a visible control, as a player's thumb would land on it.
    void TapSomeControl() {
        std::vector<std::array<float, 4>> controls;
        const nlohmann::json widgets = game.Ask("widgets")["widgets"];
        for (const auto& widget : widgets) {
            if (widget["control"] != true) continue;
            controls.push_back(widget["rect"]);
            controlsSeen.insert(widget["name"].get<std::string>());
        }
        if (controls.empty()) return Touch();
        const auto [x, y, width, height] = controls[Between(0, static_cast<int>(controls.size()) - 1)];
        Do(fmt::format("touch 9 {} {}", x + width / 2, y + height / 2));
        Do("step 0.04");
        Do("lift 9");
        Do(fmt::format("step {}", Between(1, 40) * 0.02));
    }

    void Touch() {
        const int finger = Between(1, 3);
        if (Between(0, 2) == 0) return Do(fmt::format("lift {}", finger));
        Do(fmt::format("touch {} {} {}", finger, Fraction(), Fraction()));
        Do(fmt::format("step {}", Between(1, 20) * 0.02));
    }

    void Press() {
        const char* key = Keys[Between(0, std::size(Keys) - 1)];
        Do(fmt::format("key {} down", key));
        Do(fmt::format("step {}", Between(1, 20) * 0.02));
        Do(fmt::format("key {} up", key));
    }

    void Mouse() {
        const char* button[] = {"", " down", " up"};
        Do(fmt::format("mouse {} {}{}", Fraction(), Fraction(), button[Between(0, 2)]));
    }

    Driven& game;
    std::mt19937 random;
};

class RandomPlayerTest : public testing::TestWithParam<unsigned> {
protected:
    void SetUp() override {
        // The settings' links and the shop's offers would open the player's browser.
        Files::Write(folder / "bin/xdg-open", "#!/bin/sh\nexit 0\n");
        fs::permissions(folder / "bin/xdg-open", fs::perms::owner_all);
        setenv("PATH", (folder.Path().string() + "/bin:" + std::getenv("PATH")).c_str(), 1);
    }

    TemporaryFolder folder;
    TestServer server;
};

/// Sanitizers catch what goes wrong inside; here the game must go on answering, with a body that stays finite.
TEST_P(RandomPlayerTest, NothingAPlayerPressesBreaksTheGame) {
    LocalGame game(server.OptionsForGame());
    RandomPlayer player(game, GetParam());
    for (int action = 1; action <= 1500; ++action) {
        player.Act();
        if (action % 25) continue;
        const nlohmann::json state = game.State();
        for (const auto& body : state.value("bodies", nlohmann::json::array())) {
            for (float coordinate : body["position"]) ASSERT_TRUE(std::isfinite(coordinate)) << state.dump();
        }
    }
    EXPECT_GT(player.controlsSeen.size(), 30u) << "The player should have got far beyond the start screen";
    game.Relaunch();
    EXPECT_EQ(game.State()["scene"], "menu");
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayerTest, testing::Values(1u, 2u, 3u, 4u));

}  // namespace
