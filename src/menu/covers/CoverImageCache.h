#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/gl/Texture.h"

enum class ImageSource {
    LocalMap = 0,  ///< The player's own maps and the shared ones, which have one space of ids.
    OnlineRoom = 1,
    Favorite = 2,
    Resource = 3,  ///< Built-in maps, by name.
};

/// Decoded covers by key, and the keys known to have none. The least recently used entry makes room for a new one,
/// until both the count and the pixels' bytes are within their bounds.
///
/// A widget that shows a cover shares its texture. That keeps the entry from being evicted, and keeps the picture
/// alive when the entry is replaced or the cache is cleared.
class CoverImageCache {
public:
    static constexpr size_t MaxCapacity = 100;
    /// Bytes of RGBA pixels: about 70 covers of the size that the game makes, several screens of cells.
    static constexpr size_t MaxBytes = 64 << 20;

    using Cover = std::shared_ptr<Texture>;

    /// "LocalMap:<id>"
    static std::string GetKey(ImageSource source, std::string_view id);

    /// Nothing for an unknown key, and null for a cover that is known to be missing.
    std::optional<Cover> TryGet(const std::string& key);

    void Set(const std::string& key, Cover texture);
    void SetNegative(const std::string& key) { Set(key, nullptr); }
    void Remove(const std::string& key);
    void Clear();

    size_t Count() const { return lruList.size(); }
    /// Of the pixels of every cached cover, shown or not.
    size_t Bytes() const { return bytes; }

private:
    struct CacheEntry {
        std::string key;
        Cover texture;

        bool IsHeld() const { return texture.use_count() > 1; }
    };

    static size_t BytesOf(const Cover& texture);

    /// For a new entry of `incoming` bytes.
    void MakeRoom(size_t incoming);
    std::list<CacheEntry>::iterator Erase(std::list<CacheEntry>::iterator entry);

    std::list<CacheEntry> lruList;  ///< Most recently used first.
    std::unordered_map<std::string, std::list<CacheEntry>::iterator> cache;
    size_t bytes = 0;
};
