#pragma once

#include <deque>
#include <functional>
#include <map>

#include "backend/ImageFetchResult.h"
#include "menu/covers/CoverImage.h"
#include "menu/covers/CoverImageCache.h"

class LocalDataProvider;

/// Brings covers onto list cells: from the cache at once, else from the device, else from the network. Requests for
/// one key are joined and served in their order by a few workers, which all pause when the server asks for that.
class CoverQueue final : public Component {
public:
    static constexpr int MaxConcurrentWorkers = 3;

    struct Downloads {
        std::function<Task<ImageFetchResult>(const std::string& url)> direct;
        std::function<Task<ImageFetchResult>(ImageSource source, const std::string& id)> fromBackend;
    };

    CoverQueue(LocalDataProvider& storage, Downloads downloads) : storage(storage), downloads(std::move(downloads)) {}

    /// A shared map's cover.
    void EnqueueImage(const std::string& id, CoverImage& image, const std::optional<std::string>& coverUrl);
    void EnqueueRoomImage(const std::string& id, CoverImage& image, const std::optional<std::string>& coverUrl);
    /// These two keep a downloaded cover on the device.
    void EnqueueCustomMapImage(const std::string& id, CoverImage& image, bool allowRemote);
    void EnqueueFavoriteMapImage(const std::string& id, CoverImage& image, bool allowRemote);
    void EnqueueResourceMapImage(const std::string& mapName, CoverImage& image);

    /// The packaged folder of the built-in maps' covers.
    static constexpr const char* ResourceFolder = "MapsCovers";

private:
    struct PendingImageRequest {
        ImageSource source;
        std::string id;
        std::string coverUrl;
        std::string cacheFolder;
        bool allowRemote = false;
        std::vector<Ref<CoverImage>> targets;

        std::string Key() const { return CoverImageCache::GetKey(source, id); }
    };

    void OnDisable() override;

    void EnqueueImageRequest(PendingImageRequest request, CoverImage& image);
    Routine Work();
    /// Empty when the cover is not on the device.
    Task<std::string> ReadLocal(PendingImageRequest request);
    Task<ImageFetchResult> Download(PendingImageRequest request);
    /// False when there is nothing to decode: the request has then ended or is back in the queue.
    bool Accept(const PendingImageRequest& request, const ImageFetchResult& result);
    void Keep(const PendingImageRequest& request, const std::string& bytes);
    void Deliver(const PendingImageRequest& request, const CoverImageCache::Cover& texture);

    LocalDataProvider& storage;
    Downloads downloads;
    CoverImageCache cache;
    std::map<std::string, PendingImageRequest> inFlightRequests;
    std::deque<std::string> pendingQueue;  ///< Keys.
    int activeWorkerCount = 0;
    double rateLimitPauseUntil = 0;
};
