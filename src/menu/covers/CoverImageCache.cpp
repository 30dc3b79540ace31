#include "menu/covers/CoverImageCache.h"

#include <fmt/format.h>

std::string CoverImageCache::GetKey(ImageSource source, std::string_view id) {
    constexpr std::string_view SourceNames[] = {"LocalMap", "OnlineRoom", "Favorite", "Resource"};
    return fmt::format("{}:{}", SourceNames[static_cast<size_t>(source)], id);
}

std::optional<CoverImageCache::Cover> CoverImageCache::TryGet(const std::string& key) {
    const auto found = cache.find(key);
    if (found == cache.end()) return std::nullopt;
    lruList.splice(lruList.begin(), lruList, found->second);
    return found->second->texture;
}

void CoverImageCache::Set(const std::string& key, Cover texture) {
    Remove(key);
    MakeRoom();
    cache[key] = lruList.insert(lruList.begin(), {key, std::move(texture)});
}

void CoverImageCache::Remove(const std::string& key) {
    if (const auto removed = cache.extract(key)) lruList.erase(removed.mapped());
}

void CoverImageCache::Clear() {
    cache.clear();
    lruList.clear();
}

void CoverImageCache::MakeRoom() {
    for (auto entry = lruList.end(); entry != lruList.begin() && Count() >= MaxCapacity;) {
        if ((--entry)->IsHeld()) continue;
        cache.erase(entry->key);
        entry = lruList.erase(entry);
    }
}
