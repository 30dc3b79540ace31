/*
 * Tests the libraries of maps and favourites, and the planner that decides how a map is brought
 * into line with the server. In a library an index file holds the entries, while maps and covers
 * lie in files named by the map's identifier. The library tests change maps and then read entries
 * or files back, often after a Restart that loads them from disk. The planner tests use no files:
 * they pass a local entry and the server's answer and compare the action chosen.
 */
#include "core/Guid.h"
#include "core/Hash.h"
#include "engine/objects/Time.h"
#include "storage/maps/MapSyncPlanner.h"
#include "support/StoresTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Libraries : public StoresTest {
protected:
    MapLibrary& Maps() { return stores->maps; }

    // Without a MapId in the map this makes a new entry; with that of an existing map it saves
    // over it.
    MapLibrary::Entry Save(const std::string& name, LevelData map = {}) { return Maps().SaveMap(map, name); }

    // Sets by hand what an upload would leave: a server revision, no pending change, and equal
    // hashes. The pointer leads to the library's own entry, so the library sees these values too.
    MapLibrary::Entry SaveUploaded(const std::string& name) {
        const auto entry = Save(name);
        entry->RemoteRevision = 3;
        entry->IsDirty = false;
        entry->SyncedContentHash = entry->ContentHash;
        return entry;
    }

    static std::vector<std::string> Names(const auto& entries) {
        std::vector<std::string> names;
        for (const auto& entry : entries) names.push_back(entry->Name);
        return names;
    }
};

}  // namespace

TEST_F(Libraries, ASavedMapHasAFileAndAnEntryWithTheHashOfItsFullForm) {
    // Fixes the clock, so that UpdatedAt in the index is known.
    Time::SetUtcMillis(5000);
    Save("Tower", {.MapId = "m"});
    const std::string fields = R"({"MapId":"m","CreatorPlayFabId":"","BarTransforms":[],"GroundTransforms":[],)"
                               R"("EnvironmentTransforms":[],"IsSpawnPointDefaultSpawn":false)";
    // The file leaves out LevelAdjustments when it is null, but the hash is taken over the text
    // that includes it. Hashing the file's bytes would give another value.
    EXPECT_EQ(ReadFile("Maps/m.vlm"), fields + "}");
    EXPECT_EQ(ReadFile("MapIndex.vlm"),
              R"({"Entries":[{"MapId":"m","Visibility":0,"UpdatedAt":5000,"ContentHash":")" +
                  Sha256Hex(fields + R"(,"LevelAdjustments":null})") +
                  R"(","SyncedContentHash":"","SentContentHash":"","IsStub":false,"Name":"Tower","RemoteRevision":0,)"
                  R"("IsDirty":true,"IsDeleted":false}]})");
}

TEST_F(Libraries, OnlyARealChangeMakesAMapDirtyAndTheNewestIsListedFirst) {
    const auto first = SaveUploaded("First");
    const auto second = SaveUploaded("Second");
    const auto third = SaveUploaded("Third");
    // Puts the next save later than the first three, which share one time and keep the order in
    // which they were saved.
    engine.Advance(1);
    Save("Third", {.MapId = third->MapId});
    // A new map is private already, so nothing changes and the call returns false. Saving equal
    // content also left the map clean, though it did move it to the top of the list.
    EXPECT_FALSE(Maps().SetMapVisibility(third->MapId, MapVisibility::Private));
    EXPECT_FALSE(third->IsDirty);
    EXPECT_THAT(Names(Maps().GetVisibleEntries()), ElementsAre("Third", "First", "Second"));

    Save("First", {.MapId = first->MapId, .BarTransforms = {{}}});
    Maps().RenameMap(second->MapId, "Renamed");
    Maps().SetMapVisibility(third->MapId, MapVisibility::Public);
    Restart();
    // Content, name and visibility were changed on one map each, and each change alone marks its
    // map. The revision stays at 3, since the server still has the map.
    for (const auto& entry : Maps().GetAllEntries()) EXPECT_TRUE(entry->IsDirty && entry->RemoteRevision == 3);
}

