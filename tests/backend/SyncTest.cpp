/*
 * Plays two devices of one account, a phone and a tablet, against one server, whose copy a third
 * client, cloud, reads. Progress and maps sync by separate calls, made by the helpers or set off
 * by the engine's events. Races are made repeatable by holding back the server's writes, rewriting
 * its answers or stopping it. A map is known by the heights of its bars, so the numbers tell a
 * replaced map from a forked or merged one.
 */
#include "DevicesTest.h"
#include "backend/dto/PictureLimits.h"
#include "engine/objects/Application.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

/// Two devices on one account.
class SyncTest : public DevicesTest {
protected:
    // The count must not be negative, because the loop ends only at zero.
    static void Earn(Device& device, int regrabs) {
        while (regrabs--) device.stores.money.AddRegrab();
    }

    static void SyncData(Device& device) {
        // The pending save is written out before the data is read for the upload. The upload is
        // not forced, so a conflict can still show.
        Await(device.stores.sync.FlushPendingSaveAsync());
        Await(device.client.SyncData(device.stores.sync.GetData(), false));
    }

    static void SyncMaps(Device& device) { Await(device.backend.mapSync.SyncAllAsync()); }

    /// The map is told apart by the height of its bar.
    static std::string SaveMap(Device& device, float height, const std::string& id = {}) {
        // With an empty id the store makes a new one and writes it into the level, so the cover
        // and the result must take the id from there afterwards.
        LevelData level{.MapId = id, .BarTransforms = {{.PosY = height}}};
        device.stores.maps.SaveMap(level, "Bars");
        device.stores.maps.SaveCover(level.MapId, SmallCover());
        return level.MapId;
    }

    static void AddBar(Device& device, const std::string& id, float height) {
        // Builds on the version that the device holds, where SaveMap puts a single bar in place of
        // all the others. The id must exist on the device; a failed load ends only this helper,
        // not the test.
        ASSERT_TRUE(Await(device.stores.level.LoadCustomMapAsync(id)));
        LevelData level = device.stores.level.LevelData();
        level.BarTransforms.push_back({.PosY = height});
        device.stores.maps.SaveMap(level, device.stores.maps.GetEntry(id)->Name);
        device.stores.maps.SaveCover(id, SmallCover());
    }

    static std::vector<float> HeightsOf(const LevelData& level) {
        std::vector<float> bars;
        for (const auto& bar : level.BarTransforms) bars.push_back(bar.PosY);
        // Sorted, so that the order in which a merge joins the bars does not matter.
        std::ranges::sort(bars);
        return bars;
    }

    /// The heights of each visible map's bars, as the device holds them.
    static std::vector<std::vector<float>> BarsOn(Device& device) {
        // The maps stay in the order of the entries, so a test with several of them needs a
        // matcher that ignores order. Reading them replaces the level that the device has loaded.
        std::vector<std::vector<float>> maps;
        for (const auto& entry : device.stores.maps.GetVisibleEntries()) {
            EXPECT_TRUE(Await(device.stores.level.LoadCustomMapAsync(entry->MapId)));
            maps.push_back(HeightsOf(device.stores.level.LevelData()));
        }
        return maps;
    }

    static std::vector<float> Heights(Device& device) {
        // Reads the first bar alone, which suits maps of one bar; a map without bars makes at()
        // throw.
        std::vector<float> heights;
        for (const auto& entry : device.stores.maps.GetVisibleEntries()) {
            EXPECT_TRUE(Await(device.stores.level.LoadCustomMapAsync(entry->MapId)));
            heights.push_back(device.stores.level.LevelData().BarTransforms.at(0).PosY);
        }
        std::ranges::sort(heights);
        return heights;
    }

