/*
 * Keeps the values in memory, read once from a JSON object and written back whole when `Save`
 * finds a change. The destructor saves as well. Open stores are listed in the order of opening,
 * and `Current` takes the last.
 */
#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "core/Files.h"
#include "core/Log.h"

namespace {

std::vector<Preferences*> openStores;

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file(std::move(file)) {
    Load();
    openStores.push_back(this);
}

Preferences::~Preferences() {
    Save();
    std::erase(openStores, this);
}

Preferences& Preferences::Current() {
    if (openStores.empty()) throw std::logic_error("No preferences are open");
    return *openStores.back();
}

void Preferences::Load() {
    const auto text = Files::Read(file);
    if (!text) return;
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        Log::Warning("[Preferences] {} does not parse; starting afresh.", file.string());
        std::filesystem::rename(file, file.string() + ".corrupt");
        return;
    }
    for (const auto& [key, value] : document.items()) {
        // A float of 2 is written as 2.0 and so comes back as a float. Values that are neither
        // numbers nor strings are skipped.
        if (value.is_number_integer()) values[key] = value.get<int>();
        if (value.is_number_float()) values[key] = value.get<float>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
}

void Preferences::Set(std::string_view key, Value value) {
    // The value is copied here because the next two lines still need it. A key that exists keeps
    // its old value for the comparison.
    const auto [place, added] = values.try_emplace(std::string(key), value);
    changed |= added || place->second != value;
    place->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
    changed |= values.erase(std::string(key)) > 0;
}

bool Preferences::Save() {
    if (!changed) return true;
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : values) std::visit([&](const auto& plain) { document[key] = plain; }, value);
    try {
        // Invalid UTF-8 is replaced, as the strict default would throw an exception that the
        // handler below does not catch.
        const std::string text = document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
        Files::WriteAtomically(file, text, Files::Access::OwnerOnly);
        // Cleared only after the write, so that a later call retries a failed save.
        changed = false;
    } catch (const std::system_error& error) {
        Log::Error("[Preferences] {}", error.what());
    }
    return !changed;
}
