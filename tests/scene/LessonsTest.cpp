#include <gmock/gmock.h>

#include "app/drive/LessonScript.h"
#include "engine/objects/Time.h"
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

    LessonScript::Outcome Try(const std::optional<LessonScript::Mistiming>& mistiming = {}) {
        script.OpenChallenge(*this);
        return script.Play(*this, mistiming);
    }

    /// From the earliest to the latest step at which the cue may be taken, counted no further than `enough`.
    int Slack(size_t cue, int usualSteps, int enough) {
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

INSTANTIATE_TEST_SUITE_P(Course, LessonTest, testing::Range(1, TotalCount + 1),
                         [](const auto& info) { return TypeName(static_cast<TutorialVariant>(info.param)); });

TEST(CourseTest, ItRunsFromTheFirstLessonBackToTheMenuByTouchAndByMouseAndKeys) {
    for (const auto device : {Performer::Device::TouchScreen, Performer::Device::MouseAndKeys}) {
        PerformedGame player(device);
        player.game.Do("lesson 1");
        for (auto lesson = TutorialVariant::Restart; lesson != TutorialVariant::None; lesson = Next(lesson)) {
            ASSERT_EQ(player.game->Stores().session.IsTutorialMode(), lesson);
            player.TapScene();
            ASSERT_TRUE(LessonScript(lesson).Play(player).isPassed)
                << TypeName(lesson) << (device == Performer::Device::TouchScreen ? " by touch" : " by mouse and keys");
            player.LiftAll();
            player.game.Do("step 1.2");  // The button flies to its place.
            player.game.Tap("Next");
        }
        EXPECT_EQ(player.game.State()["scene"], "menu");
    }
}

}  // namespace