    /// Runs the action while the server's writes wait, then lets them go.
    void WhileWritesWait(const std::function<void()>& action) {
        std::atomic<bool> isHeld = false;
        std::atomic<bool> isReleased = false;
        // The thread stays inside a write to the store, so other writes queue behind it while
        // requests that only read are still answered.
        std::jthread blocker([&] {
            server.Store().Write([&](Db&) {
                isHeld = true;
                // Returns at once if the value has changed already, so a release that comes early
                // is not lost.
                isReleased.wait(false);
            });
        });
        // The action may start only when the writer is in place, or an upload could slip through
        // before it.
        AwaitDone([&] { return isHeld.load(); });
        const auto release = [&] {
            isReleased = true;
            isReleased.notify_one();
        };
        try {
            action();
        } catch (...) {
            // Must come before the exception leaves: the jthread's destructor joins the thread,
            // which would otherwise wait for ever.
            release();
            throw;
        }
        release();
    }

    /// Runs the action while the phone's first upload is in flight.
    void DuringUpload(const std::function<void()>& action) {
        // Declared outside, because the sync can be awaited only after the writes are let go;
        // inside the action that would never end.
        Task<> sync;
        WhileWritesWait([&] {
            sync = phone.backend.mapSync.SyncAllAsync();
            phone.backend.FinishRequests(1s);  // The lists arrive; the upload waits for the database.
            action();
        });
        Await(sync);
    }

    /// The heights of each map's bars, as the server holds the account's maps.
    std::vector<std::vector<float>> BarsInTheCloud() {
        std::vector<std::vector<float>> maps;
        for (const auto& map : cloud.Do("GET /v1/maps/mine")) {
            std::vector<float>& bars = maps.emplace_back();
            // The bars are read from each map's own data, fetched by its id.
            const auto level = cloud.Do("GET /v1/maps/" + map["Id"].get<std::string>());
            for (const auto& bar : level["BarTransforms"]) bars.push_back(bar["PosY"]);
            std::ranges::sort(bars);
        }
        return maps;
    }

    /// Syncs as a quit does, and ends the game as soon as the server has taken its first upload: what the device
    /// wrote afterwards is lost, as it is to a game killed then, and the next start reads the library from its files.
    void QuitCutShortAfterItsUpload(Device& device) {
        using std::filesystem::copy_options::recursive;
        const std::filesystem::path files = device.folder / "LocalData";
        const TemporaryFolder atUpload;
        std::atomic<bool> isTaken = false;
        server.RewriteAnswers("POST /v1/maps", [&](Reply&) {
            // Copies the files after the server has taken the map but before the device has the
            // answer, so the copy knows nothing of the upload. exchange returns the old value, so
            // later uploads leave the copy alone.
            if (!isTaken.exchange(true)) std::filesystem::copy(files, atUpload.Path(), recursive);
        });
        SyncMaps(device);
        // The handler refers to local variables and has to go before they do.
        server.RewriteAnswers("POST /v1/maps");
        ASSERT_TRUE(isTaken) << "The map was uploaded";
        std::filesystem::remove_all(files);
        std::filesystem::copy(atUpload.Path(), files, recursive);
        // Drops the library held in memory, which would otherwise hide the files just put back.
        device.stores.maps.Unload();
    }

    // Both devices are signed in on one account before a test begins, the phone first.
    Device& phone = Start(Install("shared"));
    Device& tablet = Start(Install("shared"));
    RemotePlayer cloud = server.Player("shared");
};

}  // namespace

TEST_F(SyncTest, ProgressTravelsBothWaysAndToANewDevice) {
    Earn(phone, 3);
    SyncData(phone);
    SyncData(tablet);
    // The tablet holds the phone's 3 by now, so its 2 make 5, and that total travels back to the
    // phone.
    Earn(tablet, 2);
    SyncData(tablet);
    SyncData(phone);
    EXPECT_EQ(phone.Regrabs(), 5);
    Device& fresh = Install("shared");
    // Settings applied before the first sync must not make the new device's save look like a
    // conflict.
    fresh.stores.settings.ApplySettings();
    EXPECT_EQ(Start(fresh).Regrabs(), 5);
    EXPECT_EQ(phone.conflicts + tablet.conflicts + fresh.conflicts, 0);
}

