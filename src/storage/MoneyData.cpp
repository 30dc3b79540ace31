/*
 * Does the arithmetic on a `MoneyData` without storing or announcing anything: money stays between
 * 0 and `MaxMoney`, and the counts do not fall below 0.
 */
#include "storage/MoneyData.h"

#include <algorithm>
#include <limits>

void MoneyRules::Clamp(MoneyData& data) {
    data.moneyAmount = std::clamp(data.moneyAmount, 0, MaxMoney);
    data.regrabsCount = std::max(data.regrabsCount, 0);
    data.sticksCount = std::max(data.sticksCount, 0);
}

bool MoneyRules::CanBuy(const MoneyData& data, const CosmeticItem& item) {
    if (item.unlockedByDefault) return true;
    switch (item.priceType) {
        case PriceType::Money: return data.moneyAmount >= item.price;
        case PriceType::Regrabs: return data.regrabsCount >= item.price;
        case PriceType::Sticks: return data.sticksCount >= item.price;
    }
    // A price type that matches no case cannot be bought.
    return false;
}

void MoneyRules::Charge(MoneyData& data, const CosmeticItem& item) {
    if (item.unlockedByDefault || item.priceType != PriceType::Money) return;
    // A negative price counts as 0, so a charge cannot add money. A price of 80 with 50 in hand
    // leaves 0.
    data.moneyAmount = AddMoney(data.moneyAmount, -std::max(item.price, 0));
}

int MoneyRules::AddMoney(int moneyAmount, int amount) {
    // Added in 64 bits, because 10,000,000 plus the largest int would overflow an int before the
    // clamp could act.
    return static_cast<int>(std::clamp<int64_t>(int64_t{moneyAmount} + amount, 0, MaxMoney));
}

int MoneyRules::Increment(int count) {
    return count == std::numeric_limits<int>::max() ? count : count + 1;
}
