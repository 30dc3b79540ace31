/*
 * Serves cover requests through a queue of keys and a few worker routines. Enqueueing answers from
 * the cache, or else joins the key's request in inFlightRequests and queues the key if it is new.
 * A worker then reads the device, downloads if that is allowed and needed, decodes, and delivers
 * the texture to the cache and to the waiting images. A queued key has its entry in
 * inFlightRequests until its request ends, and a rate limit sets one pause time that the workers
 * share.
 */
#include "menu/covers/CoverQueue.h"

#include <algorithm>

#include "backend/dto/PictureLimits.h"
#include "engine/objects/Time.h"
#include "engine/objects/Wait.h"
#include "menu/covers/CoverFetchPolicy.h"
#include "menu/covers/WebPImageLoader.h"
#include "storage/LocalDataProvider.h"
#include "storage/maps/FavoriteLibrary.h"
#include "storage/maps/MapLibrary.h"

namespace {

constexpr double ShortestPauseSeconds = 0.1;

/// Every cover, the built-in ones and those kept on the device too: a favourite's was downloaded once, and a room's
/// is the cover of its creator's map.
constexpr ImageCodec::Size Cover = VelmoraShared::Validation::PictureLimits::Cover;

/// A room's cover is whatever its creator's device sent.
WebPImageLoader::Formats FormatsOf(ImageSource source) {
    return source == ImageSource::OnlineRoom ? WebPImageLoader::Formats::AlsoPngAndJpeg
                                             : WebPImageLoader::Formats::WebP;
}

}  // namespace

void CoverQueue::EnqueueImage(const std::string& id, CoverImage& image, const std::optional<std::string>& coverUrl) {
    // With no cache folder, the device is neither read nor written for this cover.
    EnqueueImageRequest({ImageSource::LocalMap, id, coverUrl.value_or(""), {}, true}, image);
}

void CoverQueue::EnqueueRoomImage(const std::string& id, CoverImage& image,
                                  const std::optional<std::string>& coverUrl) {
    EnqueueImageRequest({ImageSource::OnlineRoom, id, coverUrl.value_or(""), {}, true}, image);
}

void CoverQueue::EnqueueCustomMapImage(const std::string& id, CoverImage& image, bool allowRemote) {
    EnqueueImageRequest({ImageSource::LocalMap, id, {}, MapLibrary::COVERS_FOLDER, allowRemote}, image);
}

void CoverQueue::EnqueueFavoriteMapImage(const std::string& id, CoverImage& image, bool allowRemote) {
    EnqueueImageRequest({ImageSource::Favorite, id, {}, FavoriteLibrary::COVERS_FOLDER, allowRemote}, image);
}

void CoverQueue::EnqueueResourceMapImage(const std::string& mapName, CoverImage& image) {
    // The remaining fields keep their defaults, so allowRemote is false and a built-in cover is
    // never downloaded.
    EnqueueImageRequest({ImageSource::Resource, mapName}, image);
}

void CoverQueue::OnDisable() {
    // The workers must stop before the map is cleared, because they hold references into it across
    // their waits.
    StopAllRoutines();
    cache.Clear();
    inFlightRequests.clear();
    pendingQueue.clear();
    // Stopped workers never reach their own decrement, so the count is reset here. The rate
    // limit's pause is left to run on.
    activeWorkerCount = 0;
}

void CoverQueue::EnqueueImageRequest(PendingImageRequest request, CoverImage& image) {
    // Set before anything else, so that a late delivery for the cell's previous key no longer
    // matches.
    image.key = request.Key();
    const auto cached = cache.TryGet(image.key);
    image.Show(cached.value_or(nullptr));
    // A known-missing cover is a cached null: the optional has a value, the image is cleared and
    // no request is made.
    if (cached || request.id.empty()) return;

    const auto [inFlight, isNew] = inFlightRequests.try_emplace(image.key, request);
    // One caller that allows the network is enough for all who joined. Work reads this flag after
    // its local read, so a caller that joins during that read still counts.
    inFlight->second.allowRemote |= request.allowRemote;
    inFlight->second.targets.emplace_back(image);
    // The key is already queued or being worked on, and queueing it again would outlive its entry
    // in the map.
    if (!isNew) return;

    pendingQueue.push_back(image.key);
    if (activeWorkerCount < MaxConcurrentWorkers) std::ignore = StartRoutine(Work());
}

