/*
 * Plays the map editor inside a running game: touches, wheel turns, keys and named buttons go in,
 * and scene objects, level data and the stored map are checked. Edit comes first in a test,
 * because it fills the stores and loads the scene that the other helpers look into. World
 * positions become touch points through the main camera, so a test can name places in the scene.
 * Game time passes between press and lift, which tells a tap from a drag.
 */
#include <gmock/gmock.h>

#include "core/json/Record.h"
#include "engine/input/Input.h"
#include "engine/objects/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "support/LocalGame.h"
#include "support/LogCapture.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int FixedBar = 0;
constexpr int HighBar = 1;
constexpr int LandingMat = 0;
constexpr int Ball = 0;
constexpr int Stand = 2;
const std::string MapId(32, 'a');

// The tolerance takes up the rounding of a place that went to the screen and back.
MATCHER_P(IsAt, expected, "") {
    *result_listener << "at " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 0.02f;
}

class MapEditorTest : public testing::Test {
protected:
    // The stores are filled before the scene is loaded, so that it starts with this map and in
    // editing mode.
    void Edit(LevelData map = {}) {
        game->Stores().level.LoadLevelData(std::move(map));
        game->Stores().session.SetEditingMap(MapId, "Mine");
        game->Stores().session.BeginEditing();
        World::Current().LoadScene(SceneId::Game);
        game.Do("step 0.1");
    }

    // Gives fractions of the screen, as the touch command takes them. The result holds for the
    // camera as it stands now, so work it out again after a pan or zoom.
    static Vector2 OnScreen(const Vector3& place) {
        return Vector2(Camera::Main()->WorldToScreenPoint(place)) / Screen::Current().Size();
    }

    void Put(const Vector2& point, int finger = 1) {
        game.Do("touch {} {} {}", finger, point.x, point.y);
        game.Do("step 0.02");
    }

    // With the 0.02 s of Put, a press and lift stay well below the tenth of a second around which
    // a tap ends.
    void Lift(int finger = 1) {
        game.Do("lift {}", finger);
        game.Do("step 0.04");
    }

    void TapAt(const Vector3& place) {
        Put(OnScreen(place));
        Lift();
    }

    /// In one leap, as a slow frame sees it.
    void Drag(const Vector2& from, const Vector2& to) {
        Put(from);
        Put(to);
        // Holding on for 0.2 s makes the press too long for a tap.
        game.Do("step 0.2");
        Lift();
    }

    void Place(const std::string& page, const std::string& object, const Vector3& place) {
        game.Tap(page);
        game.Tap(object);
        TapAt(place);
    }

    // The name must be that of a direct child of the scene root, since the search result is
    // dereferenced unchecked.
    static SceneObject& Container(std::string_view name) {
        return **std::ranges::find(World::Current().SceneRoot().Children(), name, &SceneObject::name);
    }
    static Vector3 Eye() { return Camera::Main()->Object().Position(); }
    std::optional<LevelData> Saved() { return game->Stores().maps.LoadMapData(MapId); }

    void TearDown() override { EXPECT_THAT(log.errors, IsEmpty()); }

    // Declared before the game, so it is constructed first and destroyed last.
    LogCapture log;
    LocalGame game;
};

TEST_F(MapEditorTest, AChoiceIsPlacedOnceWhereThePlayerTapsAndNeverUnderTheFloor) {
    Edit();
    // A tap at y -0.8 is below the floor, and the bar ends up at y 0.
    Place("Bars", "High bar", {-3, -0.8f, 0});
    // The choice was used up by the first tap, so this one must add no second bar.
    TapAt({5, 4, 0});
    Place("Grounds", "Landing mat", {3, 2, 0});
    Place("Environment", "Stand", {10, 6, 13});
    ASSERT_EQ(Container("Bars").ChildCount(), 1);
    EXPECT_THAT(Container("Bars").Child(0).Position(), IsAt(Vector3(-3, 0, 0)));
    EXPECT_THAT(Container("Grounds").Child(0).Position(), IsAt(Vector3(3, 2, 0)));
    EXPECT_THAT(Container("Environment").Child(0).Position(), IsAt(Vector3(10, 6, 13)));
}

