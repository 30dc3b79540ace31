/*
 * Derives a language code from the first locale variable that is set and not empty.
 */
#include "platform/DeviceLanguage.h"

#include <cstdlib>
#include <initializer_list>

std::string DeviceLanguage::Code() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return CodeOfLocale(locale);
    }
    return "en";
}

std::string DeviceLanguage::CodeOfLocale(std::string_view locale) {
    // The cut turns "zh_TW.UTF-8" into "zh_TW", which gives "zh-Hant", and a list such as "de:en"
    // into its first entry, "de".
    locale = locale.substr(0, locale.find_first_of(".@:"));
    const std::string_view language = locale.substr(0, locale.find('_'));
    if (language.empty() || language == "C" || language == "POSIX") return "en";
    if (locale == "zh_CN" || locale == "zh_SG") return "zh-Hans";
    if (locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO") return "zh-Hant";
    return std::string(language);
}