TEST_F(SyncTest, AChangeDuringASyncIsKeptAndIsNoConflict) {
    Earn(phone, 1);
    Await(phone.stores.sync.FlushPendingSaveAsync());
    // The data is taken here with 1 regrab. The second is earned while the request is under way,
    // and the answer must not overwrite it.
    const Task<> sync = phone.client.SyncData(phone.stores.sync.GetData(), false);
    Earn(phone, 1);
    Await(sync);
    // Another login has to send the regrab that the first upload missed, which the tablet then
    // sees as 2.
    phone.backend.account.Login();
    Settle();
    SyncData(tablet);
    EXPECT_EQ(tablet.Regrabs(), 2);
    EXPECT_EQ(phone.conflicts, 0);
}

TEST_F(SyncTest, AnUntrustedSaveGivesWayToTheCloudEvenWhenForced) {
    Earn(phone, 9);
    phone.preferences.SetInt("LocalDataProvider.SaveUntrusted", 1);
    // Forced, the 9 regrabs would be expected to replace the cloud's 0. The mark in the
    // preferences turns that round and is cleared once the cloud's copy is in.
    Await(phone.client.SyncData(phone.stores.sync.GetData(), true));
    EXPECT_EQ(phone.Regrabs(), 0);
    EXPECT_FALSE(phone.stores.storage.IsSaveUntrusted());
}

TEST_F(SyncTest, AMapEditedOnBothDevicesIsForked) {
    const std::string id = SaveMap(phone, 1);
    SyncMaps(phone);
    SyncMaps(tablet);
    EXPECT_THAT(Heights(tablet), ElementsAre(1));
    SaveMap(phone, 2, id);
    SaveMap(tablet, 3, id);
    // The phone's 2 arrives first. The tablet's 3 is then an edit of an outdated revision and
    // becomes a map of its own, which the phone's last sync fetches.
    for (Device* device : {&phone, &tablet, &tablet, &phone}) SyncMaps(*device);
    EXPECT_THAT(Heights(phone), ElementsAre(2, 3));
    EXPECT_THAT(Heights(tablet), ElementsAre(2, 3));
}

TEST_F(SyncTest, TwoDevicesThatSaveOneMapAndQuitTogetherBothKeepTheirEdit) {
    const std::string id = SaveMap(phone, 1);
    SyncMaps(phone);
    SyncMaps(tablet);
    for (auto [device, height] : {std::pair(&phone, 2.0f), {&tablet, 3.0f}}) AddBar(*device, id, height);
    // Both lists leave the server before it takes either upload.
    std::atomic<int> listsSent = 0;
    // Counts the lists as their answers leave. The handler refers to a local variable, so it is
    // taken off again below.
    server.RewriteAnswers("GET /v1/maps/mine", [&](Reply&) { ++listsSent; });
    WhileWritesWait([&] {
        // Both devices listen to the one Application of the process, so a single pause starts both
        // syncs.
        Application::Current().pauseChanged.Raise(true);
        AwaitDone([&] { return listsSent == 2; });
    });
    Settle();
    server.RewriteAnswers("GET /v1/maps/mine");

    // Which upload wins is left open. Two rounds give both devices time to fetch what the other
    // one sent.
    for (int round = 0; round < 2; ++round) {
        for (Device* device : {&phone, &tablet}) SyncMaps(*device);
    }
    // Both maps keep the shared bar 1, the phone's with 2 and the tablet's with 3: a fork, with
    // neither edit lost.
    EXPECT_THAT(BarsInTheCloud(), UnorderedElementsAre(ElementsAre(1, 2), ElementsAre(1, 3)));
    for (Device* device : {&phone, &tablet}) EXPECT_EQ(device->stores.maps.GetVisibleEntries().size(), 2);
}

namespace {

/// The phone deletes a map that both devices hold at its first revision; the tablet adds a bar to it.
enum class DeletionRace { EditFirst, EditBetweenListAndDeletion, DeletionFirst, DeletionWhileServerIsDown };

std::string NameOfRace(const testing::TestParamInfo<DeletionRace>& race) {
    // The value of the enumerator is the index, so the names must keep the order of DeletionRace.
    constexpr std::array names{"EditFirst", "EditBetweenListAndDeletion", "DeletionFirst", "DeletionWhileServerIsDown"};
    return names.at(static_cast<size_t>(race.param));
}

class EditAgainstDeletionTest : public SyncTest, public testing::WithParamInterface<DeletionRace> {
protected:
    // Adds bar 2 to the bar 1 that the tablet already holds and uploads the result at once.
    void EditOnTablet(const std::string& id) {
        AddBar(tablet, id, 2);
        SyncMaps(tablet);
    }
};

}  // namespace

