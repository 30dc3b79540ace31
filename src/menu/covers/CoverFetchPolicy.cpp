/*
 * Turns the result of a cover download into one of four outcomes, and the wait a server asks for
 * into a bounded pause for CoverQueue's workers.
 */
#include "menu/covers/CoverFetchPolicy.h"

#include <algorithm>

CoverFetchOutcome CoverFetchPolicy::Classify(const ImageFetchResult& result) {
    switch (result.Status) {
        case ImageFetchStatus::NotFound: return CoverFetchOutcome::MarkMissing;
        case ImageFetchStatus::RateLimited: return CoverFetchOutcome::RetryLater;
        case ImageFetchStatus::Forbidden:
        case ImageFetchStatus::Error: return CoverFetchOutcome::Drop;
        case ImageFetchStatus::Success: break;
    }
    // A success that carries no bytes counts as a missing cover, the same as NotFound.
    return result.Bytes.empty() ? CoverFetchOutcome::MarkMissing : CoverFetchOutcome::Use;
}

float CoverFetchPolicy::RateLimitBackoffSeconds(std::optional<double> retryAfterSeconds) {
    const auto seconds = static_cast<float>(retryAfterSeconds.value_or(DefaultRateLimitBackoffSeconds));
    // No value gives 2 seconds, 0.3 is raised to 1 and 60 is cut to 10.
    return std::clamp(seconds, MinRateLimitBackoffSeconds, MaxRateLimitBackoffSeconds);
}
