#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Chooses the installed fonts for Chinese, Japanese and Korean. The four scripts share many characters but draw
/// them differently, so the order of the fonts decides which forms a reader sees.
namespace SystemFontFallbacks {

enum class Script { SimplifiedChinese = 0, TraditionalChinese = 1, Japanese = 2, Korean = 3 };

struct InstalledFont {
    std::string family;
    std::string style;

    bool operator==(const InstalledFont&) const = default;
};

/// The script of the language first (Simplified Chinese when it has none), then the others.
std::array<Script, 4> ScriptOrder(std::string_view languageCode);

/// The best font for the script among names of the form "family - style".
std::optional<InstalledFont> FindInstalledFont(Script script, std::span<const std::string> installedNames);

/// The best font of each script in the language's order, each font once.
std::vector<InstalledFont> Choose(std::string_view languageCode, std::span<const std::string> installedNames);

/// The fonts of this device, listed once. Logs an error when none of them serves.
std::span<const std::string> InstalledNames();

}  // namespace SystemFontFallbacks
