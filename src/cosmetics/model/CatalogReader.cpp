/*
 * Builds the cosmetic catalogue from its JSON tree, one helper for each level: genders,
 * categories, items and attributes, with the country textures read separately at the end. The
 * helpers also enforce rules that the lookups rely on, such as unique item indices and categories
 * that are not empty. Errors are raised on the node concerned, so that they can point to the place
 * in the content.
 */
#include "core/Lookup.h"
#include "core/json/ContentNode.h"
#include "cosmetics/model/CharacterDefinitionsSO.h"

namespace {

// Indexed by the number of the category, so the order must match the enum: BODY is 2 and finds
// "BODY". Swapping two names would load items into the wrong category.
constexpr std::array<std::string_view, AllCharacterCategories.size()> CategoryNames{"HAT", "HEAD",     "BODY",
                                                                                    "LEG", "BACKPACK", "GRIPS"};

/// Calls `read(gender, member)` for the members "MALE" and "FEMALE".
void ForEachGender(const ContentNode& node, auto read) {
    node.AllowOnly({"MALE", "FEMALE"});
    // MALE is read directly because it is required, while FEMALE goes through Find and may be
    // absent. MALE also comes first in the lists that the callers fill.
    read(Gender::MALE, node["MALE"]);
    if (const auto female = node.Find("FEMALE")) read(Gender::FEMALE, *female);
}

CosmeticAttributeDefinition ReadAttribute(const ContentNode& node) {
    using Key = CosmeticAttributeKey;
    using Type = CosmeticAttributeType;
    node.AllowOnly({"key", "type", "default"});
    // Material and Sprite are missing from the type names on purpose of the format: the chain
    // below has no default to read for them.
    CosmeticAttributeDefinition attribute{
        .key = node["key"].OneOf<Key>({{"SkinTone", Key::SkinTone},
                                       {"MainColor", Key::MainColor},
                                       {"CountryTexture", Key::CountryTexture},
                                       {"HairColor", Key::HairColor}}),
        .type = node["type"].OneOf<Type>(
            {{"Int", Type::Int}, {"Float", Type::Float}, {"String", Type::String}, {"Color", Type::Color}}),
    };
    // What the default must look like depends on the type read above. Just the matching field is
    // filled, and the others keep their initial values.
    const ContentNode value = node["default"];
    if (attribute.type == Type::Int) attribute.defaultInt = value.As<int>();
    if (attribute.type == Type::Float) attribute.defaultFloat = value.As<float>();
    if (attribute.type == Type::String) attribute.defaultString = value.As<std::string>();
    if (attribute.type == Type::Color) attribute.defaultColor = SerializableColor::FromColor(value.As<Color>());
    return attribute;
}

CosmeticItem ReadItem(const ContentNode& node) {
    node.AllowOnly({"index", "part", "icon", "priceType", "price", "unlockedByDefault", "isHidden", "attributes"});
    CosmeticItem item{
        .index = node["index"].As<int>(),
        .part = node["part"].As<std::string>(),
        .icon = node.Get<std::string>("icon", ""),
        .price = node.Get("price", 0),
        .unlockedByDefault = node.Get("unlockedByDefault", false),
        .isHidden = node.Get("isHidden", false),
    };
    // Without this member the item keeps Money, the initial value in CosmeticItem.
    if (const auto priceType = node.Find("priceType")) {
        item.priceType = priceType->OneOf<PriceType>(
            {{"Money", PriceType::Money}, {"Regrabs", PriceType::Regrabs}, {"Sticks", PriceType::Sticks}});
    }
    for (const ContentNode& attribute : node.Items("attributes")) item.attributes.push_back(ReadAttribute(attribute));
    return item;
}

CategoryDefinitionSO ReadCategory(CharacterCategory category, const ContentNode& node) {
    CategoryDefinitionSO definition{category};
    for (const ContentNode& itemNode : node.Items()) {
        CosmeticItem item = ReadItem(itemNode);
        // The check has to come before the item is added, or the item would find itself.
        // Selections and inventories refer to items by index, and a lookup stops at the first
        // match, so a second item with the same index could never be reached.
        if (FindBy(definition.items, &CosmeticItem::index, item.index)) itemNode["index"].Fail("is used twice");
        definition.items.push_back(std::move(item));
    }
    // CategoryDefinitionSO::GetCosmeticItem falls back to the first item for an unknown index,
    // which needs at least one item to exist.
    if (definition.items.empty()) node.Fail("needs at least one item");
    return definition;
}

CountryTextureSO ReadCountry(const ContentNode& node) {
    node.AllowOnly({"key", "bodyTextures"});
    CountryTextureSO country{node["key"].As<std::string>()};
    // A country that gives no FEMALE texture simply gets no entry for that gender.
    ForEachGender(node["bodyTextures"], [&](Gender gender, const ContentNode& texture) {
        country.genderTextures.push_back({gender, texture.As<std::string>()});
    });
    return country;
}

}  // namespace

CharacterDefinitionsSO CharacterDefinitionsSO::Read(const ContentNode& root) {
    CharacterDefinitionsSO catalog;
    ForEachGender(root["definitions"], [&](Gender gender, const ContentNode& node) {
        // The reference stays valid while the categories are filled, because the list of
        // definitions grows again only at the next gender.
        CharacterDefinitionSO& definition = catalog.definitions.emplace_back(gender);
        for (const CharacterCategory category : AllCharacterCategories) {
            // Going through all categories, not through the members present, makes each gender
            // supply every one of them, if only with a single item.
            definition.categories.push_back(ReadCategory(category, node[CategoryNames[static_cast<int>(category)]]));
        }
    });
    for (const ContentNode& node : root.Items("countryTextures")) catalog.countryTextures.push_back(ReadCountry(node));
    return catalog;
}