TEST_F(MapEditorTest, TheBarOrSpawnPointThatWasLastPlacedOrPickedIsTheStart) {
    Edit({.BarTransforms = {{HighBar, -3}}, .EnvironmentTransforms = {{Ball, 0, 6}}});
    // Held by reference, so the flag read below is the current one after each placement.
    const LevelData& map = game->Stores().level.LevelData();
    Place("Environment", "Spawn point", {2, 0, 0});
    // The new object has moved ahead of the ball: the start is the first child, and children are
    // named by their index.
    EXPECT_EQ(Container("Environment").Child(0).name, "84");
    EXPECT_TRUE(map.IsSpawnPointDefaultSpawn);

    Place("Bars", "Fixed bar", {4, 5, 0});
    EXPECT_EQ(Container("Bars").Child(0).name, "0");
    EXPECT_FALSE(map.IsSpawnPointDefaultSpawn);

    TapAt({-2.4f, 4.4f, 0});  // Beside the bar, not on it.
    EXPECT_EQ(Container("Bars").Child(0).name, "1");
}

TEST_F(MapEditorTest, ATapIsTimedByItsEventsAndNotByTheFrames) {
    Edit();
    // Queued events take pixels, so the fraction is scaled back up by the screen size.
    const Vector2 point = OnScreen({0, 3, 0}) * Screen::Current().Size();
    const auto placesWith = [&](double eventSeconds, double frameSeconds) {
        game.Tap("Fixed bar");
        Input::Queue({.kind = InputEvent::Kind::MouseDown, .position = point, .time = 7});
        game->RunFrame(frameSeconds, Game::Drawing::Skipped);
        Input::Queue({.kind = InputEvent::Kind::MouseUp, .position = point, .time = 7 + eventSeconds});
        game->RunFrame(frameSeconds, Game::Drawing::Skipped);
        return Container("Bars").ChildCount() > 0;
    };
    // The refused case must run first, as a bar placed earlier would make the count positive for
    // both. Here 0.11 s is too long although the frames are short; below, 0.09 s is a tap although
    // each frame lasts 0.3 s.
    EXPECT_FALSE(placesWith(0.11, 0.01));
    EXPECT_TRUE(placesWith(0.09, 0.3));
}

TEST_F(MapEditorTest, TheHandleDragsAnObjectWithAllItsPartsAtItsDepth) {
    Edit({.BarTransforms = {{HighBar}}, .EnvironmentTransforms = {{Stand, -8, 0, 13}}});
    const Vector3 eye = Eye();
    TapAt({0, 3.8f, 0});
    // Grabbed 0.3 beside the middle and moved by (5, 2): the bar part goes from (0, 3.8) to (5,
    // 5.8), so the grab offset is kept and nothing jumps to the finger.
    Drag(OnScreen({0.3f, 3.8f, 0}), OnScreen({5.3f, 5.8f, 0}));
    game.Do("step 1");
    EXPECT_THAT(Container("Bars").Child(0).Child(0).Position(), IsAt(Vector3(5, 5.8f, 0)));

    TapAt({-8, 2, 13});
    // The move is (6, -5). The stand goes from x -8 to -2, while its y would be -5 and is held at
    // the floor, with z still 13.
    Drag(OnScreen({-8, 2, 13}), OnScreen({-2, -3, 13}));
    EXPECT_THAT(Container("Environment").Child(0).Position(), IsAt(Vector3(-2, 0, 13)));
    // Neither drag may have panned the camera, which a drag on empty space does.
    EXPECT_EQ(Eye(), eye);
}

TEST_F(MapEditorTest, ATapOnAnApparatusPicksItUpUnlessSomethingIsChosenToPlace) {
    Edit({.BarTransforms = {{HighBar}}});
    TapAt({0, 1.5f, 0});  // On the uprights, far below the bar.
    EXPECT_TRUE(game.Shows("Rotate"));
    // A tap on empty space drops the selection, and its buttons go with it.
    TapAt({6, 8, 0});
    EXPECT_FALSE(game.Shows("Rotate"));

    // The same spot that picked up the high bar above now receives a second bar, because a choice
    // is pending.
    Place("Bars", "Fixed bar", {0, 1.5f, 0});
    EXPECT_EQ(Container("Bars").ChildCount(), 2);
}

