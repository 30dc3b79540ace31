/*
 * Tests the stores behind the current level and the adjustments to it, without a real scene. The
 * level tests save, load and download maps and check which map is current afterwards. The
 * adjustment tests set the player's choices, visit a map in play or in editing, and read what
 * reached a recording scene, the level or the file on disk. Writing to disk is delayed, so time is
 * advanced before a file is read.
 */
#include "core/Guid.h"
#include "core/tasks/CompletionSource.h"
#include "scene/holders/OldLevelAdjustmentsMigration.h"
#include "scene/level/LevelDataLimits.h"
#include "support/StoresTest.h"

namespace {

using CurrentLevel = StoresTest;

// Keeps the last value it was given for each setting but the secondary colour. The index -1 means
// that nothing has been shown yet.
struct RecordedScene : IAdjustableScene, Lifetime {
    int SkyCount() const override { return 3; }
    int BackgroundCount() const override { return 2; }
    Color DefaultPrimaryColor() const override { return Color::Black(); }
    Color DefaultSecondaryColor() const override { return Color::White(); }

    void SetGravity(const Vector3& acceleration) override { gravity = acceleration.y; }
    void ShowSky(int index) override { sky = index; }
    void ShowBackground(int index) override { background = index; }
    void SetColors(const Color& first, const Color&) override { primary = first; }

    float gravity = 0;
    int sky = -1;
    int background = -1;
    Color primary;
};

class Adjustments : public StoresTest {
protected:
    Adjustments() { Holder().SetScene(scene, scene); }

    LevelAdjustmentsSO& Holder() { return stores->adjustments; }

    // The order is fixed: the map's values must be in the level before they are loaded from it,
    // and the scene hears of them when they are applied.
    void Visit(const LevelAdjustments& ofMap, bool editing) {
        stores->level.SetLevelAdjustments(ofMap);
        Holder().LoadLevelAdjustments(stores->level, editing);
        Holder().ApplyLevelAdjustments();
    }

    RecordedScene scene;
};

}  // namespace

TEST_F(CurrentLevel, SavingGivesAnIdAndACreatorAndRefusesWhatIsBeyondTheLimits) {
    LevelDataSO& level = stores->level;
    const RaiseCounter saves(level.OnCustomMapSaved);
    stores->maps.PlayFabIdProvider = [] { return "ME"; };
    // A gravity of 3 is past the limits, so the save is refused although the map has no objects.
    level.SetLevelAdjustments(LevelAdjustments{.GravityMultiplier = 3});
    EXPECT_FALSE(level.SaveCustomMap("", "Heavy"));
    EXPECT_THAT(log.lines, testing::Contains("Map 'Heavy' exceeds 500 objects per category and was not saved."));

    level.LoadLevelData({.BarTransforms = {{.PosY = 2.5f}}});
    EXPECT_TRUE(level.SaveCustomMap("", "Tower"));
    // One raise for two attempts: the refused save must not announce itself.
    EXPECT_EQ(saves.count, 1);
    const LevelData saved = level.LevelData();
    EXPECT_TRUE(IsGuid(saved.MapId) && saved.CreatorPlayFabId == "ME");

    // Empties the current level, so the map compared below can only have come from storage.
    level.LoadResourceMap("No such map");
    EXPECT_TRUE(level.IsMapEmpty());
    EXPECT_TRUE(level.LoadCustomMap(saved.MapId));
    EXPECT_FALSE(level.LoadCustomMap("unknown"));
    // The failed load of an unknown id left the loaded map in place.
    EXPECT_EQ(level.LevelData(), saved);
}

