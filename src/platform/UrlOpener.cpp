/*
 * Checks that a text is a web address and starts xdg-open with it, detached from the game. True
 * tells that the program was started, not that a page appeared.
 */
#include "platform/UrlOpener.h"

#include <algorithm>
#include <cctype>

#include "core/Log.h"
#include "core/Process.h"

bool UrlOpener::IsWebAddress(std::string_view url) {
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return false;
    std::string scheme(url.substr(0, schemeEnd));
    for (char& letter : scheme) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const std::string_view rest = url.substr(schemeEnd + 3);
    return (scheme == "http" || scheme == "https") && !rest.empty() && rest.front() != '/' &&
           std::ranges::none_of(rest, [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; });
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("[UrlOpener] Only http and https addresses are opened.");
        return false;
    }
    try {
        Process({"xdg-open", std::string(url)}, {.endsWithParent = false}).Detach();
        return true;
    } catch (const std::system_error& error) {
        Log::Warning("[UrlOpener] {}", error.what());
        return false;
    }
}
