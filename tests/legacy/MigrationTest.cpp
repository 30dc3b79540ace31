/*
 * Starts the game offline on a copy of old save files and checks what its stores hold after the
 * import. Maps come in at most one a frame while the menu is open, so a test has to step the game
 * before it looks.
 */
#include <gmock/gmock.h>

#include "core/Files.h"
#include "core/image/ImageCodec.h"
#include "engine/text/Localization.h"
#include "support/LocalGame.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class MigrationTest : public testing::Test {
protected:
    MigrationTest() { fs::copy(TestData("conformance/legacy/Saves"), data / "Saves", fs::copy_options::recursive); }

    static std::vector<std::string> Names(auto& library) {
        std::vector<std::string> names;
        for (const auto& entry : library.GetAllEntries()) names.push_back(entry->Name);
        return names;
    }

    static bool ShowsFailure(LocalGame& game) { return game.Shows(Localization::Text("error.data_migration_failed")); }

    // The options take their path from data, so data has to be declared first.
    TemporaryFolder data;
    const GameOptions options{.dataFolder = data.Path(), .offline = true};
};

TEST_F(MigrationTest, TheGameStartsWithTheOldSavesAndImportsNothingTwice) {
    LocalGame game(options);
    game.Do("step 1");
    PlayerStores* stores = &game->Stores();
    EXPECT_EQ(game.State()["money"], 1250);
    EXPECT_EQ(Localization::Current().code, "fr");
    EXPECT_EQ(stores->characterSelection.GetSelectionIndex(CharacterCategory::HAT), 3);
    EXPECT_THAT(Names(stores->maps), UnorderedElementsAre("Tower", "Shared", "Größe 鉄棒"));
    EXPECT_TRUE(ShowsFailure(game)) << "One map has an empty element";
    // The old files stay after the import, so their presence alone must not start another one.
    EXPECT_TRUE(fs::exists(data / "Saves/Maps/Tower"));
    EXPECT_TRUE(fs::exists(data / "Saves/Maps/Null element"));
    EXPECT_FALSE(fs::exists(data / "Saves/Maps/Truncated"));

    const Bitmap cover = *ImageCodec::Decode(*stores->favorites.LoadCover(stores->favorites.GetAllEntries().at(0)->Id));
    EXPECT_EQ(PixelSize(cover.Width(), cover.Height()), PixelSize(512, 256));
    // Row 10 is near the top, so a cover stored upside down would fail here.
    EXPECT_GT(cover.At(256, 10).r, 200) << "Red above";
    EXPECT_GT(cover.At(256, 245).b, 200) << "Blue below";

    // Spending money and deleting every map make a second import visible: it would bring back 1250
    // and the three maps.
    stores->money.UpdateMoney(-250);
    for (const auto& map : stores->maps.GetAllEntries()) stores->maps.DeleteMap(map->MapId);
    // The stores pointer belongs to the run that ends here, so the lines below ask the game again.
    game.Relaunch();
    game.Do("step 1");
    EXPECT_EQ(game.State()["money"], 1000);
    EXPECT_THAT(Names(game->Stores().maps), ElementsAre());
    EXPECT_THAT(Names(game->Stores().favorites), ElementsAre("Tower"));
    EXPECT_FALSE(ShowsFailure(game));
}

TEST_F(MigrationTest, LeavingTheMenuAfterEveryFewStepsLosesNothing) {
    fs::remove(data / "Saves/Maps/Null element");
    // The same favorite under a later date: both must arrive, so one may not replace the other
    // because of its name.
    fs::copy(data / "Saves/FavoriteMaps/2021-05-03_18-22-10_Tower",
             data / "Saves/FavoriteMaps/2022-01-01_00-00-00_Tower");
    LocalGame game(options);
    // Six visits leave room for three maps and two favorites, even if each visit brings in only
    // one entry.
    for (int visit = 0; visit < 6; ++visit) {
        EXPECT_LE(game->Stores().maps.GetAllEntries().size(), visit + 1u) << "One a frame";
        game.Do("map High Bar");
        World::Current().LoadScene(SceneId::Menu);
        game.Do("step 0.04");
    }
    EXPECT_THAT(Names(game->Stores().maps), UnorderedElementsAre("Tower", "Shared", "Größe 鉄棒"));
    EXPECT_THAT(Names(game->Stores().favorites), ElementsAre("Tower", "Tower"));
}

}  // namespace
