#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/math/Color.h"
#include "engine/render/gl/Texture.h"

/// The name of a material property, such as "_BaseColor". It is looked up when made and cheap to compare, so keep
/// the ones that are used every frame.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const { return *name; }
    bool operator==(const PropertyId&) const = default;

private:
    const std::string* name;
};

/// A texture may be null. That of the property "_X" is tiled by the vector "_X_ST": scale u, v, then offset u, v.
using PropertyValue = std::variant<float, Vector4, Color, std::shared_ptr<Texture>>;

/// Named values for a shader. Overwriting a value allocates nothing.
class PropertyBlock {
public:
    struct Entry {
        PropertyId id;
        PropertyValue value;
    };

    PropertyBlock() = default;
    PropertyBlock(std::initializer_list<Entry> entries) : entries(entries) {}

    void Set(PropertyId id, PropertyValue value);
    void Clear() { entries.clear(); }

    bool IsEmpty() const { return entries.empty(); }
    bool Has(PropertyId id) const { return Find(id) != nullptr; }
    const PropertyValue* Find(PropertyId id) const;
    std::span<const Entry> Entries() const { return entries; }

    /// The fallback serves for a value that is absent or of another type.
    template <class T>
    T Get(PropertyId id, T fallback = {}) const {
        const T* value = std::get_if<T>(Find(id));
        return value ? *value : fallback;
    }

private:
    std::vector<Entry> entries;
};