TEST_F(CurrentLevel, AStubIsDownloadedOnceAndIsThenInStepWithTheServer) {
    LevelDataSO& level = stores->level;
    stores->maps.AddOrUpdateEntry(std::make_shared<LocalMapEntry>(LocalMapEntry{.MapId = "id", .IsStub = true}), true);
    stores->favorites.SaveFavorite({}, "Liked", "", "")->IsStub = true;
    const std::string favorite = stores->favorites.GetAllEntries()[0]->Id;
    // With no provider set there is nothing to download from, and the stub cannot be loaded.
    EXPECT_FALSE(level.LoadCustomMapAsync("id").Result());

    // Continuations run inside TrySetResult, so the waiting load is finished by the next line.
    const CompletionSource<std::optional<LevelData>> download(Continuations::AtOnce);
    level.RemoteMapDataProvider = level.RemoteFavoriteDataProvider = [&](auto) { return download.GetTask(); };
    const Task<bool> load = level.LoadCustomMapAsync("id");
    download.TrySetResult(LevelData{.MapId = "theirs"});
    EXPECT_TRUE(load.Result());
    // A custom map takes on the id it is stored under, while the favourite below keeps the id that
    // was downloaded.
    EXPECT_EQ(level.LevelData().MapId, "id");
    EXPECT_TRUE(level.LoadFavoriteMapAsync(favorite).Result());
    EXPECT_EQ(level.LevelData().MapId, "theirs");

    // No provider is set again after this, so the loads below have to find the data on the device.
    Restart();
    EXPECT_TRUE(stores->level.LoadCustomMapAsync("id").Result());
    EXPECT_TRUE(stores->level.LoadFavoriteMapAsync(favorite).Result());
    // The hash is that of the map as downloaded, with its own id, and not of the copy renamed to
    // "id". This is what marks the entry as being in step.
    EXPECT_EQ(stores->maps.GetEntry("id")->SyncedContentHash, MapLibrary::ComputeContentHash({.MapId = "theirs"}));
}

TEST_F(CurrentLevel, AMapOnTheDeviceBeyondTheLimitsIsNotLoaded) {
    LevelDataSO& level = stores->level;
    const LevelData beyond{.BarTransforms = std::vector<LevelTransform>(LevelDataLimits::MaxTransformsPerCategory + 1)};
    // Storing accepts the 501 objects; it is the loading that checks the limits.
    stores->maps.SaveMapData("kept", beyond);
    const std::string favorite = stores->favorites.SaveFavorite(beyond, "Kept", "", "")->Id;
    level.LoadLevelData({.MapId = "current"});

    EXPECT_FALSE(level.LoadCustomMap("kept"));
    EXPECT_FALSE(level.LoadFavoriteMap(favorite));
    EXPECT_EQ(level.LevelData(), (LevelData{.MapId = "current"}));
    EXPECT_THAT(log.lines, testing::Contains("Map 'kept' is beyond the level limits and was not loaded."));
}

TEST_F(Adjustments, TheMapBeatsThePlayerUntilThePlayerChoosesAgain) {
    Holder().SetGravityAdjustment(2);
    Holder().SetPrimaryColorAdjustment(SerializableColor{255, 0, 0, 255});
    // The map's 0.5 wins over the player's 2, giving -9.81 * 0.5 = -4.905. Its colour cannot be
    // read, so the player's red stays.
    Visit({.GravityMultiplier = 0.5f, .PrimaryColor = "no colour"}, false);
    EXPECT_FLOAT_EQ(scene.gravity, -4.905f);
    EXPECT_EQ(scene.primary, (Color{1, 0, 0}));

    // A choice made during play is held to 2.5 and takes over from the map, whose own data remains
    // 0.5.
    Holder().SetGravityAdjustment(7);
    EXPECT_EQ(Holder().GravityMultiplier(), 2.5f);
    EXPECT_EQ(stores->level.LevelData().LevelAdjustments->GravityMultiplier, 0.5f);

    Visit({.GravityMultiplier = 1}, false);  // A map of defaults sets nothing.
    EXPECT_EQ(Holder().GravityMultiplier(), 2.5f);
}

