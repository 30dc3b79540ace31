#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "core/Files.h"
#include "core/Process.h"
#include "support/LocalGame.h"

using namespace std::chrono_literals;

namespace {

/// The game as a player starts it, on an X server of the test's own.
class RealWindowTest : public testing::Test {
protected:
    void SetUp() override { setenv("DISPLAY", (":" + screen.ReadLine(1min).value()).c_str(), 1); }

    /// In the window's pixels, from its top left.
    static PixelSize MiddleOf(const std::string& name) {
        LocalGame twin;
        twin.Do("step 2");
        const nlohmann::json widgets = twin.Do("widgets")["widgets"];
        const auto found = std::ranges::find_if(widgets, [&](auto& widget) { return widget["name"] == name; });
        const std::array<float, 4> rect = found->at("rect");
        return Vector2(rect[0] + rect[2] / 2, 1 - rect[1] - rect[3] / 2) * Vector2(WindowOptions().size);
    }

    static void Click(PixelSize at) {
        Process({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Velmora$", "mousemove", "--window", "%1",
                 std::to_string(at.x), std::to_string(at.y), "click", "1"})
            .Wait(1min);
    }

    TemporaryFolder data;
    Process screen{{"Xvfb", "-displayfd", "1", "-screen", "0", "1400x800x24", "-noreset"}, {.pipeOutput = true}};
};

TEST_F(RealWindowTest, TakesAClickAndQuitsWhenItIsToldToEnd) {
    const PixelSize tutorial = MiddleOf("Tutorial");
    Process game({Files::ProgramFolder() / "velmora", "--offline", "--data", data.Path()});
    const auto hasBegunTheLessons = [&] {
        return Files::Read(data / "preferences.json").value_or("").find("TutorialPlayed") != std::string::npos;
    };
    for (int tries = 0; tries < 120 && !hasBegunTheLessons() && !game.Wait(); ++tries) {
        Click(tutorial);
        std::this_thread::sleep_for(500ms);
    }
    EXPECT_TRUE(hasBegunTheLessons());
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(1min), 0);
    screen.Signal(SIGTERM);
    screen.Wait(10s);
}

}  // namespace