TEST_F(MapEditorTest, ObjectsTurnAboutTheHandleAndCanBeDeleted) {
    Edit({.BarTransforms = {{FixedBar, 0, 5, 0.5f}}, .GroundTransforms = {{LandingMat, 2, 7}}});
    const SceneObject& mat = Container("Grounds").Child(0);
    // The tap point becomes the pivot, 2 to the right of the mat's own position.
    TapAt({4, 7, 0});
    game.Tap("Rotate");
    // The offset from the pivot is (-2, 0). An eighth of a turn clockwise makes it (-1.41, 1.41),
    // so the mat stands near (2.59, 8.41).
    EXPECT_THAT(mat.Position(), IsAt(Vector3(4 - std::sqrt(2.0f), 7 + std::sqrt(2.0f), 0))) << "Clockwise";
    // Seven more eighths complete the circle and bring the mat back to (2, 7).
    for (int turn = 1; turn < 8; ++turn) game.Tap("Rotate");
    // Half a turn about the upright axis through x 4 takes x 2 to 6 and leaves the height alone.
    game.Tap("TurnRound");
    EXPECT_THAT(mat.Position(), IsAt(Vector3(6, 7, 0)));
    EXPECT_THAT(mat.Right(), IsAt(Vector3(-1, 0, 0)));
    game.Tap("Trash");
    EXPECT_EQ(Container("Grounds").ChildCount(), 0);
    EXPECT_FALSE(game.Shows("Trash"));

    TapAt({0, 5, 0});
    game.Tap("TurnRound");
    // The pivot lies at z 0, so the bar's depth of 0.5 is mirrored to -0.5.
    EXPECT_THAT(Container("Bars").Child(0).Position(), IsAt(Vector3(0, 5, -0.5f)));
}

TEST_F(MapEditorTest, TheWorldFollowsTheFingerAtAnyZoomButNotOneOnAControl) {
    Edit();
    // The eye is taken far out and then close in, since the same finger movement spans very
    // different distances at the two depths.
    for (const auto& [notches, eyeDepth] : {std::pair(-100, -47.6f), {100, -2.6f}}) {
        game.Do("wheel {}", notches);
        game.Do("step 0.04");
        EXPECT_NEAR(Eye().z, eyeDepth, 1e-3);
        const Vector3 place(Eye().x, Eye().y, 0);
        Drag(OnScreen(place), {0.3f, 0.4f});
        // The place is projected again with the moved camera and has to lie under the finger.
        EXPECT_LT(glm::distance(OnScreen(place), Vector2(0.3f, 0.4f)), 1e-3);
    }
    const Vector3 eye = Eye();
    // The press begins on a control, so the drag pans nothing even after the finger has left it.
    // The wheel over the same spot must not zoom either.
    Drag({0.9f, 0.5f}, {0.4f, 0.5f});
    game.Do("mouse 0.9 0.5");
    game.Do("wheel -1");
    game.Do("step 0.04");
    EXPECT_EQ(Eye(), eye);
}

TEST_F(MapEditorTest, APinchZoomsWithoutPanningOrPlacing) {
    Edit();
    game.Tap("Fixed bar");
    const Vector3 eye = Eye();
    // No step follows the first finger's command, so both fingers reach the game in the same
    // frame.
    game.Do("touch 1 0.3 0.5");
    Put({0.5f, 0.5f}, 2);
    game.Do("touch 1 0.28 0.5");
    Put({0.52f, 0.5f}, 2);
    game.Do("lift 2");
    Lift();
    // The gap grows from 0.2 to 0.24 of the width, a fifth more, while its middle stays at 0.4.
    // The eye therefore comes 3 nearer and does not shift sideways.
    EXPECT_THAT(Eye(), IsAt(eye + Vector3(0, 0, 0.2f * 15)));
    EXPECT_EQ(Container("Bars").ChildCount(), 0);
}

