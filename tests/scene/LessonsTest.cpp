/*
 * Plays the tutorial lessons from their scripts and checks the lesson rules, the way between
 * lessons and the whole course. LessonTest runs a real game: Try opens the challenge and plays the
 * script, with one cue mistimed when asked, and Slack repeats this to measure how much a cue
 * forgives. LessonRuleTest does without a script and feeds a single rule frame by frame with
 * chosen angles and states. The last two tests press buttons as a player would, and tap the scene
 * to get from the demonstration to the challenge. A step or frame stands for 0.02 s.
 */
#include <gmock/gmock.h>

#include "app/drive/LessonScript.h"
#include "engine/objects/Time.h"
#include "gymnast/GymnastTest.h"
#include "gymnast/replay/ReplayManager.h"
#include "scene/Spawner.h"
#include "scene/tutorial/TutorialVariantExtensions.h"
#include "support/LogCapture.h"
#include "support/PerformedGame.h"

using namespace TutorialVariantExtensions;

namespace {

class LessonTest : public testing::TestWithParam<int>, public PerformedGame {
protected:
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    // The challenge is opened again before every play, so tries can follow one another in the same
    // game. Without a mistiming the script keeps its usual timing, which the outcome reports in
    // cueSteps.
    LessonScript::Outcome Try(const std::optional<LessonScript::Mistiming>& mistiming = {}) {
        script.OpenChallenge(*this);
        return script.Play(*this, mistiming);
    }

    /// From the earliest to the latest step at which the cue may be taken, counted no further than `enough`.
    int Slack(size_t cue, int usualSteps, int enough) {
        // The usual step itself is not counted, only the passing steps around it. With a usual
        // step of 30, if 31 and 32 pass and 33 fails, slack is 2, and 29, 28 and 27 then raise it
        // to 5. A failed try ends its direction, so a passing step beyond a gap adds nothing, and
        // steps below 0 are not tried.
        int slack = 0;
        for (const int way : {1, -1}) {
            for (int steps = usualSteps + way; slack < enough && steps >= 0; steps += way, ++slack) {
                if (!Try({{cue, steps}}).isPassed) break;
            }
        }
        return slack;
    }

    LogCapture log;
    const LessonScript script{static_cast<TutorialVariant>(GetParam())};
};

TEST_P(LessonTest, ItsScriptPassesItWithEveryCueOpenForATenthOfASecond) {
    const LessonScript::Outcome usual = Try();
    ASSERT_TRUE(usual.isPassed);
    constexpr int TenthOfASecond = 5;
    for (size_t cue = 0; cue < usual.cueSteps.size(); ++cue) {
        EXPECT_EQ(Slack(cue, usual.cueSteps[cue], TenthOfASecond), TenthOfASecond) << "cue " << cue;
    }
}

TEST_P(LessonTest, ItsDemonstrationShowsAThumbAndDoingNothingDoesNotPassIt) {
    game.Do("lesson {}", GetParam());
    ASSERT_TRUE(Spawner::singleton->IsReplayShown());
    EXPECT_TRUE(StepUntil([] { return Spawner::singleton->Replay()->CurrentReplayFrame().touch0.isActive; }));

    TapScene();
    ASSERT_FALSE(Spawner::singleton->IsReplayShown());
    EXPECT_TRUE(Gymnast().IsGrabbed() || Gymnast().IsPommel()) << "the tap that starts the challenge does not let go";
    game.Do("step 20");
    EXPECT_EQ(game.State()["lessonPassed"], false);
}

// Range leaves out its end, hence the + 1: the numbers run from 1 to TotalCount, and a plain cast
// turns each into its variant.
INSTANTIATE_TEST_SUITE_P(Course, LessonTest, testing::Range(1, TotalCount + 1),
                         [](const auto& info) { return TypeName(static_cast<TutorialVariant>(info.param)); });

/// A lesson's rule, fed by hand: the gymnast hangs in the air and only its torso and its state are set.
class LessonRuleTest : public GymnastTest {
protected:
    LessonRuleTest() { SpawnWeightless(); }

    /// One frame of the challenge.
    bool Frame(float swing, float twist = 0) {
        // No physics step runs between frames; the torso jumps straight to the given angle.
        hands->Torso().SetRotation(Math::Euler(0, twist, swing));
        return lesson->Validate(*hands);
    }

    /// Turns the torso by that much in steps of 10 degrees, and says whether the lesson was passed on the way.
    bool Turn(float& angle, float degrees, bool isTwist = false) {
        bool isPassed = false;
        // The angle belongs to the caller and keeps its value, so that turns join up. A turn of
        // -100 makes ten frames of -10 each. All of them are fed even after a pass, because |=
        // does not cut the call short.
        for (float done = 0; std::abs(done) < std::abs(degrees); done += std::copysign(10.0f, degrees)) {
            angle += std::copysign(10.0f, degrees);
            isPassed |= isTwist ? Frame(0, angle) : Frame(angle);
        }
        return isPassed;
    }

    void Open(TutorialVariant variant) { lesson = GetVariantImpl(variant); }

