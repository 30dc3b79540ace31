/*
 * Checks that the first audio manager outlives a scene change, that splashes vary in pitch, and
 * that a name it cannot find is logged.
 */
#include "gymnast/AudioManager.h"

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "support/LogCapture.h"

namespace {

class AudioManagerTest : public testing::Test {
protected:
    // Declared before audio, because members are constructed in this order and the engine has to
    // exist when the scene object is created.
    Engine engine;
    AudioManager& audio = SceneObject::Create("Audio").Add<AudioManager>();
};

TEST_F(AudioManagerTest, TheFirstManagerKeepsPlayingThroughASceneThatBringsAnother) {
    World::Current().RegisterScene(SceneId::Game, [] { SceneObject::Create("Audio").Add<AudioManager>(); });
    World::Current().LoadSceneNow(SceneId::Game);
    EXPECT_EQ(AudioManager::singleton, &audio);
    EXPECT_EQ(World::Current().SceneRoot().ChildCount(), 0);
    EXPECT_TRUE(audio.Find("Music")->source->IsPlaying());
}

TEST_F(AudioManagerTest, OnlySplashesVaryAndUnknownNamesAreReported) {
    const Sound& splash = *audio.Find("WaterSplash");
    std::set<float> pitches;
    for (int i = 0; i < 20; ++i) {
        audio.Play("WaterSplash");
        pitches.insert(splash.source->Pitch());
    }
    // Twenty plays must give twenty different pitches, from half the sound's own pitch up to the
    // full one.
    EXPECT_EQ(pitches.size(), 20u);
    EXPECT_GE(*pitches.begin(), splash.pitch / 2);
    EXPECT_LE(*pitches.rbegin(), splash.pitch);

    const LogCapture log;
    // Case matters in names: "Stick" is found, "stick" is the one reported.
    for (const char* name : {"Regrab", "Stick", "TrampoBounce", "Present", "Reward", "stick"}) audio.Play(name);
    EXPECT_EQ(audio.Find("Stick")->source->Volume(), audio.Find("Stick")->volume);
    EXPECT_THAT(log.lines, testing::ElementsAre("Sound not found : stick"));
}

}  // namespace
