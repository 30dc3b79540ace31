#pragma once

#include "core/json/RecordFields.h"
#include "cosmetics/model/CharacterDefinitionsSO.h"

namespace Velmora::Domain {

/// What the player has earned.
struct MoneyData {
    int moneyAmount = 0;
    int regrabsCount = 0;
    int sticksCount = 0;
    RECORD_FIELDS(moneyAmount, regrabsCount, sticksCount)

    bool operator==(const MoneyData&) const = default;
};

}  // namespace Velmora::Domain

using Velmora::Domain::MoneyData;

/// Keeps the numbers in range, and prices items.
namespace MoneyRules {

constexpr int MaxMoney = 10'000'000;

void Clamp(MoneyData& data);
bool CanBuy(const MoneyData& data, const CosmeticItem& item);
/// Only money is spent. A price in regrabs or sticks is a count to be reached.
void Charge(MoneyData& data, const CosmeticItem& item);
int AddMoney(int moneyAmount, int amount);
/// Stops at the largest int.
int Increment(int count);

}  // namespace MoneyRules