TEST_P(EditAgainstDeletionTest, TheEditBeatsTheDeletionFromADeviceThatNeverSawIt) {
    const std::string id = SaveMap(phone, 1);
    SyncMaps(phone);
    SyncMaps(tablet);
    ASSERT_THAT(Heights(tablet), ElementsAre(1));
    // So far the deletion is known to the phone alone. The cases differ in what the server sees
    // before the phone's sync tells it.
    phone.stores.maps.DeleteMap(id);
    switch (GetParam()) {
        case DeletionRace::EditFirst:
            // The phone's list already shows the newer revision when it comes to send its
            // deletion.
            EditOnTablet(id);
            SyncMaps(phone);
            break;
        case DeletionRace::EditBetweenListAndDeletion: {
            // The phone's list is the one from before the edit.
            Reply before;
            server.RewriteAnswers("GET /v1/maps/mine", [&](Reply& list) { before = list; });
            // Sent only so that the handler can keep the list as it is before the edit.
            cloud.Do("GET /v1/maps/mine");
            server.RewriteAnswers("GET /v1/maps/mine");
            EditOnTablet(id);
            // The phone decides by the old list, so its deletion meets a revision on the server
            // that it has not seen.
            server.RewriteAnswers("GET /v1/maps/mine", [&](Reply& list) { list = before; });
            SyncMaps(phone);
            server.RewriteAnswers("GET /v1/maps/mine");
            break;
        }
        case DeletionRace::DeletionFirst:
            // Here the map is deleted on the server before the edit comes, so the tablet's upload
            // has to bring it back.
            SyncMaps(phone);
            EditOnTablet(id);
            break;
        case DeletionRace::DeletionWhileServerIsDown:
            server.Stop();
            // This sync cannot reach the server, so the deletion has to wait on the phone. When it
            // is sent at last, the edit is there already.
            SyncMaps(phone);
            server.Start();
            EditOnTablet(id);
            SyncMaps(phone);
            break;
    }
    // Two rounds, so that a deletion still waiting or an edit not yet fetched has a chance to do
    // its damage before the check.
    for (int start = 0; start < 2; ++start) {
        for (Device* device : {&phone, &tablet}) SyncMaps(*device);
    }
    // One map with both bars: the edit survives, and not as a copy beside the original.
    EXPECT_THAT(BarsInTheCloud(), ElementsAre(ElementsAre(1, 2)));
    for (Device* device : {&phone, &tablet}) EXPECT_THAT(BarsOn(*device), ElementsAre(ElementsAre(1, 2)));
}

// A new race needs a value here, a case in the switch and a name in NameOfRace.
INSTANTIATE_TEST_SUITE_P(EachOrder, EditAgainstDeletionTest,
                         testing::Values(DeletionRace::EditFirst, DeletionRace::EditBetweenListAndDeletion,
                                         DeletionRace::DeletionFirst, DeletionRace::DeletionWhileServerIsDown),
                         NameOfRace);

TEST_F(SyncTest, AMapWhoseQuitsWereCutShortAfterTheirUploadStaysOneMapWithEveryBar) {
    const std::string id = SaveMap(phone, 1);
    QuitCutShortAfterItsUpload(phone);  // its first upload
    // The phone has forgotten that its upload arrived, so it extends a map whose state on the
    // server it does not know.
    AddBar(phone, id, 2);
    QuitCutShortAfterItsUpload(phone);
    AddBar(phone, id, 3);
    for (int start = 0; start < 2; ++start) {
        for (Device* device : {&phone, &tablet}) SyncMaps(*device);
    }
    // The server's newer revision comes from the phone itself. Taken for a stranger's edit, it
    // would leave a second map behind.
    EXPECT_THAT(BarsInTheCloud(), ElementsAre(ElementsAre(1, 2, 3)));
    for (Device* device : {&phone, &tablet}) {
        EXPECT_THAT(BarsOn(*device), ElementsAre(ElementsAre(1, 2, 3)));
        // The unchanged name also shows that the entry is not a renamed copy.
        EXPECT_EQ(device->stores.maps.GetVisibleEntries().at(0)->Name, "Bars");
    }
}

