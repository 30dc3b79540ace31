/*
 * Takes a request's target apart into path segments and query values, and builds the refusal that
 * tells a client when to come back.
 */
#include "server/http/Request.h"

#include <ranges>

#include "core/Url.h"

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (const auto part : std::views::split(text, separator)) parts.emplace_back(part.begin(), part.end());
    return parts;
}

/// What stands before the separator, and what after.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

}  // namespace

void Request::SetTarget(std::string_view target) {
    const auto [pathText, queryText] = Cut(target, '?');
    // Splitting before unescaping keeps an escaped slash inside its segment. The leading slash is
    // cut off first, or each path would begin with an empty segment.
    for (const std::string_view segment : Split(Cut(pathText, '/').second, '/')) path.push_back(Url::Unescape(segment));
    for (const std::string_view pair : Split(queryText, '&')) {
        const auto [name, value] = Cut(pair, '=');
        // A name given twice keeps its last value, and one without an equals sign gets an empty
        // value.
        query[Url::Unescape(name)] = Url::Unescape(value);
    }
}

Refusal Refusal::RetryAfter(int64_t seconds) {
    Refusal refusal(Status::TooManyRequests, "Too many requests");
    refusal.reply.headers.emplace_back("Retry-After", std::to_string(seconds));
    return refusal;
}
