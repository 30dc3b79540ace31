#pragma once

#include <string>
#include <string_view>

/// The language that the player has chosen in the operating system.
namespace DeviceLanguage {

/// A language code such as "de". Chinese gives "zh-Hans" or "zh-Hant", or plain "zh" when the script cannot be
/// told. Without a choice it is "en".
std::string Code();

/// The same for a locale name such as "zh_TW.UTF-8".
std::string CodeOfLocale(std::string_view locale);

}  // namespace DeviceLanguage