TEST_F(MapEditorTest, EveryWayOutSavesFirst) {
    const std::function<void()> waysOut[] = {[&] { game.Tap("Home"); }, [&] { game.Tap("Test"); },
                                             [&] { game.Relaunch(); }};
    // Each way out gets its own x, so a map saved by an earlier pass cannot satisfy the check.
    float x = 0;
    for (const auto& leave : waysOut) {
        Edit();
        Place("Bars", "Fixed bar", {++x, 4, 0});
        leave();
        EXPECT_NE(game.State()["editing"], true);
        ASSERT_THAT(Saved().value().BarTransforms, SizeIs(1));
        EXPECT_NEAR(Saved()->BarTransforms[0].PosX, x, 0.01);
        // Adjustments that were never touched are stored as unset, not as defaults.
        EXPECT_FALSE(Saved()->LevelAdjustments);
    }
}

TEST_F(MapEditorTest, ATestPlaysTheMapWithItsAdjustmentsAndLeadsBack) {
    Edit({.BarTransforms = {{HighBar, 2}}});
    game.Tap("Adjustments");
    EXPECT_FALSE(game.Shows("Test"));
    game.Tap("Gravity");  // The middle of -2 to 2.5.
    game.Tap("CloseAdjustments");
    game.Tap("Test");
    EXPECT_NEAR(game.State()["bodies"][0]["position"][0].get<float>(), 2, 0.3);
    // The middle of the slider is (-2 + 2.5) / 2 = 0.25, which scales the normal gravity.
    EXPECT_NEAR(Physics::Gravity().y, -9.81 * 0.25, 1e-4);
    // The value belongs to the map, and the player's own setting stays unset.
    EXPECT_FALSE(game->Stores().adjustments.PlayerAdjustments().GravityMultiplier);
    game.Tap("Spawn");
    game.Tap("Done");
    EXPECT_FALSE(game.Shows("Adjustments"));

    game.Do("key Escape down");
    game.Do("step 0.5");
    EXPECT_TRUE(game.Shows("Test")) << "Escape leads back to the editor, as the Edit button does";
    EXPECT_FALSE(game.Shows("Restart"));
    EXPECT_EQ(Container("Bars").ChildCount(), 1);
}

TEST_F(MapEditorTest, AFullCategoryTakesNoMoreAndAnOverfullMapIsNotLeftUnwarned) {
    // The mats lie at x 50, away from the tap at the origin, so the tap meets empty space and only
    // the full category can stop the placement.
    Edit({.GroundTransforms = std::vector<LevelTransform>(500, {LandingMat, 50})});
    Place("Grounds", "Landing mat", {0, 0, 0});
    EXPECT_EQ(Container("Grounds").ChildCount(), 500);

    Edit({.GroundTransforms = std::vector<LevelTransform>(501, {LandingMat, 50})});
    game.Tap("Test");
    game.Tap("Home");
    EXPECT_TRUE(game.Shows("Not saved: the map has too many objects."));
    // The first tap warned and stayed in the editor; the second leaves without saving.
    game.Tap("Home");
    EXPECT_EQ(game.State()["scene"], "menu");
    EXPECT_FALSE(Saved());
}

TEST_F(MapEditorTest, ADamagedMapOpensAndSavesWithWhatIsSoundInIt) {
    // What is dropped: the null entry, the indexes 9999 and -1, the position 1e30 and the rotation
    // 1e9. A null list counts as empty, and adjustments out of range are pulled to the nearest
    // bound, 900 to 2.5 and -7 to 0.
    Edit(FromJson<LevelData>(R"({
        "BarTransforms": [null, {"Index": 9999}, {"Index": 1, "PosX": 1e30}, {"Index": 1, "PosX": 9000}],
        "GroundTransforms": null,
        "EnvironmentTransforms": [{"Index": -1}, {"Index": 84, "RotY": 1e9}, {"Index": 0, "PosY": 3}],
        "LevelAdjustments": {"GravityMultiplier": 900, "SkyIndex": -7}
    })")
             .value());
    game.Tap("Save");
    const LevelData expected{.MapId = MapId,
                             .BarTransforms = {{HighBar, 9000}},
                             .EnvironmentTransforms = {{Ball, 0, 3}},
                             .LevelAdjustments = LevelAdjustments{.GravityMultiplier = 2.5f, .SkyIndex = 0}};
    EXPECT_EQ(Saved(), expected);
}

}  // namespace
