/*
 * Checks that a recorded run is shown again as it happened, that the player can steer and leave
 * the replay, and that exporting it leaves either a proper video or no file. The replay tests note
 * poses and the frame number during play, run the replay to that frame and compare. VideoTest
 * starts with a replay already showing; Record begins the export, FinishExport waits for its end,
 * and ExpectFailure joins the two for a broken encoder. The exports need ffmpeg and ffprobe on the
 * PATH, which some tests replace for a while. The last test runs the game as a separate process,
 * so that it can be killed.
 */
#include <gmock/gmock.h>

#include "core/Files.h"
#include "core/Process.h"
#include "core/ScopeExit.h"
#include "engine/render/ParticleSystem.h"
#include "gymnast/Hands.h"
#include "gymnast/replay/ReplayManager.h"
#include "platform/UnfinishedVideoFile.h"
#include "scene/Spawner.h"
#include "scene/hud/TouchVisualizerManager.h"
#include "scene/replay/ReplayVideoRecorder.h"
#include "support/GameProcess.h"
#include "support/LocalGame.h"
#include "support/LogCapture.h"
#include "support/PerformedGame.h"
#include "support/TestFiles.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Asks for the singleton on every call, so no old spawner is kept when a map is opened.
Spawner& Scene() {
    return *Spawner::singleton;
}

TEST(ReplayTest, TheRunIsShownAgainWithItsBarAndItsFingersAndLeavingRestarts) {
    LocalGame game;
    game.Do("map High Bar");
    game.Do("touch 1 0.9 0.8");
    const Rigidbody& barBody = *Scene().Bars()[0]->Get<Rigidbody>();
    ASSERT_TRUE(game.StepUntil([&] { return barBody.Position().y < 3.75; })) << "The bar bends";
    // The frame count at this moment is the number by which the pose noted below is found again in
    // the replay.
    const auto nextFrame = static_cast<float>(Scene().Replay()->FrameCount());
    const Vector3 torso = Scene().Gymnast()->body.torso.Position();
    const Vector3 bar = barBody.Position();
    game.Do("step 0.1");
    game.Do("lift 1");
    game.Do("step 0.5");

    game.Tap("Replay");
    EXPECT_FALSE(game.Shows("Restart"));
    // The replay position is a fraction, so half a frame of room is left: for a count of 40 the
    // wait ends just after 39.5.
    ASSERT_TRUE(game.StepUntil([&] { return Scene().Replay()->CurrentReplay() > nextFrame - 0.5; }));
    EXPECT_LT(glm::distance(Scene().Gymnast()->Torso().Position(), torso), 0.01);
    EXPECT_LT(glm::distance(Scene().Bars()[0]->Position(), bar), 0.01);
    EXPECT_NEAR(TouchVisualizerManager::singleton->CurrentTouches()[0].normalizedY, 0.8, 1e-4);

    game.Tap("Replay");
    EXPECT_EQ(game.State()["replay"], false);
    EXPECT_EQ(game.State()["grab"], 2);
    // During play the bar has to be moved by physics again, and not be placed by the replay.
    EXPECT_FALSE(barBody.IsKinematic());
}

TEST(ReplayTest, TheSliderRunsTimeBackwardsAndSpringsBack) {
    LocalGame game;
    game.Do("map Rings");
    game.Do("step 4");
    game.Tap("Replay");
    game.Do("touch 1 0.95 0.5");
    // The finger has to be seen at its starting place before it slides, or there would be no
    // movement to measure.
    game.Do("step 0.02");
    game.Do("touch 1 0.95 0.9");
    game.Do("step 0.04");
    const float before = Scene().Replay()->CurrentReplay();
    game.Do("step 0.1");
    EXPECT_TRUE(game.Shows("-2.0"));
    // At a speed of -2.0 the 0.1 s are five steps of two frames backwards, which makes 10.
    EXPECT_NEAR(Scene().Replay()->CurrentReplay(), before - 10, 0.01);

    game.Do("lift 1");
    game.Do("step 2");
    EXPECT_TRUE(game.Shows("1.0"));
}