TEST_F(Adjustments, EditingNeitherShowsNorChangesNorCountsThePlayersOwn) {
    Holder().SetSkyAdjustment(2);
    Holder().SetPrimaryColorAdjustment(SerializableColor{255, 0, 0, 255});
    Visit({}, true);
    // While editing, the scene shows the defaults and not the player's sky 2 and red.
    EXPECT_EQ(scene.sky, 0);
    EXPECT_EQ(scene.primary, Color::Black());

    Holder().SetBarTension(-1);
    EXPECT_EQ(ToJson(Holder().MapAdjustments()), R"({"BarTension":0.0})");
    // Counts the two choices made before the edit. The bar tension went to the map, held to 0, and
    // is no change of the player's.
    EXPECT_EQ(stores->sync.ChangeGeneration(), 2);
    engine.Advance(0.3);
    EXPECT_EQ(ReadFile("levelAdjustments.vlm"), R"({"SkyIndex":2,"PrimaryColor":"#FF0000FF"})");
}

TEST_F(Adjustments, CloudDataThatArrivesDuringAnEditIsSaved) {
    Visit({}, true);
    Holder().SetPlayerAdjustments(LevelAdjustments{.SkyIndex = 1});
    engine.Advance(0.3);
    EXPECT_EQ(ReadFile("levelAdjustments.vlm"), R"({"SkyIndex":1})");
}

TEST_F(Adjustments, StepsWrapAndAMapsOddValuesAreHeldInRange) {
    // The value is a step and not an index: one back from 0 wraps to the last of three skies.
    Holder().SetSkyAdjustment(-1);
    EXPECT_EQ(scene.sky, 2);
    // Two backgrounds give three positions, as 0 is one of them, so the steps run 1, 2 and back to
    // 0.
    for (const int expected : {1, 2, 0}) {
        Holder().SetBackgroundAdjustment(1);
        EXPECT_EQ(scene.background, expected);
    }
    // Gravity is held to -2, hence 19.62 upwards, and the sky to its last index. A background past
    // the end falls back to 0.
    Visit({.GravityMultiplier = -50, .SkyIndex = INT32_MAX, .BackgroundIndex = 3}, false);
    EXPECT_FLOAT_EQ(scene.gravity, 19.62f);
    EXPECT_EQ(scene.sky, 2);
    EXPECT_EQ(scene.background, 0);
    Holder().SetSkyAdjustment(1);
    // Not a number counts as the default factor of 1.
    Visit({.GravityMultiplier = NAN}, false);
    EXPECT_FLOAT_EQ(scene.gravity, -9.81f);
}

TEST_F(Adjustments, OldPreferencesAreConvertedOnce) {
    Holder().SetBarTension(0.5f);
    preferences->SetFloat("AdjSettX", 1023.05f);
    preferences->SetFloat("AdjSettY", 2.003f);
    Visit({}, true);
    // Removing the old keys is what keeps the conversion from running again.
    EXPECT_FALSE(preferences->HasKey("AdjSettX") || preferences->HasKey("AdjSettY"));
    Restart();
    // The converted values join the bar tension of 0.5 that was set beforehand and do not replace
    // it.
    EXPECT_EQ(Holder().PlayerAdjustments(), (LevelAdjustments{0.0f, 0.5f, 3, 2, "#00FFFFFF"}));
}

TEST(OldAdjustments, AreUnpackedFromAPosition) {
    const std::vector<std::pair<Vector2, LevelAdjustments>> cases{
        {{31744.5f, 3.9996f}, {1.0f, {}, 0, 4}},
        {{16 * 1024 + 1 + 0.125f, 9.02f}, {1 / 9.0f, {}, 4, 4, "#840008FF"}},
        {{NAN, INFINITY}, {1.0f, {}, 0, 0}},
    };
    // Compared as JSON, so a field left unset must be absent and not merely equal to a default.
    // Numbers that are not finite have to give usable values.
    for (const auto& [position, expected] : cases) {
        LevelAdjustments adjustments;
        OldLevelAdjustmentsMigration::LoadOldAdjustmentsToNew(adjustments, position.x, position.y);
        EXPECT_EQ(ToJson(adjustments), ToJson(expected));
    }
}
