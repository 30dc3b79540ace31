/*
 * Keeps covers in a list ordered by use, with a map from key to list position, so that a lookup or
 * a removal needs no walk through the list. Set drops the key's old entry, makes room and inserts
 * at the front, while Erase keeps the list, the map and the byte total in step.
 */
#include "menu/covers/CoverImageCache.h"

#include <fmt/format.h>

std::string CoverImageCache::GetKey(ImageSource source, std::string_view id) {
    // Indexed by the enum's value, so the order must follow ImageSource.
    constexpr std::string_view SourceNames[] = {"LocalMap", "OnlineRoom", "Favorite", "Resource"};
    return fmt::format("{}:{}", SourceNames[static_cast<size_t>(source)], id);
}

std::optional<CoverImageCache::Cover> CoverImageCache::TryGet(const std::string& key) {
    const auto found = cache.find(key);
    if (found == cache.end()) return std::nullopt;
    // Splicing relinks the node without moving it, so the iterators stored in the map stay valid.
    lruList.splice(lruList.begin(), lruList, found->second);
    return found->second->texture;
}

void CoverImageCache::Set(const std::string& key, Cover texture) {
    // The old entry goes first, or its bytes and its place would count against its own
    // replacement.
    Remove(key);
    const size_t size = BytesOf(texture);
    MakeRoom(size);
    cache[key] = lruList.insert(lruList.begin(), {key, std::move(texture)});
    bytes += size;
}

void CoverImageCache::Remove(const std::string& key) {
    if (const auto found = cache.find(key); found != cache.end()) Erase(found->second);
}

void CoverImageCache::Clear() {
    cache.clear();
    lruList.clear();
    bytes = 0;
}

size_t CoverImageCache::BytesOf(const Cover& texture) {
    if (!texture) return 0;
    const PixelSize size = texture->Size();
    return static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * sizeof(Pixel);
}

// Walks from the least recently used entry towards the front. If all entries are held, the loop
// ends there and the cache exceeds its bounds for a while. A null texture has a use count of 0, so
// a known-missing cover can be evicted; it takes one of the 100 places but no bytes.
void CoverImageCache::MakeRoom(size_t incoming) {
    for (auto entry = lruList.end();
         entry != lruList.begin() && (Count() >= MaxCapacity || bytes + incoming > MaxBytes);) {
        if ((--entry)->IsHeld()) continue;
        // Erase returns the entry after the erased one, so the next decrement lands on the one
        // before it.
        entry = Erase(entry);
    }
}

std::list<CoverImageCache::CacheEntry>::iterator CoverImageCache::Erase(std::list<CacheEntry>::iterator entry) {
    bytes -= BytesOf(entry->texture);
    // The key lives in the list node, so the map's entry must go before the node does.
    cache.erase(entry->key);
    return lruList.erase(entry);
}
