#pragma once

#include <optional>
#include <string>

enum class ImageFetchStatus { Success, NotFound, Forbidden, RateLimited, Error };

/// How the download of a picture ended.
struct ImageFetchResult {
    ImageFetchStatus Status = ImageFetchStatus::Error;
    std::string Bytes;
    std::optional<double> RetryAfter;  ///< Seconds, when the server named a delay. A past date makes it negative.

    static ImageFetchResult Success(std::string bytes) { return {ImageFetchStatus::Success, std::move(bytes)}; }
    static ImageFetchResult NotFound() { return {ImageFetchStatus::NotFound}; }
    static ImageFetchResult Forbidden() { return {ImageFetchStatus::Forbidden}; }
    static ImageFetchResult RateLimited(std::optional<double> delay) {
        return {ImageFetchStatus::RateLimited, {}, delay};
    }
    static ImageFetchResult Error() { return {}; }
};
