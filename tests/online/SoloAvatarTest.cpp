/*
 * Checks the avatar that stands in for the player when a map is played alone. It has to wear the
 * saved look and copy the gymnast's bones, also after a restart brings a new gymnast. Play loads
 * the map and finds the avatar, so anything saved beforehand has to be set before it is called.
 */
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "gymnast/Hands.h"
#include "online/Player.h"
#include "scene/Spawner.h"
#include "support/LocalGame.h"

namespace {

class SoloAvatarTest : public testing::Test {
protected:
    void Play() {
        game.Do("map High Bar");
        game.Do("step 1");
        avatar = World::Current().FindFirst<Player>();
    }

    SceneObject& Part(CharacterCategory category) const { return *avatar->CosmeticInstances().at(category); }

    void ExpectTheGymnastsPose() const {
        const Bones& gymnast = Spawner::singleton->Gymnast()->characterTransforms;
        for (int i = 0; i < BoneCount; ++i) {
            // The tolerances leave room for rounding only; an avatar one frame behind a moving
            // gymnast would soon exceed them.
            EXPECT_LT(glm::distance(avatar->CharacterTransforms()[i]->Position(), gymnast[i]->Position()), 0.001f) << i;
            EXPECT_LT(Math::Angle(avatar->CharacterTransforms()[i]->Rotation(), gymnast[i]->Rotation()), 0.1f) << i;
        }
    }

    LocalGame game;
    Ref<Player> avatar;
};

TEST_F(SoloAvatarTest, WearsTheSavedLookAndKeepsUpWithEachNewGymnast) {
    game->Stores().characterSelection.SetData(CharacterSelection{Gender::FEMALE});
    // The preview differs from the saved look on purpose: the leotard below shows that the avatar
    // goes by the saved one.
    game->Stores().characterSelection.SelectPreviewGender(Gender::MALE);
    Play();
    EXPECT_EQ(Part(CharacterCategory::BODY).name, "femaleLeotard");
    ExpectTheGymnastsPose();

    Spawner::singleton->Restart();
    game.Do("step 0.5");
    ExpectTheGymnastsPose();
}

TEST_F(SoloAvatarTest, LosesItsHeadInFirstPersonAndIsUnseenWithoutAGymnast) {
    Play();
    Spawner::singleton->cameraFollow.ChangeCameraSettings({}, 0, 1, CameraView::FirstPerson, 0);
    EXPECT_FALSE(Part(CharacterCategory::HEAD).IsActive());
    EXPECT_TRUE(Part(CharacterCategory::BODY).Get<Renderer>()->IsActiveAndEnabled());

    Spawner::singleton->Gymnast()->Object().Parent()->Destroy();
    // The avatar notices the missing gymnast only when a frame runs.
    game.Do("step 0.02");
    EXPECT_FALSE(Part(CharacterCategory::BODY).Get<Renderer>()->IsActiveAndEnabled());
}

}  // namespace