TEST_F(SyncTest, AMapDeletedAfterAQuitCutShortAfterItsUploadIsDeletedEverywhere) {
    const std::string id = SaveMap(phone, 1);
    SyncMaps(phone);
    AddBar(phone, id, 2);
    QuitCutShortAfterItsUpload(phone);
    // The revision on the server is newer than the phone remembers, as in the races above, but the
    // edit is the phone's own. This time the deletion has to win.
    phone.stores.maps.DeleteMap(id);
    for (Device* device : {&phone, &tablet}) SyncMaps(*device);
    EXPECT_THAT(cloud.Do("GET /v1/maps/mine"), IsEmpty());
    for (Device* device : {&phone, &tablet}) EXPECT_THAT(device->stores.maps.GetAllEntries(), IsEmpty());
}

TEST_F(SyncTest, AMapWhoseUploadWentUnansweredIsSentAgainWithoutACopy) {
    // The answer is replaced after the server has stored the map, so the phone takes a successful
    // upload for a failed one.
    server.RewriteAnswers("POST /v1/maps", [](Reply& reply) { reply = {Status::ServerError}; });
    SaveMap(phone, 1);
    SyncMaps(phone);
    server.RewriteAnswers("POST /v1/maps");
    EXPECT_EQ(cloud.Do("GET /v1/maps/mine").size(), 1) << "The server took the upload";
    // The map goes out a second time under the same id, and the server must see the same map in
    // it, not a conflicting edit.
    SyncMaps(phone);
    EXPECT_THAT(BarsInTheCloud(), ElementsAre(ElementsAre(1)));
    EXPECT_EQ(phone.stores.maps.GetVisibleEntries().size(), 1);
    EXPECT_FALSE(phone.stores.maps.GetVisibleEntries().at(0)->IsDirty);
}

TEST_F(SyncTest, AMapAndAFavoriteWhoseCoversWereSpoiledOnTheDeviceStillReachTheServer) {
    // The first half of the encoded picture, like a file whose writing was cut off.
    const std::string spoiled = SmallCover().substr(0, SmallCover().size() / 2);
    const std::string map = SaveMap(phone, 1);
    phone.stores.maps.SaveCover(map, spoiled);
    phone.stores.favorites.SaveFavorite({}, "Kept", spoiled, "");
    SyncMaps(phone);
    EXPECT_EQ(cloud.Do("GET /v1/maps/mine").size(), 1);
    EXPECT_EQ(cloud.Do("GET /v1/favorites").size(), 1);
    SyncMaps(tablet);
    EXPECT_THAT(Heights(tablet), ElementsAre(1));
    const HttpResponse cover = cloud.Send("GET /v1/maps/" + map + "/image");
    // What the server hands out has to decode within the limits for covers, although the device
    // sent no usable picture.
    EXPECT_TRUE(ImageCodec::DecodeWebP(cover.body, VelmoraShared::Validation::PictureLimits::Cover))
        << "A plain picture stands in for it";
}

TEST_F(SyncTest, DeletionsReachTheOtherDeviceAndDoNotComeBack) {
    const std::string map = SaveMap(phone, 1);
    const std::string favorite = phone.stores.favorites.SaveFavorite({}, "Kept", SmallCover(), "")->Id;
    SyncMaps(phone);
    SyncMaps(tablet);
    // Shows that the favorite did reach the tablet; otherwise its absence below would prove
    // nothing.
    EXPECT_TRUE(Await(tablet.stores.level.LoadFavoriteMapAsync(favorite)));
    phone.stores.maps.DeleteMap(map);
    phone.stores.favorites.DeleteFavorite(favorite);
    // The phone has to go first: its sync carries the deletions that the tablet's then picks up.
    // GetAllEntries shows that no hidden entry stays behind either.
    for (Device* device : {&phone, &tablet}) {
        SyncMaps(*device);
        EXPECT_THAT(device->stores.maps.GetAllEntries(), IsEmpty());
        EXPECT_THAT(device->stores.favorites.GetAllEntries(), IsEmpty());
    }
}

