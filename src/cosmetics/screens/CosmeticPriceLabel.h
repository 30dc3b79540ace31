#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cosmetics/model/CosmeticKinds.h"

/// Prices as the wardrobe writes them: "250 §", "40 Regrabs".
namespace CosmeticPriceLabel {
constexpr std::string_view CurrencySymbol = "§";
/// None for a kind of price that the wardrobe does not know.
std::optional<std::string> Format(int price, PriceType priceType, const std::string& sticksText,
                                  const std::string& regrabsText);
}  // namespace CosmeticPriceLabel