TEST_F(Libraries, NamesAreMadeFreeByCounting) {
    for (const char* name : {"Größe", "größe (2)", "Tower (7)", "Big (99999999999999999999)", "Odd ()"}) Save(name);
    // An uploaded map leaves a hidden entry when it is deleted, and the name in that entry counts
    // as free.
    Maps().DeleteMap(SaveUploaded("Gone")->MapId);
    // Case is ignored, so "GRÖßE" meets both "Größe" and "größe (2)" and gets 3. A number at the
    // end is counted on, from 7 to 8, unless it is missing or too large to read; then it is part
    // of the name and " (2)" is added.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"GRÖßE", "GRÖßE (3)"},   {"Tower (7)", "Tower (8)"},
        {"Tower", "Tower"},       {"Gone", "Gone"},
        {"Odd ()", "Odd () (2)"}, {"Big (99999999999999999999)", "Big (99999999999999999999) (2)"}};
    for (const auto& [wanted, given] : cases) EXPECT_EQ(Maps().GetNextAvailableName(wanted), given);
}

TEST_F(Libraries, ADuplicateIsANewMapOfTheCurrentAccountWithTheSameCover) {
    const auto source = SaveUploaded("Tower");
    Maps().SaveCover(source->MapId, "cover");
    Maps().PlayFabIdProvider = [] { return "ME"; };
    const auto copy = Maps().DuplicateMap(source->MapId);
    EXPECT_EQ(copy->Name, "Tower (2)");
    // The server does not know the copy, so the source's revision 3 must not come with it.
    EXPECT_EQ(copy->RemoteRevision, 0);
    // The content names the copy's own identifier and the current account as creator.
    EXPECT_EQ(Maps().LoadMapData(copy->MapId), (LevelData{copy->MapId, "ME"}));
    EXPECT_EQ(Maps().LoadCover(copy->MapId), "cover");
    EXPECT_FALSE(Maps().DuplicateMap("unknown"));
}

TEST_F(Libraries, DeletingLeavesATombstoneOnlyForWhatTheServerHas) {
    const std::string uploaded = SaveUploaded("Uploaded")->MapId;
    Maps().SaveCover(uploaded, "cover");
    Maps().DeleteMap(Save("Local")->MapId);
    Maps().DeleteMap(uploaded);
    Restart();
    // The entry of the uploaded map stays, hidden, so that the deletion can still be sent to the
    // server. The map that was never uploaded is forgotten entirely.
    EXPECT_THAT(Names(Maps().GetAllEntries()), ElementsAre("Uploaded"));
    EXPECT_THAT(Maps().GetVisibleEntries(), IsEmpty());
    // Maps and covers are removed at once, even where the entry stays.
    EXPECT_TRUE(std::filesystem::is_empty(PathOf("Maps")) && std::filesystem::is_empty(PathOf("MapsCovers")));
}

TEST_F(Libraries, AnotherBackendGetsEverythingAgainAndTheStubsAreForgotten) {
    Maps().AdoptBackend("first");
    SaveUploaded("Stub")->IsStub = true;
    const auto kept = SaveUploaded("Kept");
    Maps().AdoptBackend("first");
    // Adopting the backend that is already in use changes nothing.
    EXPECT_EQ(kept->RemoteRevision, 3);

    Maps().AdoptBackend("second");
    // Revision and synced hash refer to the old backend. They are cleared and the map is marked
    // dirty, so that the new one gets it in full.
    EXPECT_TRUE(kept->RemoteRevision == 0 && kept->IsDirty && kept->SyncedContentHash.empty());
    Restart();
    EXPECT_THAT(Names(Maps().GetAllEntries()), ElementsAre("Kept"));
}

TEST_F(Libraries, AnUnreadableIndexIsNeverOverwritten) {
    WriteFile("MapIndex.vlm", "{broken");
    EXPECT_THROW(Save("Tower"), JsonError);
    // The index could not be loaded, so writing the library's list now would replace the player's
    // entries with an empty one.
    Maps().SaveIndex();
    EXPECT_EQ(ReadFile("MapIndex.vlm"), "{broken");
    WriteFile("MapIndex.vlm", "{}");
    // No restart is needed: the library reads the index again once the file is whole.
    EXPECT_TRUE(Save("Tower"));
}

