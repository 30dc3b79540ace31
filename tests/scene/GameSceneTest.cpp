/*
 * Plays the game through commands and taps, then looks into the scene to see what came of them.
 * The fixture starts a local game, writes a map to a file and opens it, and at the end of each
 * test demands that no error was logged. The tests cover the building of maps, the choice of the
 * spawn, the panels that hold the controls, the camera and the HUD. Two tests stand outside the
 * fixture: one compares palette ids with a stored list, the other saves favorites with a window of
 * its own.
 */
#include <gmock/gmock.h>

#include "core/Files.h"
#include "core/image/ImageCodec.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/Camera.h"
#include "engine/render/model/Models.h"
#include "gymnast/Hands.h"
#include "scene/Spawner.h"
#include "scene/map/MapLayout.h"
#include "support/LocalGame.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Palette ids, the first value of a LevelTransform. Bars and environment objects have separate
// palettes.
constexpr int HighBar = 1;
constexpr int Ball = 0;
constexpr int SpawnPoint = MapLayout::SpawnPointIndex;

class GameSceneTest : public testing::Test {
protected:
    // Goes through a file, so each map is also written as JSON and read back.
    void Play(const LevelData& map) {
        Files::Write(game.DataPath() / "map.vlm", ToJson(map));
        game.Do("map {}", (game.DataPath() / "map.vlm").string());
    }

    // The helpers dereference what they find, so a map must be open before they are used.
    static Spawner& Scene() { return *Spawner::singleton; }
    static Vector3 Hand() { return Scene().Gymnast()->body.hand.Position(); }
    static SceneObject& Container(std::string_view name) { return *World::Current().SceneRoot().Find(name); }

    void TearDown() override { EXPECT_THAT(log.errors, IsEmpty()); }

    // Declared before the game, so it is already listening while the game starts.
    LogCapture log;
    LocalGame game;
};

TEST_F(GameSceneTest, EveryModelAndPaletteObjectCanBeBuilt) {
    // The model itself is not looked at: a failure shows as an exception or as an error in the
    // log.
    for (const std::string& name : Models::Names()) Models::Get(name);
    const MapEditorSO palettes = MapEditorSO::Load();
    for (const Palette* palette : {&palettes.barObjects, &palettes.groundObjects, &palettes.environmentObjects}) {
        for (const MapObject& entry : palette->objects) {
            EXPECT_TRUE(MapLayout::Place(entry, SceneObject::Create(""), {}).GetInChildren<Renderer>()) << entry.name;
        }
    }
    EXPECT_FALSE(palettes.environmentObjects.Find(83)) << "Old maps kept their settings in that id";
}

/// Saved and shared maps name their objects by these ids, so an id once given keeps its object.
TEST(PaletteTest, EveryIdThatWasGivenStillNamesItsObject) {
    const MapEditorSO palettes = MapEditorSO::Load();
    const nlohmann::json given = nlohmann::json::parse(Files::Read(TestData("palette-ids.json")).value());
    size_t objects = 0;
    for (const auto& [category, palette] : {std::pair{"bars", &palettes.barObjects},
                                            {"grounds", &palettes.groundObjects},
                                            {"environment", &palettes.environmentObjects}}) {
        // Checks in one direction: ids added to a palette later pass, while one that is removed or
        // given to another object fails.
        for (const auto& [id, name] : given.at(category).items()) {
            const MapObject* entry = palette->Find(std::stoi(id));
            EXPECT_TRUE(entry && entry->name == name.get<std::string>()) << category << " " << id << " was " << name;
        }
        objects += palette->objects.size();
    }
    // Keeps the test from passing on palettes that are nearly empty.
    EXPECT_GE(objects, 50u);
}

TEST_F(GameSceneTest, AMapOpensWithWhatIsSoundInIt) {
    // Of the bars, 9999 is no known id and 20000 lies too far out, so just the third is built. Of
    // the three spawn points two count: the middle one, child 1, is built but switched off, and
    // the last one, child 3, stays active.
    Play({.BarTransforms = {{9999}, {HighBar, 20000}, {HighBar, 4, 0, 0, 0, -90, 0}},
          .EnvironmentTransforms = {{SpawnPoint}, {SpawnPoint, 1}, {Ball, 9, 1}, {SpawnPoint, 2}}});

    const std::vector<LevelTransform> bars = MapLayout::Capture(Container("Bars"));
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].PosX, 4);
    // Angles come back from 0 to 360, so -90 is read as 270.
    EXPECT_NEAR(bars[0].RotY, 270, 1e-3);
    EXPECT_EQ(Scene().places.spawnPointsCount, 2);
    EXPECT_FALSE(Container("Environment").Child(1).IsActive());
    EXPECT_TRUE(Container("Environment").Child(3).IsActive());
}

