/*
 * Interns property names in a set that lasts as long as the process, so ids compare by pointer,
 * and keeps a block's values in a flat list searched by id.
 */
#include "engine/render/PropertyBlock.h"

#include <algorithm>
#include <set>

PropertyId::PropertyId(std::string_view text) {
    static std::set<std::string, std::less<>> names;
    const auto known = names.find(text);
    // A set's nodes do not move, so this address holds while more names are added.
    name = &*(known != names.end() ? known : names.emplace(text).first);
}

void PropertyBlock::Set(PropertyId id, PropertyValue value) {
    const auto entry = std::ranges::find(entries, id, &Entry::id);
    if (entry == entries.end()) return entries.push_back({id, std::move(value)});
    entry->value = std::move(value);
}

const PropertyValue* PropertyBlock::Find(PropertyId id) const {
    const auto entry = std::ranges::find(entries, id, &Entry::id);
    return entry == entries.end() ? nullptr : &entry->value;
}