TEST_F(SyncTest, AMapDeletedDuringItsFirstUploadIsDeletedOnTheServerToo) {
    const std::string id = SaveMap(phone, 1);
    DuringUpload([&] { phone.stores.maps.DeleteMap(id); });
    // The upload that was under way still arrives. The phone must therefore remember the deletion,
    // although the map had no place on the server when it was made.
    EXPECT_EQ(cloud.Do("GET /v1/maps/mine").size(), 1);
    EXPECT_THAT(phone.stores.maps.GetVisibleEntries(), IsEmpty());
    SyncMaps(phone);
    EXPECT_THAT(cloud.Do("GET /v1/maps/mine"), IsEmpty());
}

TEST_F(SyncTest, AFavoriteDeletedDuringItsUploadIsDeletedOnTheServerToo) {
    const std::string id = phone.stores.favorites.SaveFavorite({}, "Kept", SmallCover(), "")->Id;
    DuringUpload([&] { phone.stores.favorites.DeleteFavorite(id); });
    EXPECT_EQ(cloud.Do("GET /v1/favorites").size(), 1);
    // Favorites follow the same rule as maps: the deletion outlasts the upload's answer and goes
    // out with the next sync.
    SyncMaps(phone);
    EXPECT_THAT(cloud.Do("GET /v1/favorites"), IsEmpty());
    EXPECT_THAT(phone.stores.favorites.GetAllEntries(), IsEmpty());
}

TEST_F(SyncTest, ARenameDuringAnUploadGoesWithTheNextSync) {
    const std::string id = SaveMap(phone, 1);
    // The upload already carries the old name. Its answer must not mark the map as fully synced,
    // or the new name would stay on the phone.
    DuringUpload([&] { phone.stores.maps.RenameMap(id, "Renamed"); });
    EXPECT_EQ(cloud.Do("GET /v1/maps/mine")[0]["Name"], "Bars");
    SyncMaps(phone);
    EXPECT_EQ(cloud.Do("GET /v1/maps/mine")[0]["Name"], "Renamed");
}

TEST_F(SyncTest, ARemovedMapStaysItsCreatorsOnEveryDeviceAndIsHiddenFromEveryoneElse) {
    const std::string id = SaveMap(phone, 1);
    phone.stores.maps.SetMapVisibility(id, MapVisibility::Public);
    SyncMaps(phone);
    SyncMaps(tablet);
    RemotePlayer stranger = server.Player();
    // The map has to be public first, or its absence from the list later would prove nothing.
    ASSERT_EQ(stranger.Do("GET /v1/maps/recents").size(), 1);
    RemotePlayer admin = server.Player();
    server.MakeAdmin(admin.id);
    admin.Do("DELETE /v1/maps/" + id);

    const auto keptEverywhere = [&](float height) {
        // Two syncs for each device, in turn, so that a change which one of them wrongly sent
        // would come back to the other.
        for (Device* device : {&phone, &tablet, &phone, &tablet}) SyncMaps(*device);
        for (Device* device : {&phone, &tablet}) {
            const auto entry = device->stores.maps.GetEntry(id);
            ASSERT_TRUE(entry);
            // The creator had made the map public; the removal sets it to private on both devices
            // and leaves the map itself in place.
            EXPECT_EQ(entry->Visibility, MapVisibility::Private);
            EXPECT_THAT(Heights(*device), ElementsAre(height));
        }
    };
    keptEverywhere(1);
    SaveMap(phone, 2, id);  // Its creator goes on editing it.
    keptEverywhere(2);

    // The creator can go on editing but cannot undo the removal by changing the visibility.
    EXPECT_EQ(cloud.Send("PATCH /v1/maps/" + id + "/visibility", {{"Visibility", 1}}).status, 403);
    EXPECT_THAT(stranger.Do("GET /v1/maps/recents"), IsEmpty());
    EXPECT_THAT(stranger.Do("GET /v1/maps/search/bars"), IsEmpty());
    // To a stranger the map looks as if it did not exist, and its cover is refused as well.
    EXPECT_EQ(stranger.Send("GET /v1/maps/" + id).status, 404);
    EXPECT_EQ(server.Visitor().Send("GET /covers/maps/" + id).status, 403);
}

