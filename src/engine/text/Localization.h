#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Event.h"

struct Language {
    std::string_view code;  ///< "de"
    std::string_view name;  ///< In the language itself: "Deutsch".
};

/// The localisation table: every visible text by key, in each language that the game ships. It is read from
/// assets/texts/ on first use; each file there maps keys to `{"en": "...", "es": "...", ...}`.
namespace Localization {

/// Reads the table unless that has happened. Throws `AssetError` for a broken file.
void Load();

/// In the order in which they are offered to the player, English first.
std::span<const Language> Languages();

/// The place of the language with that name in `Languages()`, or -1 when the table does not offer it.
int IndexOf(std::string_view languageName);

const Language& Current();

/// A name that the table does not offer selects English.
void SetLanguage(std::string_view languageName);

/// Raised when the current language has become another one.
Event<>& LanguageChanged();

bool Has(std::string_view key);

/// The text in the current language, else in English, else the key itself. The arguments replace "{0}", "{1}" and
/// so on; a placeholder without an argument is left out.
std::string Text(std::string_view key, const std::vector<std::string>& arguments = {});

/// `count` things, as the current language says it: the texts of keys that begin with "count." are plural patterns
/// (see `CountedText`), checked as the table is read. A key that the table lacks reads as the count and the key.
std::string Count(std::string_view key, int64_t count);

}  // namespace Localization