TEST(ReplayTest, ARegrabSparksAgainWhereItHappenedAndTheRingsSwingAsTheyDid) {
    PerformedGame player;
    player.Open("High Bar");
    player.SwingTo(0);
    player.Shape(0.35f);
    player.SwingTo(88);
    player.TapRelease();
    player.Shape(0.3f, 1);
    player.Step(0.5f);
    player.Shape(0.3f);
    ASSERT_TRUE(player.StepUntil([] { return Performer::Gymnast().IsGrabbed(); }, 1.5f));
    ASSERT_EQ(player.game.State()["regrabs"], 1);
    const float catchFrame = Scene().Replay()->CurrentReplay();
    const Vector3 bar = Scene().Bars()[0]->Position();
    player.LiftAll();
    player.Step(3);
    const ParticleSystem& sparks = *Scene().Object().Find("regrab")->Get<ParticleSystem>();
    // The sparks of the real catch must have died out, so that those seen later can only come from
    // the replay.
    ASSERT_EQ(sparks.ParticleCount(), 0);

    player.game.Tap("Replay");
    ASSERT_TRUE(player.StepUntil([&] { return sparks.ParticleCount() > 0; }, 10));
    EXPECT_NEAR(Scene().Replay()->CurrentReplay(), catchFrame, 1.5f);
    EXPECT_LT(glm::distance(sparks.Object().Position(), bar), 0.3f);

    player.Open("Rings");
    player.Shape(0.6f);
    player.Step(1.5f);
    // On this map the first entry of FootBalls is a ring.
    const Rigidbody& ring = *Scene().FootBalls()[0];
    const auto swungFrame = static_cast<float>(Scene().Replay()->FrameCount());
    const Vector3 swung = ring.Position();
    player.LiftAll();
    player.Step(1);
    // If the rings hung still, the comparison in the replay would pass at any frame.
    ASSERT_GT(glm::distance(ring.Position(), swung), 0.05f) << "The rings move on";
    player.game.Tap("Replay");
    ASSERT_TRUE(player.StepUntil([&] { return Scene().Replay()->CurrentReplay() > swungFrame - 0.5f; }));
    // The object is asked here and not the body, because the shown position is what counts in a
    // replay.
    EXPECT_LT(glm::distance(ring.Object().Position(), swung), 0.01f);
}

class VideoTest : public testing::Test {
protected:
    VideoTest() {
        game.Do("map High Bar");
        game.Do("step 0.5");
        game.Do("tap Replay");
        game.Do("step 0.1");
    }

    static bool IsExporting() { return World::Current().FindFirst<ReplayVideoRecorder>()->IsBusy(); }

    /// Presses the button and waits until the screen is clear and the recorder has been asked.
    void Record() {
        game.Do("tap Record");
        game.Do("step 0.1");
        // The export is taken to start at this frame, and the expected length of the video is
        // worked out from it.
        firstFrame = Scene().Replay()->CurrentReplay();
        game.Do("step 1.76");
    }

    void FinishExport() {
        ASSERT_TRUE(game.WaitUntil([] { return !IsExporting(); }));
        game.Do("step 0.1");
        EXPECT_TRUE(game.Shows("Home")) << "The screen is back";
    }

    // A missing folder gives an empty list instead of an exception. Every file is listed,
    // unfinished ones too, so an empty list also means that no partial video is left.
    std::vector<fs::path> Videos() const {
        std::error_code noFolder;
        return {fs::directory_iterator(game.DataPath() / "Videos", noFolder), {}};
    }

    void ExpectFailure() {
        Record();
        FinishExport();
        EXPECT_THAT(log.lines, Contains(HasSubstr("Replay video export failed: ")));
        EXPECT_TRUE(game.Shows("The video could not be saved."));
        EXPECT_THAT(Videos(), IsEmpty());
    }

    // The size is odd on purpose of the check below, which expects the video to be 640 by 360. The
    // window is declared before the game, so it exists first and goes last.
    Window window{{.size = {641, 361}, .windowless = true}};
    LocalGame game;
    LogCapture log;
    float firstFrame = 0;
};

TEST_F(VideoTest, TheFileRunsAtTheReplaysSpeedHoweverSlowTheFramesAre) {
    const int frames = Scene().Replay()->FrameCount();
    Record();
    const nlohmann::json widgets = game.Do("widgets")["widgets"];
    for (const auto& widget : widgets) EXPECT_EQ(widget["name"], "Stop Corner Hit Area") << "Nothing else shows";
    // Each frame takes 0.2 s, as long as ten steps, yet the video must still come out at 50
    // pictures a second.
    for (int frame = 0; frame < 20; ++frame) game->RunFrame(0.2, Game::Drawing::Wanted);
    FinishExport();

    ASSERT_EQ(Videos().size(), 1u);
    Process probe({"ffprobe", "-v", "error", "-count_frames", "-show_entries",
                   "stream=codec_name,width,height,r_frame_rate,nb_read_frames", "-of", "csv=p=0", Videos()[0]},
                  {.pipeOutput = true});
    // If nothing is read within a minute the text is empty, and the next check stops the test
    // before a number is cut out of it.
    const std::string facts = probe.ReadLine(1min).value_or("");
    ASSERT_THAT(facts, testing::StartsWith("h264,640,360,50/1,"));
    // The video holds the rest of the first loop and one whole loop more. With 25 recorded frames
    // and a start at frame 10, that is 15 + 25 = 40, the same as 2 * 25 - 10.
    EXPECT_NEAR(std::stoi(facts.substr(facts.rfind(',') + 1)), 2 * frames - firstFrame, 2) << "To the second loop";
}

