#pragma once

#include <array>
#include <cstdint>

// Save files, requests and room messages hold these as numbers, so their order is fixed.
namespace Velmora::Domain {

enum class CharacterCategory : uint8_t { HAT, HEAD, BODY, LEG, BACKPACK, GRIPS };
enum class Gender : int32_t { MALE, FEMALE };
enum class CosmeticAttributeKey : uint16_t { SkinTone, MainColor, CountryTexture, HairColor };
enum class CosmeticAttributeType : uint8_t { Int, Float, String, Color, Material, Sprite };

/// Money is spent; regrabs and sticks only have to be reached.
enum class PriceType : int32_t { Money, Regrabs, Sticks };

}  // namespace Velmora::Domain

using Velmora::Domain::CharacterCategory;
using Velmora::Domain::CosmeticAttributeKey;
using Velmora::Domain::CosmeticAttributeType;
using Velmora::Domain::Gender;
using Velmora::Domain::PriceType;

constexpr std::array AllCharacterCategories{CharacterCategory::HAT,      CharacterCategory::HEAD,
                                            CharacterCategory::BODY,     CharacterCategory::LEG,
                                            CharacterCategory::BACKPACK, CharacterCategory::GRIPS};