TEST_F(SyncTest, AnEditUnderAnIdThatIsGoneForGoodSurvivesUnderANewId) {
    const std::string id = SaveMap(phone, 1);
    SyncMaps(phone);
    // A removal before removed maps were kept for their creators.
    server.Store().Write([&](Db& db) {
        // Written straight into the database: the map's row goes, and its id is entered among the
        // removed ones.
        db.Execute("DELETE FROM maps WHERE id = ?", {id});
        db.Execute("INSERT INTO removed_maps VALUES (?)", {id});
    });
    SaveMap(phone, 2, id);
    for (Device* device : {&phone, &phone, &tablet}) SyncMaps(*device);
    // The old id disappears from the phone too. The edit with height 2 lives on under a new id,
    // and that is the map which reaches the tablet.
    EXPECT_FALSE(phone.stores.maps.GetEntry(id));
    EXPECT_THAT(Heights(tablet), ElementsAre(2));
}

TEST_F(SyncTest, WhatIsDoneWithoutTheServerCatchesUp) {
    server.Stop();
    SaveMap(phone, 4);
    Earn(phone, 2);
    // These syncs fail for want of a server and must leave the work marked as unsent.
    SyncMaps(phone);
    SyncData(phone);
    server.Start();
    // The phone comes first, since the tablet can fetch only what the phone has sent by then.
    for (Device* device : {&phone, &tablet}) {
        SyncMaps(*device);
        SyncData(*device);
    }
    EXPECT_THAT(Heights(tablet), ElementsAre(4));
    EXPECT_EQ(tablet.Regrabs(), 2);
}

TEST_F(SyncTest, TriggeredSyncsKeepTheirDistance) {
    SaveMap(phone, 1);
    // Long enough for the map sync that follows the sign-in, which takes the first map along.
    Pass(0.6);
    EXPECT_EQ(cloud.Do("GET /v1/maps/mine").size(), 1);
    SaveMap(phone, 2);
    phone.stores.level.OnCustomMapSaved.Raise();
    // The trigger comes right after that sync and has to wait: after 299 seconds the second map is
    // still unsent, and 2 seconds later it is there, so syncs keep about 300 seconds apart.
    Pass(299);
    EXPECT_EQ(cloud.Do("GET /v1/maps/mine").size(), 1);
    Pass(2);
    EXPECT_EQ(cloud.Do("GET /v1/maps/mine").size(), 2);
}

TEST_F(SyncTest, PausingSendsEverythingAtOnceAndRegainedFocusSyncsTheMapsAgain) {
    Pass(0.6);  // The sign-in's map sync.
    Earn(phone, 3);
    SaveMap(phone, 1);
    Application::Current().pauseChanged.Raise(true);
    // No time passes here, so the pause does not wait for the distance that triggered syncs keep.
    Settle();
    EXPECT_EQ(cloud.Do("GET /v1/maps/mine").size(), 1);
    // The 3 regrabs can reach the tablet only if the pause sent the progress along with the maps.
    SyncData(tablet);
    EXPECT_EQ(tablet.Regrabs(), 3);

    SaveMap(phone, 2);
    Application::Current().focusChanged.Raise(false);
    // Longer than the distance between syncs, so the second map is not held back by that: losing
    // the focus simply starts no sync.
    Pass(301);
    EXPECT_EQ(cloud.Do("GET /v1/maps/mine").size(), 1);
    Application::Current().focusChanged.Raise(true);
    // Regained focus asks for a sync, which may still have to keep its distance, so the full
    // interval is allowed for.
    Pass(301);
    EXPECT_EQ(cloud.Do("GET /v1/maps/mine").size(), 2);
}