TEST_F(Libraries, LooseFilesAreAdoptedWithoutLosingAny) {
    // The identifiers in the files cannot all be taken over. "../moneyData" leads out of the
    // folder, "Map (2)" and "E" are the names of other loose files, E and F both claim "kept", and
    // two files have none.
    const std::map<std::string, std::string> idsByFile{{"A", "Wow..."}, {"B", "Map (2)"}, {"C", "../moneyData"},
                                                       {"D", "E"},      {"E", "kept"},    {"F", "kept"},
                                                       {"Map (2)", ""}, {"Wow...", ""}};
    for (const auto& [file, id] : idsByFile) WriteFile("Maps/" + file + ".vlm", ToJson(LevelData{id, file}));
    WriteFile("MapsCovers/Map (2).webp", "cover");
    // A file that is already named by a GUID is not adopted, so the count below does not include
    // it.
    WriteFile("Maps/" + NewGuid() + ".vlm", "{}");

    ASSERT_EQ(Maps().GetAllEntries().size(), idsByFile.size());
    // Of the two files that claim "kept", the first by name gets it, and F is given another
    // identifier.
    EXPECT_EQ(Maps().GetEntry("kept")->Name, "E");
    for (const auto& entry : Maps().GetAllEntries()) {
        // The second field holds the old file name, so this shows that each entry leads to its own
        // content and that the content carries the entry's identifier.
        EXPECT_EQ(Maps().LoadMapData(entry->MapId), (LevelData{entry->MapId, entry->Name}));
        // The cover follows the file whose name it shares, not file B, whose content claims "Map
        // (2)" as its identifier.
        EXPECT_EQ(Maps().LoadCover(entry->MapId).has_value(), entry->Name == "Map (2)");
        EXPECT_FALSE(ReadFile("Maps/" + entry->Name + ".vlm") || ReadFile("MapsCovers/" + entry->Name + ".webp"));
    }
}

TEST_F(Libraries, AdoptionIsRepeatedUntilItHasGoneThroughOnce) {
    const auto favoritesAfterRestart = [this] {
        Restart();
        return Names(stores->favorites.GetAllEntries());
    };
    // The timestamp in front is dropped from the name, and the MapId inside becomes the
    // favourite's SourceMapId.
    WriteFile("FavoriteMaps/2021-05-03_18-22-10_Tower.vlm", R"({"MapId":"source"})");
    WriteFile("FavoriteMaps/Broken.vlm", "{");
    EXPECT_THAT(favoritesAfterRestart(), ElementsAre("Tower"));
    EXPECT_EQ(stores->favorites.GetAllEntries()[0]->SourceMapId, "source");
    // The broken file has kept adoption open, so it is taken in as soon as it can be read. With
    // that adoption is complete, and Late.vlm, which comes afterwards, is ignored.
    WriteFile("FavoriteMaps/Broken.vlm", "{}");
    EXPECT_THAT(favoritesAfterRestart(), ElementsAre("Tower", "Broken"));
    WriteFile("FavoriteMaps/Late.vlm", "{}");
    EXPECT_THAT(favoritesAfterRestart(), ElementsAre("Tower", "Broken"));
}

