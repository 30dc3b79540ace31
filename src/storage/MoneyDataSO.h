#pragma once

#include "core/Event.h"
#include "storage/MoneyData.h"

class LocalDataProvider;

/// The player's money and counts of regrabs and sticks. Every change raises the event and is then written at once,
/// signed; when that write throws, the change stays in memory.
class MoneyDataSO {
public:
    explicit MoneyDataSO(LocalDataProvider& storage);

    Event<> OnMoneyChanged;

    const ::MoneyData& MoneyData() const { return data; }
    /// Without a record the current one stays.
    void SetData(const std::optional<::MoneyData>& newData);

    bool CanBuy(const CosmeticItem& item) const { return MoneyRules::CanBuy(data, item); }
    void Buy(const CosmeticItem& item);

    /// Adds the amount, which may be negative.
    void UpdateMoney(int amount);
    void AddRegrab();
    void AddStick();

private:
    void UpdateData();

    LocalDataProvider& storage;
    ::MoneyData data;
};
