#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cosmetics/model/CosmeticKinds.h"

/// Prices and counts as the wardrobe writes them: "250 §", "1 Regrab", "40 Regrabs", in the current language.
namespace CosmeticPriceLabel {
constexpr std::string_view CurrencySymbol = "§";
constexpr std::string_view RegrabsTextKey = "count.regrabs";
constexpr std::string_view SticksTextKey = "count.sticks";

/// None for a kind of price that the wardrobe does not know.
std::optional<std::string> Format(int price, PriceType priceType);
}  // namespace CosmeticPriceLabel
