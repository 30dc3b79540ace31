#include "core/tasks/CompletionSource.h"
#include "support/StoresTest.h"

namespace {

constexpr int64_t ServerNow = 1'700'000'000'000;

class Sync : public StoresTest {
protected:
    SyncDataSO& Store() { return stores->sync; }
    bool HasMarker() const { return ReadFile("uncountedChange.vlm").has_value(); }

    /// Starts a count and leaves it waiting for the server's time.
    void BeginSlowCount() {
        Store().ServerTimeProvider = [this] { return serverTime.GetTask(); };
        stores->money.AddStick();
        engine.Advance(1);
    }

    CompletionSource<std::optional<int64_t>> serverTime{Continuations::AtOnce};
};

}  // namespace

TEST_F(Sync, ABurstAcrossAllStoresIsOneRevision) {
    stores->money.AddRegrab();
    stores->settings.SetReverseTwist(true);
    stores->inventories.Unlock(Gender::MALE, CharacterCategory::HAT, 1);
    stores->characterSelection.SetData({});
    engine.Advance(0.5);
    stores->adjustments.SetBarTension(0.5f);
    engine.Advance(0.98);
    EXPECT_EQ(Store().ChangeGeneration(), 5);
    EXPECT_TRUE(HasMarker());
    engine.Advance(0.02);
    EXPECT_FALSE(HasMarker());
    Restart();
    EXPECT_EQ(Store().SyncData().revision, 1);
}

TEST_F(Sync, AChangeJustBeforeQuittingIsCountedByTheNextFlushAndOnlyOnce) {
    stores->money.AddRegrab();
    Restart();
    EXPECT_FALSE(Store().HasUnsyncedChange());
    Store().FlushPendingSaveAsync();
    EXPECT_EQ(Store().SyncData().revision, 1);

    stores->money.AddRegrab();
    Store().FlushPendingSaveAsync();
    engine.Advance(2);
    EXPECT_EQ(Store().SyncData().revision, 2);
}

TEST_F(Sync, AChangeDuringACountKeepsTheMarkerForItsOwn) {
    BeginSlowCount();
    stores->money.AddStick();
    serverTime.TrySetResult(ServerNow);
    EXPECT_EQ(Store().SyncData().lastSaveUtcTime, ServerNow);
    EXPECT_TRUE(HasMarker());
}

TEST_F(Sync, AFailedCountIsMadeUpByTheFlush) {
    stores->money.AddStick();
    std::filesystem::create_symlink("/dev/full", PathOf("syncData.vlm.tmp"));
    engine.Advance(1);
    EXPECT_TRUE(HasMarker());
    Store().FlushPendingSaveAsync();
    EXPECT_FALSE(HasMarker());
}

TEST_F(Sync, CloudDataReplacesEverythingButTheDevicesOptionsAndIsNotCounted) {
    stores->settings.SetData(SettingsData{.hideAds = true});
    stores->settings.SetShowTouchInputs(true);
    BeginSlowCount();
    Store().SetData({.SyncData = SyncData{40, 1'600'000'000},
                     .MoneyData = MoneyData{5, 6, 7},
                     .SettingsData = SettingsData{.reverseTwist = true},
                     .LevelAdjustments = LevelAdjustments{.SkyIndex = 2},
                     .IsAdmin = true});
    serverTime.TrySetResult(ServerNow);
    engine.Advance(2);
    EXPECT_FALSE(Store().HasUnsyncedChange() || HasMarker());
    EXPECT_TRUE(stores->session.IsAdmin());

    Restart();
    const PlayerData data = Store().GetData();
    EXPECT_EQ(ToJson(data.SyncData), R"({"revision":40,"lastSaveUtcTime":1600000000000})");
    EXPECT_EQ(data.MoneyData, (MoneyData{5, 6, 7}));
    EXPECT_EQ(data.LevelAdjustments->SkyIndex, 2);
    EXPECT_TRUE(data.SettingsData->reverseTwist && data.SettingsData->hideAds && data.SettingsData->showTouchInputs);
}

TEST_F(Sync, ACountPushesOnlyWhenTheLastSyncIsFifteenMinutesAgo) {
    std::vector<int> pushedRevisions;
    Store().PushPlayerData = [&](const PlayerData& data) {
        pushedRevisions.push_back(data.SyncData->revision);
        const CompletionSource<> answer;
        answer.TrySetResult();
        return answer.GetTask();
    };
    for (const double idleSeconds : {890, 10, 890, 10}) {
        engine.Advance(idleSeconds);
        stores->money.AddStick();
        engine.Advance(1);
    }
    EXPECT_THAT(pushedRevisions, testing::ElementsAre(2, 4));
}