TEST(MapSyncPlanner, DecidesForClosedAndOpenMaps) {
    using enum MapSyncPlanner::MapAction;
    // SentUnheard: edited and sent, and the game ended before it heard the answer.
    enum Local { Clean, Dirty, Edited, EditedUnmarked, Stub, DirtyStub, SentUnheard };
    // An empty serverRevision means that the server does not list the map, and revision 0 that the
    // entry knows of no upload. For an open map the action is None or the same as for a closed
    // one: it may be sent, but is never replaced, dropped or forked.
    struct Case {
        Local local;
        int revision;
        std::optional<int> serverRevision;
        bool serverNameDiffers;
        MapSyncPlanner::MapAction closed, open;
    };
    const std::vector<Case> cases{
        {Clean, 2, {}, false, DropDeletedRemotely, None},
        {DirtyStub, 2, {}, false, DropDeletedRemotely, None},
        {Clean, 0, {}, false, None, None},
        {EditedUnmarked, 2, {}, false, UploadContent, UploadContent},
        {Clean, 3, 5, false, ReplaceWithRemote, None},
        {Clean, 0, 5, true, AdoptRemoteMetadata, None},
        {Stub, 3, 3, false, None, None},
        {DirtyStub, 3, 5, true, ReplaceWithRemote, None},
        {DirtyStub, 3, 3, true, UpdateMetadata, UpdateMetadata},
        {Edited, 3, 5, false, ForkLocalAndReplaceWithRemote, None},
        {Dirty, 3, 5, true, ForkLocalAndReplaceWithRemote, None},
        {Dirty, 3, 5, false, UpdateMetadata, UpdateMetadata},
        {Dirty, 3, 3, true, UpdateMetadata, UpdateMetadata},
        {Edited, 3, 3, false, UploadContent, UploadContent},
        {Edited, 0, 5, false, UploadContent, UploadContent},
        {SentUnheard, 3, 4, false, ConfirmOwnUpload, None},
        {SentUnheard, 0, 1, false, ConfirmOwnUpload, None},
        {SentUnheard, 3, 4, true, ForkLocalAndReplaceWithRemote, None},
        {SentUnheard, 3, 3, false, UploadContent, UploadContent},
    };
    for (const Case& c : cases) {
        // Puts the index of the case into the message of a failed check.
        SCOPED_TRACE(&c - cases.data());
        const LocalMapEntry local{
            .ContentHash = c.local == Clean || c.local == Dirty ? "same" : "new",
            .SyncedContentHash = "same",
            .SentContentHash = c.local == SentUnheard ? "new" : "",
            .IsStub = c.local == Stub || c.local == DirtyStub,
            .RemoteRevision = c.revision,
            .IsDirty = c.local == Dirty || c.local == Edited || c.local == DirtyStub || c.local == SentUnheard};
        // The local entry has no name, so an empty one counts as equal and "other" as changed.
        const MapSyncPlanner::OwnedMapResponse listed{.Name = c.serverNameDiffers ? "other" : "",
                                                      .Revision = c.serverRevision.value_or(0)};
        EXPECT_EQ(MapSyncPlanner::Decide(local, c.serverRevision ? &listed : nullptr, false), c.closed);
        EXPECT_EQ(MapSyncPlanner::Decide(local, c.serverRevision ? &listed : nullptr, true), c.open);
    }
}

TEST(MapSyncPlanner, AnEditMadeOnTheServerAfterTheTombstoneKeepsTheMap) {
    using enum MapSyncPlanner::DeletedMapAction;
    const LocalMapEntry tombstone{.RemoteRevision = 2, .IsDirty = true, .IsDeleted = true};
    const MapSyncPlanner::OwnedMapResponse unchanged{.Revision = 2};
    const MapSyncPlanner::OwnedMapResponse edited{.Revision = 3};
    // The tombstone knows revision 2 and the server has 3, so the map was edited after the
    // deletion and is kept.
    EXPECT_EQ(MapSyncPlanner::DecideDeleted(tombstone, &edited), KeepEditedRemotely);
    EXPECT_EQ(MapSyncPlanner::DecideDeleted(tombstone, &unchanged), DeleteRemoteThenForget);
    EXPECT_EQ(MapSyncPlanner::DecideDeleted(tombstone, nullptr), DeleteRemoteThenForget);
    EXPECT_EQ(MapSyncPlanner::DecideDeleted({.IsDeleted = true}, &edited), ForgetLocally) << "Never uploaded";
    LocalMapEntry sentUnheard = tombstone;
    sentUnheard.SentContentHash = "sent";
    // With a sent hash, revision 3 may be the player's own upload, so it is confirmed first and
    // then deleted.
    EXPECT_EQ(MapSyncPlanner::DecideDeleted(sentUnheard, &edited), ConfirmOwnUploadThenDelete);
}

TEST(MapSyncPlanner, OnlyACleanUploadedFavoriteCanHaveBeenDeletedRemotely) {
    // Takes three things at once: the identifier is missing from the server's list, the favourite
    // has a revision, and it is not dirty. Each line below breaks one of them.
    EXPECT_TRUE(MapSyncPlanner::IsFavoriteDeletedRemotely({.Id = "a", .RemoteRevision = 1}, {"b"}));
    EXPECT_FALSE(MapSyncPlanner::IsFavoriteDeletedRemotely({.Id = "b", .RemoteRevision = 1}, {"b"}));
    EXPECT_FALSE(MapSyncPlanner::IsFavoriteDeletedRemotely({.Id = "a", .RemoteRevision = 1, .IsDirty = true}, {}));
    EXPECT_FALSE(MapSyncPlanner::IsFavoriteDeletedRemotely({.Id = "a"}, {}));
}
