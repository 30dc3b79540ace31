/*
 * Downloads images, from our server with the session ticket or from a full URL without it, and
 * reduces the answer to an ImageFetchResult. Both routes cap the answer at MaxImageBytes and share
 * FetchImageAsync, which logs an HttpFailure and returns it as an error.
 */
#include "backend/BackendClient.h"
#include "backend/client/ApiClient.h"
#include "engine/objects/Time.h"

namespace {

constexpr size_t MaxImageBytes = 8 << 20;

// A fixed retry time takes precedence over a relative delay. Retry at second 1000 with the clock
// at 997,500 ms gives 2.5; a time already past gives a negative delay.
std::optional<double> RetryDelay(const HttpResponse& response) {
    if (!response.retryAtUnixSeconds) return response.retryAfterSeconds;
    return static_cast<double>(*response.retryAtUnixSeconds * 1000 - Time::UtcMillis()) / 1000;
}

ImageFetchResult Classify(HttpResponse response, bool mapForbidden) {
    if (response.IsSuccess()) return ImageFetchResult::Success(std::move(response.body));
    if (response.status == 404) return ImageFetchResult::NotFound();
    if (response.status == 403 && mapForbidden) return ImageFetchResult::Forbidden();
    if (response.status == 429) return ImageFetchResult::RateLimited(RetryDelay(response));
    return ImageFetchResult::Error();
}

Task<ImageFetchResult> FetchImageAsync(Task<HttpResponse> download, std::string url, bool mapForbidden,
                                       const char* failureLogPrefix) {
    try {
        co_return Classify(co_await download, mapForbidden);
    } catch (const HttpFailure& failure) {
        Log::Warning("{} {}: {}", failureLogPrefix, url, failure.what());
        co_return ImageFetchResult::Error();
    }
}

}  // namespace

Task<ImageFetchResult> BackendClient::FetchImageInternalAsync(std::string path) {
    if (!IsLoggedIn()) co_return ImageFetchResult::Error();
    const auto download = api->SendRequestAsync({.url = path, .maxAnswerBytes = MaxImageBytes});
    co_return co_await FetchImageAsync(download, path, false, "Image fetch failed for");
}

Task<ImageFetchResult> BackendClient::FetchImageDirectAsync(std::string url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) co_return ImageFetchResult::Error();
    // Sent through `link` rather than ApiClient, so the session ticket is not added for a foreign
    // host.
    const auto download = link.Send({.url = url, .maxAnswerBytes = MaxImageBytes});
    co_return co_await FetchImageAsync(download, url, true, "Direct image fetch failed for");
}
