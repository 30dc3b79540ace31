/*
 * Turns an amount and its kind into display text: money is the number and its symbol, while the
 * counted kinds take their wording from Localization.
 */
#include "cosmetics/screens/CosmeticPriceLabel.h"

#include <fmt/format.h>

#include "engine/text/Localization.h"

std::optional<std::string> CosmeticPriceLabel::Format(int price, PriceType priceType) {
    switch (priceType) {
        case PriceType::Money: return fmt::format("{} {}", price, CurrencySymbol);
        case PriceType::Regrabs: return Localization::Count(RegrabsTextKey, price);
        case PriceType::Sticks: return Localization::Count(SticksTextKey, price);
    }
    return std::nullopt;
}