    // Empty until Open is called, so a test must open a lesson before its first Frame.
    std::unique_ptr<ITutorialVariant> lesson;
};

TEST_F(LessonRuleTest, GiantsCountOnlyForwardsAndTwistsOnlyWhenCaughtAfterEnough) {
    Open(TutorialVariant::Giant);
    float swing = 0;
    EXPECT_FALSE(Turn(swing, -1000));
    lesson->Reset();
    // The angle goes on from -1000 to -270, so the pass has to come from the turning and not from
    // the angle reached.
    EXPECT_TRUE(Turn(swing, 730));

    Open(TutorialVariant::Twist);
    State().grabState = GrabState::Bar;
    float twist = 0;
    // The rule has to see the gymnast on the bar first, so that the change to None is a release.
    EXPECT_FALSE(Frame(0, twist));
    State().grabState = GrabState::None;
    EXPECT_FALSE(Turn(twist, 60, true));
    State().grabState = GrabState::Bar;
    EXPECT_FALSE(Frame(0, twist)) << "60 degrees are too few, and the try is over";
    State().grabState = GrabState::None;
    // The twist goes from 60 to -40. That is 100 degrees from the second release but only 40 from
    // where the test began, so the catch passes only if the new try is measured from its own
    // release.
    EXPECT_FALSE(Turn(twist, -100, true));
    State().grabState = GrabState::Bar;
    EXPECT_TRUE(Frame(0, twist));
}

TEST_F(LessonRuleTest, AShapeCountsWhenHeldHalfASecondInOneGoAndThenLanded) {
    const auto hold = [this](float sliderValue, int frames) {
        State().sliderValue = sliderValue;
        for (int frame = 0; frame < frames; ++frame) EXPECT_FALSE(Frame(0));
    };
    Open(TutorialVariant::Tucked);
    hold(0.9f, 20);  // 0.4 s
    // One frame at 0.5 breaks the hold. The 20 and 15 frames would make 0.7 s if they were added
    // up, but neither stretch alone reaches half a second.
    hold(0.5f, 1);
    hold(0.9f, 15);
    State().isSticked = true;
    EXPECT_FALSE(Frame(0));

    lesson->Reset();
    State().isSticked = false;
    // 26 frames are 0.52 s, just past the half second. The lesson still may not pass here, as the
    // landing is missing.
    hold(0.9f, 26);
    hold(0.3f, 10);
    State().isSticked = true;
    EXPECT_TRUE(Frame(0)) << "the tuck may open before the landing";
}

TEST(TutorialFlowTest, OnlyTheFirstLessonMustBePassedAndPreviousGoesBackOrShowsTheMoveAgain) {
    PerformedGame player;
    // IsTutorialMode returns the current lesson, not a yes or no.
    const auto lesson = [&player] { return player.game->Stores().session.IsTutorialMode(); };
    const auto isWatching = [] { return Spawner::singleton->tutorial.IsWatchingReplay(); };
    player.game.Do("lesson 2");
    player.game.Tap("Previous");
    ASSERT_EQ(lesson(), TutorialVariant::Restart) << "a tap on a button is no try";
    EXPECT_TRUE(isWatching());
    EXPECT_FALSE(player.game.Shows("Previous"));

    player.TapScene();
    EXPECT_FALSE(isWatching());
    EXPECT_FALSE(player.game.Shows("Next"));
    player.game.Tap("Previous");
    EXPECT_TRUE(isWatching()) << "the move is shown again";
    EXPECT_EQ(lesson(), TutorialVariant::Restart);

    player.game.Do("lesson 2");
    player.TapScene();
    player.game.Tap("Next");
    EXPECT_EQ(lesson(), TutorialVariant::Release);
}

/// Presses the visible control with the mouse.
void Click(LocalGame& game, const std::string& name) {
    const nlohmann::json widgets = game.Do("widgets")["widgets"];
    for (const auto& widget : widgets) {
        if (widget["name"] != name && widget["text"] != name) continue;
        const auto& rect = widget["rect"];
        // The rect holds x, y, width and height, so 100, 40, 60, 20 is pressed in its middle at
        // 130, 50.
        const float x = rect[0].get<float>() + rect[2].get<float>() / 2;
        const float y = rect[1].get<float>() + rect[3].get<float>() / 2;
        for (const char* button : {"down", "up"}) {
            game.Do("mouse {} {} {}", x, y, button);
            game.Do("step 0.06");
        }
        return;
    }
    // FAIL leaves only this function. The caller runs on until one of its own checks stops it.
    FAIL() << "No " << name << " to click";
}

TEST(CourseTest, ItRunsFromTheFirstLessonBackToTheMenuByTouchAndByMouseAndKeys) {
    for (const auto device : {Performer::Device::TouchScreen, Performer::Device::MouseAndKeys}) {
        PerformedGame player(device);
        player.game.Do("lesson 1");
        for (auto lesson = TutorialVariant::Restart; lesson != TutorialVariant::None; lesson = Next(lesson)) {
            ASSERT_EQ(player.game->Stores().session.IsTutorialMode(), lesson);
            player.TapScene();
            ASSERT_TRUE(LessonScript(lesson).Play(player).isPassed)
                << TypeName(lesson) << (device == Performer::Device::TouchScreen ? " by touch" : " by mouse and keys");
            // Whatever the script still holds down is let go, so that it does not reach into the
            // next lesson.
            player.LiftAll();
            player.game.Do("step 1.2");  // The button flies to its place.
            device == Performer::Device::TouchScreen ? player.game.Tap("Next") : Click(player.game, "Next");
        }
        EXPECT_EQ(player.game.State()["scene"], "menu");
    }
}

}  // namespace