Routine CoverQueue::Work() {
    ++activeWorkerCount;
    while (true) {
        const double pause = rateLimitPauseUntil - Time::Real();
        // A remaining pause of 0.02 seconds is stretched to 0.1.
        if (pause > 0) co_await Wait::RealSeconds(std::max(pause, ShortestPauseSeconds));
        if (pendingQueue.empty()) break;
        const std::string key = std::move(pendingQueue.front());
        pendingQueue.pop_front();

        // References into a std::map survive the insertion and removal of other keys, so this one
        // stays good across the waits below. It also shows the targets that join in the meantime.
        const PendingImageRequest& request = inFlightRequests.at(key);
        std::string bytes = co_await ReadLocal(request);
        bool isDownloaded = false;
        if (bytes.empty() && request.allowRemote) {
            const ImageFetchResult result = co_await Download(request);
            // Accept may have erased the request, so the reference must not be used after a false.
            if (!Accept(request, result)) continue;
            bytes = result.Bytes;
            isDownloaded = true;
        }
        if (!bytes.empty()) {
            const CoverImageCache::Cover texture =
                co_await WebPImageLoader::DecodeAsync(bytes, Cover, FormatsOf(request.source));
            // Only a picture: the device keeps no bytes that it could not show, nor sends them on with a room.
            if (texture && isDownloaded) Keep(request, bytes);
            Deliver(request, texture);
        }
        // With no bytes and no leave to download, the request ends here with nothing cached, and
        // the next showing tries again.
        inFlightRequests.erase(key);
    }
    --activeWorkerCount;
}

Task<std::string> CoverQueue::ReadLocal(PendingImageRequest request) {
    std::optional<std::string> bytes;
    try {
        if (request.source == ImageSource::Resource) {
            bytes = co_await storage.LoadResourceWebPAsync(ResourceFolder, request.id);
        } else if (!request.cacheFolder.empty()) {
            bytes = co_await storage.LoadWebPAsync(request.cacheFolder, request.id);
        }
    } catch (const std::exception&) {  // The storage has reported it.
    }
    // A cover that is absent and a read that failed both give an empty string, which sends Work on
    // to the network if that is allowed.
    co_return bytes.value_or("");
}

Task<ImageFetchResult> CoverQueue::Download(PendingImageRequest request) {
    if (!request.coverUrl.empty()) {
        const ImageFetchResult result = co_await downloads.direct(request.coverUrl);
        // A Forbidden answer from the direct address falls through to the backend; other answers
        // are final. The component may have gone during the wait, hence the check before its
        // members are used again.
        if (result.Status != ImageFetchStatus::Forbidden || !Exists()) co_return result;
    }
    co_return co_await downloads.fromBackend(request.source, request.id);
}

bool CoverQueue::Accept(const PendingImageRequest& request, const ImageFetchResult& result) {
    // A copy, because the key is still needed when the request itself is erased.
    const std::string key = request.Key();
    switch (CoverFetchPolicy::Classify(result)) {
        case CoverFetchOutcome::Use: return true;
        case CoverFetchOutcome::RetryLater:
            rateLimitPauseUntil = Time::Real() + CoverFetchPolicy::RateLimitBackoffSeconds(result.RetryAfter);
            // The request keeps its entry and its targets, and goes behind the keys that are
            // already waiting.
            pendingQueue.push_back(key);
            return false;
        case CoverFetchOutcome::MarkMissing: cache.SetNegative(key); break;
        case CoverFetchOutcome::Drop: break;
    }
    inFlightRequests.erase(key);
    return false;
}

void CoverQueue::Keep(const PendingImageRequest& request, const std::string& bytes) {
    try {
        if (!request.cacheFolder.empty()) storage.SaveWebP(bytes, request.cacheFolder, request.id);
    } catch (const std::exception&) {  // The storage has reported it, and the cover can still be shown.
    }
}

void CoverQueue::Deliver(const PendingImageRequest& request, const CoverImageCache::Cover& texture) {
    const std::string key = request.Key();
    // A null texture is stored too, so bytes that did not decode are not fetched again while the
    // entry lasts.
    cache.Set(key, texture);
    if (!texture) return Log::Error("Cover decode failed: {}", key);
    for (CoverImage* image : request.targets) {
        // The cell may have been destroyed, or reused for another cover, since it asked.
        if (image && image->key == key) image->FadeIn(texture);
    }
}
