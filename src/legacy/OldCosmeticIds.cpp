/*
 * Translates old cosmetics in two steps, from a shop position to an old id and from that to
 * today's item, with a table for each gender and category. Selections were saved as positions and
 * need both steps; unlocks were saved as ids and need only the second.
 */
#include "legacy/OldCosmeticIds.h"

#include <map>
#include <vector>

namespace {

using enum CharacterCategory;
using OldCosmeticIds::Item;

// An id in neither `unchangedIds` nor `changedIds` has no successor. The unchanged ones are looked
// up first and would hide a change to the same id.
struct Table {
    std::vector<int> positionToOldId;
    std::vector<int> unchangedIds;
    std::map<int, Item> changedIds;
};

const Table Hats{{0, 3, 4, 5, 1, 6, 10, 8, 9, 2, 7}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
// Bodies and backpacks share this order. Male position 20 is old id 19, which gives body 19 and
// backpack 2. The tables below copy these lists during static initialization, so the lists must
// stay defined above them.
const std::vector<int> MaleBodyShop{0, 1, 2, 3, 4, 5, 6, 7, 14, 15, 17, 18, 16, 9, 20, 10, 21, 11, 12, 13, 19, 8};
const std::vector<int> FemaleBodyShop{0, 1, 2, 3, 4, 5, 6, 7, 13, 14, 16, 17, 15, 8, 19, 9, 10, 11, 12, 18};

// clang-format off
const std::map<CharacterCategory, Table> MaleTables{
    {HAT, Hats},
    {HEAD, {{0, 1, 2, 5, 3, 6, 4, 7}, {0, 1, 2, 3, 4, 5, 6, 7}}},
    {BODY, {MaleBodyShop,
            {0, 1, 2, 8, 9, 10, 11, 12, 13, 16, 19, 20, 21},
            {{3, {2, "CAN"}}, {4, {2, "USA"}}, {5, {2, "JPN"}}, {6, {2, "UKR"}}, {7, {2, "RUS"}},
             {14, {2, "FRA"}}, {15, {2, "GBR"}}, {17, {2, "ITA"}}, {18, {2, "SWE"}}}}},
    {LEG, {{0, 1, 2, 3, 4, 5, 6, 13, 15, 16, 14, 8, 17, 9, 18, 10, 11, 12, 7},
           {0, 1, 2, 7, 8, 9, 10, 11, 12, 14, 17, 18},
           {{3, {2}}, {4, {2}}, {5, {2}}, {6, {2}}, {15, {2}}, {16, {2}}, {13, {0}}}}},
    {BACKPACK, {MaleBodyShop, {}, {{13, {1}}, {19, {2}}}}},
    {GRIPS, {}},
};

// Position 13 of the female bodies is old id 8, which is item 9 today.
const std::map<CharacterCategory, Table> FemaleTables{
    {HAT, Hats},
    {HEAD, {{0, 4, 1, 5, 2, 6, 3, 7}, {0, 5, 6, 7}, {{1, {2}}, {2, {3}}, {3, {4}}, {4, {1}}}}},
    {BODY, {FemaleBodyShop,
            {0, 1, 2},
            {{8, {9}}, {9, {10}}, {10, {11}}, {11, {12}}, {12, {13}}, {15, {16}}, {18, {19}}, {19, {20}},
             {3, {2, "CAN"}}, {4, {2, "USA"}}, {5, {2, "JPN"}}, {6, {2, "UKR"}}, {7, {2, "RUS"}},
             {13, {2, "FRA"}}, {14, {2, "GBR"}}, {16, {2, "ITA"}}, {17, {2, "SWE"}}}}},
    {LEG, {{0, 1, 2, 3, 4, 5, 6, 12, 14, 15, 13, 7, 16, 8, 9, 10, 11},
           {0, 1, 2, 13},
           {{7, {8}}, {8, {9}}, {9, {10}}, {10, {11}}, {11, {12}}, {16, {17}},
            {3, {2}}, {4, {2}}, {5, {2}}, {6, {2}}, {12, {2}}, {14, {2}}, {15, {2}}}}},
    {BACKPACK, {FemaleBodyShop, {}, {{12, {1}}, {18, {2}}}}},
    {GRIPS, {}},
};
// clang-format on

const Table& TableOf(Gender gender, CharacterCategory category) {
    // `at` throws for a category without an entry. Grips have an empty one, so they give no item
    // instead.
    return (gender == Gender::MALE ? MaleTables : FemaleTables).at(category);
}

}  // namespace

// No table lists -1, so `CurrentItem` finds nothing for a position outside the shop.
int OldCosmeticIds::AtShopPosition(Gender gender, CharacterCategory category, int position) {
    const std::vector<int>& shop = TableOf(gender, category).positionToOldId;
    return position >= 0 && position < std::ssize(shop) ? shop[position] : -1;
}

std::optional<Item> OldCosmeticIds::CurrentItem(Gender gender, CharacterCategory category, int oldId) {
    const Table& table = TableOf(gender, category);
    if (std::ranges::count(table.unchangedIds, oldId) > 0) return Item{oldId};
    const auto changed = table.changedIds.find(oldId);
    return changed == table.changedIds.end() ? std::nullopt : std::optional(changed->second);
}
