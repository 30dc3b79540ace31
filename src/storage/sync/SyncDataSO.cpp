/*
 * Turns bursts of store changes into single steps of the revision, and passes data between the
 * stores and the cloud. Local changes enter through UpdateData(), and the debouncer's callback
 * counts them and may push them. The cloud's data enters through SetData(), where `isSyncing`
 * keeps the stores' own events from passing for local changes. Since counting waits for the
 * server's clock, `changeGeneration` and `replacements` are compared before and after the wait to
 * notice what happened meanwhile.
 */
#include "storage/sync/SyncDataSO.h"

#include "core/ScopeExit.h"
#include "engine/objects/Time.h"
#include "storage/sync/PlayerStores.h"

namespace {

constexpr const char* FILENAME = "syncData";
constexpr const char* UNCOUNTED_CHANGE_FILENAME = "uncountedChange";
constexpr int SAVE_DELAY_MS = 1000;
constexpr double SYNC_INTERVAL = 900;  ///< Seconds.

}  // namespace

SyncDataSO::SyncDataSO(PlayerStores& stores)
    : stores(stores),
      hasUncountedChange(stores.storage.FileExists("", UNCOUNTED_CHANGE_FILENAME)),
      debounce(SAVE_DELAY_MS, [this] { CountAndPush(); }) {
    Replace(stores.storage.LoadStore<::SyncData>(LocalDataProvider::Form::Signed, FILENAME));
    for (Event<>* changed :
         {&stores.money.OnMoneyChanged, &stores.settings.OnSettingsChanged,
          &stores.inventories.OnCosmeticInventoriesChanged, &stores.characterSelection.OnCharacterSelectionChanged}) {
        changed->Subscribe(*this, [this] { UpdateData(); });
    }
    stores.adjustments.OnLevelAdjustmentsChanged.Subscribe(*this, [this, &stores] {
        if (!stores.adjustments.IsEditingMap()) UpdateData();
    });
}

PlayerData SyncDataSO::GetData() const {
    return {data,
            stores.money.MoneyData(),
            stores.settings.SettingsData(),
            stores.inventories.CosmeticInventories(),
            stores.characterSelection.CharacterSelection(),
            stores.adjustments.PlayerAdjustments()};
}

void SyncDataSO::SetData(const PlayerData& playerData) {
    isSyncing = true;
    // Also clears the flag when a store throws; left set, it would make UpdateData() ignore every
    // later change.
    const ScopeExit endSync([this] { isSyncing = false; });
    lastSyncTime = Time::Real();
    SetUncountedChange(false);
    syncedChangeGeneration = changeGeneration;
    Replace(playerData.SyncData.value_or(::SyncData()));
    Save();

    std::optional<SettingsData> settings = playerData.SettingsData;
    // The device's own `hideAds` wins over the cloud's value.
    if (settings) settings->hideAds = stores.settings.SettingsData().hideAds;
    stores.money.SetData(playerData.MoneyData);
    stores.settings.SetData(settings);
    stores.inventories.SetData(playerData.CosmeticInventories);
    stores.characterSelection.SetData(playerData.CharacterSelection);
    stores.adjustments.SetPlayerAdjustments(playerData.LevelAdjustments);
    stores.session.SetIsAdmin(playerData.IsAdmin);
}

void SyncDataSO::StartOver() {
    debounce.Cancel();
    // Makes a request already under way see a moved generation. SetData() then notes the new
    // number as synced, so 4 becomes 5 on both sides and HasUnsyncedChange() is false.
    ++changeGeneration;
    SetData({.SyncData = ::SyncData(),
             .MoneyData = ::MoneyData(),
             .CosmeticInventories = ::CosmeticInventories(),
             .CharacterSelection = ::CharacterSelection(),
             .LevelAdjustments = ::LevelAdjustments()});
}

Task<> SyncDataSO::FlushPendingSaveAsync() {
    const Ref<SyncDataSO> self(this);
    try {
        // The running count may clear the marker itself, so the flag is read only after it;
        // otherwise one change could raise the revision twice.
        if (countInFlight.IsRunning()) co_await countInFlight;
        if (!self || !hasUncountedChange) co_return;
        debounce.Cancel();
        co_await CountLocalChangeAsync();
    } catch (const std::exception& error) {
        Log::Warning("Failed to count the pending change before the login sync: {}", error.what());
    }
}

Task<> SyncDataSO::CountLocalChangeAsync() {
    return countInFlight = CountChangeAsync();
}

void SyncDataSO::UpdateData() {
    if (isSyncing) return;
    ++changeGeneration;
    SetUncountedChange(true);
    debounce.Restart();
}

Task<> SyncDataSO::CountAndPush() {
    const Ref<SyncDataSO> self(this);
    co_await CountLocalChangeAsync();
    // After a sync at second 100, nothing is pushed until second 1000 has passed. The count is
    // saved either way.
    if (!self || !PushPlayerData || Time::Real() <= lastSyncTime + SYNC_INTERVAL) co_return;
    co_await PushPlayerData(GetData());
    if (self) lastSyncTime = Time::Real();
}

Task<> SyncDataSO::CountChangeAsync() {
    const Ref<SyncDataSO> self(this);
    const int countedGeneration = changeGeneration;
    const int countedRecord = replacements;
    data.revision = MoneyRules::Increment(data.revision);
    if (ServerTimeProvider) {
        const std::optional<int64_t> now = co_await ServerTimeProvider();
        // SetData() ran during the wait: the new record must not get the time of a count that
        // belonged to the old one.
        if (!self || replacements != countedRecord) co_return;
        if (now) data.lastSaveUtcTime = *now;
    }
    Save();
    // If the generation went from 3 to 4 during the wait, the marker stays, because the newer
    // change still awaits its own count.
    if (changeGeneration == countedGeneration) SetUncountedChange(false);
}

void SyncDataSO::SetUncountedChange(bool value) {
    // The file is touched only when the flag flips, so a burst of changes writes it once.
    if (std::exchange(hasUncountedChange, value) == value) return;
    try {
        if (value) {
            stores.storage.SaveObject(true, "", UNCOUNTED_CHANGE_FILENAME);
        } else {
            stores.storage.DeleteFile("", UNCOUNTED_CHANGE_FILENAME);
        }
    } catch (const std::exception& error) {
        Log::Warning("Failed to record the uncounted-change marker: {}", error.what());
    }
}

void SyncDataSO::Replace(const ::SyncData& newData) {
    // A save time of 1,700,000,000 is taken as seconds and becomes 1,700,000,000,000.
    data = {newData.revision, SyncData::NormalizeSaveTime(newData.lastSaveUtcTime)};
    ++replacements;
}

void SyncDataSO::Save() {
    stores.storage.SaveSignedObject(data, "", FILENAME);
}