TEST_F(GameSceneTest, TheGymnastStartsWhereTheMapSays) {
    const std::vector<LevelTransform> bars{{HighBar, 10}, {HighBar, 20}}, points{{SpawnPoint, -5, 1}, {SpawnPoint, -9}};
    // The first bar wins over the spawn points unless the map sets the flag. Without bars the
    // first spawn point is used, and an empty map has a fixed start. The vectors are hand
    // positions, so a spawn point at height 1 gives 3.
    const std::pair<LevelData, Vector3> cases[] = {
        {{.BarTransforms = bars, .EnvironmentTransforms = points}, {10, 3.8, 0}},
        {{.BarTransforms = bars, .EnvironmentTransforms = points, .IsSpawnPointDefaultSpawn = true}, {-5, 3, 0}},
        {{.EnvironmentTransforms = points}, {-5, 3, 0}},
        {{}, {0, 4.5, 0}},
    };
    for (const auto& [map, start] : cases) {
        Play(map);
        // The gymnast has already moved a little by now, hence the tolerance.
        EXPECT_LT(glm::distance(Hand(), start), 0.15) << "After one step, from " << start.x;
        EXPECT_TRUE(Scene().IsControlAllowed());
    }
    // Starting on a bar must not count as catching it again.
    EXPECT_EQ(game.State()["regrabs"], 0);
}

TEST_F(GameSceneTest, AChosenSpawnLastsThroughRestartsAndLocksTheControlsMeanwhile) {
    Play({.BarTransforms = {{HighBar}}, .EnvironmentTransforms = {{SpawnPoint, 5}}});
    game.Tap("Spawn");
    game.Do("step 2");
    EXPECT_FALSE(game.Shows("Restart"));
    game.Tap("SpawnRight");
    EXPECT_NEAR(game.State()["bodies"][2]["euler"][1].get<float>(), 180, 1);
    EXPECT_FALSE(Scene().IsControlAllowed());
    game.Tap("SpawnPoint");
    game.Tap("Done");
    EXPECT_TRUE(Scene().IsControlAllowed());

    // Without the choice a restart would begin at the bar, at x 0. Near 5 means that the chosen
    // spawn point was kept.
    game.Do("tap Restart");
    game.Do("step 0.06");
    EXPECT_NEAR(Hand().x, 5, 0.5);
}

TEST_F(GameSceneTest, ARoomsMapIsBuiltOnlyIntoAnEmptyScene) {
    Play({});
    // The first map goes into the empty scene. The second finds a bar there and must change
    // nothing, so both passes expect one bar and the hand near 7.
    for (float x : {7.0f, 30.0f}) {
        game->Stores().level.LoadLevelData({.BarTransforms = {{HighBar, x}}});
        Scene().ReloadMap();
        game.Do("step 0.1");
        EXPECT_EQ(Scene().Bars().size(), 1u);
        EXPECT_NEAR(Hand().x, 7, 0.2);
    }
}

TEST_F(GameSceneTest, AMapsBarTensionCannotTurnTheSpringNegative) {
    // A tension of 9 ends at a spring of 3000, still positive, and NaN gives 12000, so neither
    // value reaches the joint as it is.
    for (const auto& [tension, spring] : {std::pair(0.5f, 16500.0f), {9.0f, 3000.0f}, {NAN, 12000.0f}}) {
        Play({.BarTransforms = {{HighBar}}, .LevelAdjustments = LevelAdjustments{.BarTension = tension}});
        EXPECT_EQ(Scene().Bars()[0]->Get<SpringJoint>()->spring, spring);
    }
}

TEST_F(GameSceneTest, ThePanelChangesTheWorldAndThePlayersChoiceIsKept) {
    game.Do("map High Bar");
    game.Tap("Adjustments");
    EXPECT_FALSE(Scene().IsControlAllowed());
    // A tap lands on the middle of the slider, and (-2 + 2.5) / 2 is 0.25, shown as 25% and found
    // again in the gravity below.
    game.Tap("Gravity");  // The middle of -2 to 2.5.
    game.Tap("PreviousBackground");
    EXPECT_TRUE(game.Shows("25%"));
    EXPECT_TRUE(Container("Stage").Find("Background"));
    game.Do("key Escape down");
    game.Do("step 0.1");
    EXPECT_TRUE(Scene().IsControlAllowed());

    // A new start and another map show that gravity and background belong to the player and not to
    // the map that was open.
    game.Relaunch();
    game.Do("map Rings");
    EXPECT_NEAR(Physics::Gravity().y, -9.81 * 0.25, 1e-4);
    EXPECT_EQ(game->Stores().adjustments.BackgroundIndex(), 4);
}

