/*
 * Runs the built program in a real window on a virtual X screen and drives it with xdotool, as a
 * player's mouse and keyboard would. The running game cannot be asked where its controls are, so
 * MiddleOf() brings a twin inside the test to the same screen and reads the position there.
 * Results are judged from outside: by the preferences file, the exit code and the saved video.
 * Waiting is done in real time, by fixed pauses or by polling with a limit.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <thread>

#include "core/Files.h"
#include "core/Process.h"
#include "support/LocalGame.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

/// The game as a player starts it, on an X server of the test's own.
class RealWindowTest : public testing::Test {
protected:
    // Xvfb picks a free display and writes its number to the piped output once it accepts
    // connections, so reading the line also waits for the server.
    void SetUp() override { setenv("DISPLAY", (":" + screen.ReadLine(1min).value()).c_str(), 1); }

    /// In the window's pixels, from its top left, once the commands have brought a twin of the game to that screen.
    static PixelSize MiddleOf(const std::string& name, std::initializer_list<const char*> commands = {}) {
        LocalGame twin;
        twin.Do("step 2");
        for (const char* command : commands) twin.Do("{}", command);
        const nlohmann::json widgets = twin.Do("widgets")["widgets"];
        const auto found = std::ranges::find_if(widgets, [&](auto& widget) { return widget["name"] == name; });
        const std::array<float, 4> rect = found->at("rect");
        // Widget rectangles are fractions measured from the bottom left, while window pixels count
        // down from the top. A rectangle of 0.4, 0.2, 0.2, 0.1 has its middle at 0.5 across and 1
        // - 0.2 - 0.05 = 0.75 down, which is then scaled by the window's size.
        return Vector2(rect[0] + rect[2] / 2, 1 - rect[1] - rect[3] / 2) * Vector2(WindowOptions().size);
    }

    static void Click(PixelSize at) { Pointer(at, {"click", "1"}); }

    static void Pointer(PixelSize at, std::vector<std::string> then = {}) {
        // `--sync` waits until the window exists, and `%1` stands for the first window found. What
        // `then` holds is chained to the same call, so a click follows the move directly.
        std::vector<std::string> command = {"xdotool",
                                            "search",
                                            "--sync",
                                            "--onlyvisible",
                                            "--name",
                                            "^Velmora$",
                                            "mousemove",
                                            "--window",
                                            "%1",
                                            std::to_string(at.x),
                                            std::to_string(at.y)};
        command.insert(command.end(), then.begin(), then.end());
        Process(command).Wait(1min);
    }

    static void Key(const char* name) { Process({"xdotool", "key", "--delay", "150", name}).Wait(1min); }

    TemporaryFolder data;
    Process screen{{"Xvfb", "-displayfd", "1", "-screen", "0", "1400x800x24", "-noreset"}, {.pipeOutput = true}};
};

TEST_F(RealWindowTest, TakesAClickAndQuitsWhenItIsToldToEnd) {
    const PixelSize tutorial = MiddleOf("Tutorial");
    Process game({Files::ProgramFolder() / "velmora", "--offline", "--data", data.Path()});
    const auto hasBegunTheLessons = [&] {
        return Files::Read(data / "preferences.json").value_or("").find("TutorialPlayed") != std::string::npos;
    };
    // Clicks are repeated because early ones may come before the menu is ready. The loop gives up
    // after 120 tries, at least a minute, or as soon as the game has ended.
    for (int tries = 0; tries < 120 && !hasBegunTheLessons() && !game.Wait(); ++tries) {
        Click(tutorial);
        std::this_thread::sleep_for(500ms);
    }
    EXPECT_TRUE(hasBegunTheLessons());
    game.Signal(SIGTERM);
    // Exit code 0 means that the game handled the signal and closed in order, instead of being
    // ended by it.
    EXPECT_EQ(game.Wait(1min), 0);
    screen.Signal(SIGTERM);
    screen.Wait(10s);
}

/// A player's first swing, by mouse and keyboard alone: a map from the browser, a pumped swing, a release, and its
/// replay saved as a video. The video is the game's own record of what happened in the window.
TEST_F(RealWindowTest, PlaysASwingAndSavesItsReplayAsAVideo) {
    // All positions are worked out before the game starts, so the twins take no time from its
    // pauses.
    const PixelSize solo = MiddleOf("Solo");
    const PixelSize highBar = MiddleOf("High Bar", {"tap Solo", "step 1"});
    const PixelSize replay = MiddleOf("Replay", {"map High Bar", "step 1"});
    const PixelSize record = MiddleOf("Record", {"map High Bar", "step 1", "tap Replay", "step 1"});
    Process game({Files::ProgramFolder() / "velmora", "--offline", "--data", data.Path()});
    std::this_thread::sleep_for(2s);
    Click(solo);
    std::this_thread::sleep_for(1s);
    Click(highBar);
    std::this_thread::sleep_for(2s);
    for (int pump = 0; pump < 12; ++pump) {
        // The pointer alternates between low (640) and high (80) every 400 ms, about five seconds
        // of pumping in all.
        Pointer(PixelSize(1000, pump % 2 ? 80 : 640));
        std::this_thread::sleep_for(400ms);
    }
    Key("space");
    std::this_thread::sleep_for(2s);
    Click(replay);
    std::this_thread::sleep_for(1s);
    Click(record);

    const fs::path videos = data / "Videos";
    const auto videoIsWhole = [&] {
        // With an error code, a folder that does not exist yet yields no entries instead of
        // throwing.
        std::error_code none;
        for (const auto& video : fs::directory_iterator(videos, none)) {
            // ffprobe fails on an MP4 that is still being written, so exit code 0 marks a finished
            // one. Its complaints are discarded, as failures are expected while polling.
            if (video.path().extension() == ".mp4" &&
                Process({"ffprobe", "-v", "error", video.path()}, {.errorFile = "/dev/null"}).Wait(1min) == 0) {
                return true;
            }
        }
        return false;
    };
    for (int tries = 0; tries < 120 && !videoIsWhole(); ++tries) std::this_thread::sleep_for(1s);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(1min), 0);
    screen.Signal(SIGTERM);
    screen.Wait(10s);

    ASSERT_TRUE(videoIsWhole());
    const fs::path video = fs::directory_iterator(videos)->path();
    if (const char* pictures = std::getenv("VELMORA_PICTURES")) fs::copy_file(video, fs::path(pictures) / "swing.mp4");
    // Prints one line per decoded frame with the hash after the last comma; the header lines begin
    // with #.
    Process hashes({"ffmpeg", "-v", "error", "-i", video, "-f", "framemd5", "-"}, {.pipeOutput = true});
    std::set<std::string> distinct;
    int frames = 0;
    while (const auto line = hashes.ReadLine(1min)) {
        if (line->starts_with("#")) continue;
        ++frames;
        distinct.insert(line->substr(line->rfind(',') + 1));
    }
    EXPECT_GT(frames, 100) << "Seconds of the swing";
    // Equal pictures share a hash and count once. With 120 frames, more than 90 must differ, so a
    // frozen picture fails even if the video is long enough.
    EXPECT_GT(distinct.size(), frames * 3u / 4) << "The gymnast moves in nearly every frame";
}

}  // namespace
