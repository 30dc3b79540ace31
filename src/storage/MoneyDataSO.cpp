/*
 * Keeps the record in memory, leaves the arithmetic to `MoneyRules`, and ends each change in
 * `UpdateData`, which announces it and then saves it.
 */
#include "storage/MoneyDataSO.h"

#include "storage/LocalDataProvider.h"

namespace {

constexpr const char* FILENAME = "moneyData";

}  // namespace

MoneyDataSO::MoneyDataSO(LocalDataProvider& storage)
    : storage(storage), data(storage.LoadStore<::MoneyData>(LocalDataProvider::Form::Signed, FILENAME)) {
    // Brings a loaded record into range in memory only; nothing is raised or written until the
    // next change.
    MoneyRules::Clamp(data);
}

void MoneyDataSO::SetData(const std::optional<::MoneyData>& newData) {
    if (newData) data = *newData;
    MoneyRules::Clamp(data);
    UpdateData();
}

void MoneyDataSO::Buy(const CosmeticItem& item) {
    if (item.unlockedByDefault) return;
    // A price in regrabs or sticks leaves the record as it is, but the event and the save still
    // follow.
    MoneyRules::Charge(data, item);
    UpdateData();
}

void MoneyDataSO::UpdateMoney(int amount) {
    if (amount == 0) return;
    data.moneyAmount = MoneyRules::AddMoney(data.moneyAmount, amount);
    UpdateData();
}

void MoneyDataSO::AddRegrab() {
    data.regrabsCount = MoneyRules::Increment(data.regrabsCount);
    UpdateData();
}

void MoneyDataSO::AddStick() {
    data.sticksCount = MoneyRules::Increment(data.sticksCount);
    UpdateData();
}

void MoneyDataSO::UpdateData() {
    // The record is already changed here, so listeners read the new numbers, even if the save then
    // throws.
    OnMoneyChanged.Raise();
    storage.SaveSignedObject(data, "", FILENAME);
}
