#pragma once

#include <algorithm>
#include <memory>

/// The first item whose member equals the key, or null.
template <class Items, class Member, class Key>
auto* FindBy(Items& items, Member member, const Key& key) {
    const auto found = std::ranges::find(items, key, member);
    return found == items.end() ? nullptr : std::to_address(found);
}

/// The same, appending a new item with that key when there is none.
template <class Items, class Member, class Key>
auto& FindOrAddBy(Items& items, Member member, const Key& key) {
    if (auto* found = FindBy(items, member, key)) return *found;
    auto& added = items.emplace_back();
    added.*member = key;
    return added;
}
