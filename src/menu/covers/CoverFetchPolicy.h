#pragma once

#include "backend/ImageFetchResult.h"

enum class CoverFetchOutcome {
    Drop = 0,  ///< Nothing is remembered, so the next showing asks again.
    RetryLater = 1,
    MarkMissing = 2,
    Use = 3,
};

/// What the answer to a cover's download means.
namespace CoverFetchPolicy {

constexpr float DefaultRateLimitBackoffSeconds = 2;
constexpr float MinRateLimitBackoffSeconds = 1;
constexpr float MaxRateLimitBackoffSeconds = 10;

CoverFetchOutcome Classify(const ImageFetchResult& result);

float RateLimitBackoffSeconds(std::optional<double> retryAfterSeconds);

}  // namespace CoverFetchPolicy