TEST_F(VideoTest, ATapInTheCornerEndsItEarly) {
    Record();
    for (const char* command : {"touch 1 0.005 0.005", "lift 1", "step 0.06"}) game.Do("{}", command);
    // The recording stops at once, while the export may stay busy until the file is finished.
    EXPECT_FALSE(World::Current().FindFirst<ReplayVideoRecorder>()->IsRecording());
    FinishExport();
    // Ending early keeps the video, unlike a failure.
    EXPECT_EQ(Videos().size(), 1u);
}

TEST_F(VideoTest, AMissingOrDyingEncoderLeavesNoFile) {
    const TemporaryFolder programs;
    // Copied into a string, because setenv may invalidate the pointer that getenv returned.
    const std::string path = std::getenv("PATH");
    const ScopeExit restore([&] { setenv("PATH", path.c_str(), 1); });
    // The folder is still empty, so no encoder can be found at all.
    setenv("PATH", programs.Path().c_str(), 1);
    ExpectFailure();

    Files::Write(programs / "ffmpeg",
                 "#!/bin/sh\nfor last; do :; done\n/bin/head -c 3000000 > \"${last#file:}\"\nkill -9 $$\n");
    fs::permissions(programs / "ffmpeg", fs::perms::owner_all);
    // Otherwise the message of the first failure would satisfy the check for the second.
    log.lines.clear();
    ExpectFailure();
}

TEST_F(VideoTest, AFullDiskLeavesNoFile) {
    // The real ffmpeg, whose writes fail from the first kilobytes on, as they would without room.
    const TemporaryFolder programs;
    const std::string path = std::getenv("PATH");
    const ScopeExit restore([&] { setenv("PATH", path.c_str(), 1); });
    // Ignoring XFSZ makes a write beyond the limit fail with an error instead of ending the
    // process by a signal. The script drops the first folder from the PATH, since it would
    // otherwise find itself again and not the real ffmpeg.
    Files::Write(programs / "ffmpeg",
                 "#!/bin/sh\ntrap '' XFSZ\nulimit -f 4\nPATH=${PATH#*:} exec ffmpeg \"$@\" 2>/dev/null\n");
    fs::permissions(programs / "ffmpeg", fs::perms::owner_all);
    setenv("PATH", (programs.Path().string() + ":" + path).c_str(), 1);
    ExpectFailure();
}

/// The unfinished videos in the folder, by name.
std::set<std::string> UnfinishedVideos(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code noFolder;
    // Without the folder the loop has nothing to go through, and the set stays empty.
    for (const auto& file : fs::directory_iterator(folder, noFolder)) {
        if (file.path().string().ends_with(".mp4.part")) names.insert(file.path().filename().string());
    }
    return names;
}

/// Each game is killed while it exports, as when a player swipes it away. The game leaves the unfinished video of
/// another copy of it that is exporting, and files that are not its own.
TEST(VideoExportTest, TheUnfinishedVideosOfKilledExportsAreGoneOnceTheGameStartsAgain) {
    const TemporaryFolder data;
    const fs::path videos = data / "Videos";
    fs::create_directories(videos);
    Files::Write(videos / "Holiday.mp4.part", "another program's");
    for (int kill = 0; kill < 3; ++kill) {
        GameProcess game(data.Path());
        for (const char* command : {"map High Bar", "step 0.5", "tap Replay", "step 0.1", "tap Record", "step 2"})
            game.Do("{}", command);
        EXPECT_TRUE(game.WaitUntil([&] {
            std::error_code none;
            return std::ranges::any_of(UnfinishedVideos(videos), [&](const std::string& name) {
                return name.starts_with("Velmora ") && fs::file_size(videos / name, none) > 0;
            });
        })) << "The export is under way";
        // The process gets no chance to tidy up, so its unfinished file stays in the folder.
        game.Kill();
    }
    // Without a leftover at this point, the last check would not show that anything was removed.
    ASSERT_THAT(UnfinishedVideos(videos), Contains(testing::StartsWith("Velmora ")));

    // This test plays the other copy that is exporting. The object has to live until the end, as
    // it holds the file that the new game must leave alone.
    const UnfinishedVideoFile exporting(videos / "Velmora 2026-12-30 17.00.00.mp4");
    GameProcess game(data.Path());
    // The removal happens some time after the start, so the folder is looked at until exactly
    // these two files are left.
    EXPECT_TRUE(game.WaitUntil([&] {
        return UnfinishedVideos(videos) ==
               std::set<std::string>{"Holiday.mp4.part", exporting.Path().filename().string()};
    }));
}

}  // namespace
