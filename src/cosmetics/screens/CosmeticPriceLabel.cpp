#include "cosmetics/screens/CosmeticPriceLabel.h"

#include <fmt/format.h>

std::optional<std::string> CosmeticPriceLabel::Format(int price, PriceType priceType, const std::string& sticksText,
                                                      const std::string& regrabsText) {
    switch (priceType) {
        case PriceType::Money: return fmt::format("{} {}", price, CurrencySymbol);
        case PriceType::Regrabs: return fmt::format("{} {}", price, regrabsText);
        case PriceType::Sticks: return fmt::format("{} {}", price, sticksText);
    }
    return std::nullopt;
}