TEST_F(GameSceneTest, TheSettingsOpenOverTheGameAndHoldItsControls) {
    game.Do("map High Bar");
    game.Do("step 1");
    game.Tap("Settings");
    EXPECT_FALSE(Scene().IsControlAllowed());
    game.Tap("ReverseTwist");
    game.Tap("Close");
    EXPECT_TRUE(game->Stores().settings.SettingsData().reverseTwist);
    EXPECT_TRUE(Scene().IsControlAllowed());
}

TEST_F(GameSceneTest, TheCameraPanelTurnsZoomsAndResets) {
    game.Do("map High Bar");
    game.Tap("Camera");
    // The finger moves a tenth of the width, 128 pixels, and the camera turns 12.8 degrees, or 0.1
    // for each pixel. The short steps let the game see the touch before it moves and before it
    // lifts, and the long one lets the camera come to rest.
    for (const char* command : {"touch 1 0.5 0.5", "step 0.02", "touch 1 0.6 0.5", "step 0.02", "lift 1", "step 15"}) {
        game.Do("{}", command);
    }
    const Camera& camera = *Camera::Main();
    EXPECT_NEAR(Math::EulerAngles(camera.Object().Rotation()).y, 12.8, 0.2) << "128 pixels";

    // Zooming in this far ends in the first-person view, which has a wider field of view.
    game.Do("wheel 10");
    game.Do("step 0.1");
    EXPECT_EQ(Scene().cameraFollow.View(), CameraView::FirstPerson);
    EXPECT_EQ(camera.fieldOfView, 110);

    game.Tap("Reset");
    EXPECT_EQ(camera.fieldOfView, 60);
    // Reset gives the controls back as well.
    EXPECT_TRUE(Scene().IsControlAllowed());
}

TEST_F(GameSceneTest, OnlyAWallThatStopsAllRaysDrawsTheCameraIn) {
    // The wall's near face is at z -5. The narrow one leaves the camera behind it at 7.6, and the
    // wide one brings it forward to 4.
    for (const auto& [width, distance] : {std::pair(0.1f, 7.6f), {100.0f, 4.0f}}) {
        Play({});
        SceneObject::Create("Wall").Add<BoxCollider>(Vector3(width, 100, 1), Vector3(-1, 0, -5.5f));
        game.Do("step 6");
        EXPECT_NEAR(Camera::Main()->Object().Position().z, -distance, 0.1);
    }
}

TEST_F(GameSceneTest, TheHudNamesTheKeysUntilThePlayerTouchesAndGivesWayToTheFinger) {
    game.Do("map High Bar");
    game.Do("step 1");
    EXPECT_TRUE(game.Shows("Space"));
    game.Do("touch 1 0.9 0.5");
    game.Do("step 0.4");
    // The key names go because the player has touched the screen, and the Home button goes while
    // the finger is down. Home is back once it lifts.
    EXPECT_FALSE(game.Shows("Space"));
    EXPECT_FALSE(game.Shows("Home"));
    game.Do("lift 1");
    game.Do("step 0.4");
    EXPECT_TRUE(game.Shows("Home"));

    game->Stores().settings.SetShowButtons(false);
    game.Do("step 0.1");
    EXPECT_FALSE(game.Shows("Tap to let go"));
}

TEST(FavoriteTest, AMapIsKeptUnderAFreeNameWithAnUprightCover) {
    // The cover is a rendered picture, so this test needs a window, though none is shown. It is
    // declared before the game and so outlives it.
    const Window window({.windowless = true});
    LocalGame game;
    // The same map is saved twice under the same typed name, which forces the library to find a
    // free one for the second.
    for (int visit = 0; visit < 2; ++visit) {
        game.Do("map Rings");
        game.Tap("FavoriteButton");
        const Button& save = *World::Current().SceneRoot().Find("common.save")->Get<Button>();
        EXPECT_FALSE(save.IsInteractable()) << "It needs a name";
        game.Tap("FavoriteName");
        game.Do("type Mine");
        game.Do("step 0.1");
        EXPECT_TRUE(save.IsInteractable());
        game.Tap("Save");
        EXPECT_FALSE(game.Shows("FavoriteButton"));
    }
    FavoriteLibrary& favorites = game->Stores().favorites;
    const auto entries = favorites.GetVisibleEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_NE(entries[0]->Name, entries[1]->Name);
    EXPECT_EQ(favorites.LoadFavoriteData(entries[0]->Id), game->Stores().level.LevelData());

    // Near a corner at the top, blue must exceed green by more than 40. A cover stored upside down
    // would have its lower edge here.
    const Pixel top = ImageCodec::Decode(*favorites.LoadCover(entries[0]->Id))->At(5, 5);
    EXPECT_GT(top.b, top.g + 40) << "The sky is at the top";
}

}  // namespace
