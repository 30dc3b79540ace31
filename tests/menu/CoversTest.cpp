/*
 * Runs the cover queue against a scripted network and looks at which requests it makes, in what
 * order, and which picture each image ends up showing. A request goes through Ask, which records
 * its key and hands out an unfinished task; Answer finishes that task and moves the engine on.
 * Reading and decoding happen on worker threads, so a test polls with Eventually before it looks
 * at a picture. The closing tests use the cache and the cropping arithmetic directly, without a
 * queue.
 */
#include <thread>

#include "core/Files.h"
#include "core/image/ImageCodec.h"
#include "engine/ui/Widgets.h"
#include "menu/covers/CoverQueue.h"
#include "menu/covers/WebPImageLoader.h"
#include "support/StoresTest.h"
#include "support/TestFiles.h"

namespace {

using testing::ElementsAre;
using Status = ImageFetchStatus;

// The width tells the pictures apart: a test recognises the one that arrived by the width it
// shows. The height of 8 stays far below the limit for covers.
std::string WebP(int width) {
    return ImageCodec::EncodeWebP(Bitmap(width, 8, {200, 0, 0, 255}));
}

/// The real queue, storage and decoder; the network answers when the test says so.
class CoversTest : public StoresTest {
protected:
    Task<ImageFetchResult> Ask(const std::string& what) {
        asked.push_back(what);
        // Asking again for the same key replaces the earlier source, so a later Answer reaches
        // only the newest request.
        return (waiting[what] = CompletionSource<ImageFetchResult>()).GetTask();
    }

    void Answer(const std::string& what, ImageFetchResult result) {
        // A key that was never asked for makes at() throw, so a test can't answer a request that
        // the queue didn't make.
        waiting.at(what).TrySetResult(std::move(result));
        engine.Advance(0.02);
    }

    CoverImage& NewImage() {
        const auto image = AddImage(queue.Object());
        return image.Object().Add<CoverImage>(*image);
    }

    /// Runs frames while the workers read and decode.
    bool Eventually(const std::function<bool()>& condition) {
        for (int tries = 0; tries < 10000 && !condition(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine.Advance(0.02);
        }
        return condition();
    }

    int WidthShownBy(const CoverImage& image) {
        // A picture that never comes counts as width 0, so the test fails on the number instead of
        // reading through a null pointer.
        return Eventually([&] { return image.Shown() != nullptr; }) ? image.Shown()->Size().x : 0;
    }

    std::vector<std::string> asked;
    std::map<std::string, CompletionSource<ImageFetchResult>> waiting;
    // Both ways to download end in Ask: a link is recorded as it stands, a source with an id under
    // its cache key, such as LocalMap:a.
    CoverQueue& queue = SceneObject::Create("Menu").Add<CoverQueue>(
        stores->storage, CoverQueue::Downloads{[this](const std::string& url) { return Ask(url); },
                                               [this](ImageSource source, const std::string& id) {
                                                   return Ask(CoverImageCache::GetKey(source, id));
                                               }});
};

TEST_F(CoversTest, CellsShareOneDownloadAndARecycledCellMissesIt) {
    CoverImage& first = NewImage();
    CoverImage& second = NewImage();
    CoverImage& recycled = NewImage();
    for (CoverImage* image : {&first, &second, &recycled}) queue.EnqueueImage("a", *image, "https://covers/a");
    // The third image now belongs to b, so the picture for a must pass it by although it was
    // queued for it first. Without a link the queue asks by source and id at once.
    queue.EnqueueImage("b", recycled, {});

    // A refused link is not the end: the same cover is then asked for by its id.
    Answer("https://covers/a", {Status::Forbidden});
    Answer("LocalMap:a", {Status::Success, WebP(16)});
    EXPECT_EQ(WidthShownBy(first), 16);
    EXPECT_EQ(second.Shown(), first.Shown());
    EXPECT_EQ(recycled.Shown(), nullptr);

    queue.EnqueueImage("a", recycled, {});
    // No time passes between the call and this check, so the picture has to come straight from the
    // cache.
    EXPECT_EQ(recycled.Shown(), first.Shown());
    EXPECT_THAT(asked, ElementsAre("https://covers/a", "LocalMap:b", "LocalMap:a"));
}

TEST_F(CoversTest, ThreeWorkersPauseTogetherWhenTheServerSaysSo) {
    for (const char* id : {"a", "b", "c", "d"}) queue.EnqueueImage(id, NewImage(), id);
    Answer("a", {.Status = Status::RateLimited, .RetryAfter = 30});
    Answer("b", {Status::NotFound});
    Answer("c", {Status::Error});
    // The first answer pauses all three workers, so d stays unasked although b and c have
    // finished. With the 0.02 seconds of each Answer, 9.86 seconds have passed here and 10.16
    // after the next step; the pause ends in between, not after the 30 seconds the answer names.
    // The limited request then goes behind d.
    engine.Advance(9.8);
    EXPECT_THAT(asked, ElementsAre("a", "b", "c"));
    engine.Advance(0.3);
    EXPECT_THAT(asked, ElementsAre("a", "b", "c", "d", "a"));

    asked.clear();
    for (const char* id : {"b", "c"}) queue.EnqueueImage(id, NewImage(), id);
    // The requests for d and a still occupy two workers, which leaves one free for c.
    EXPECT_THAT(asked, ElementsAre("c")) << "a missing cover is remembered, and a failed one is not";
}

TEST_F(CoversTest, OwnCoversComeFromTheDeviceAndDownloadedOnesStayThere) {
    stores->maps.SaveCover("local", WebP(24));
    CoverImage& local = NewImage();
    CoverImage& stub = NewImage();
    queue.EnqueueCustomMapImage("local", local, true);
    queue.EnqueueCustomMapImage("neverUploaded", NewImage(), false);
    queue.EnqueueFavoriteMapImage("stub", stub, false);
    // The same image is queued twice: with false and no cover on the device nothing is asked, with
    // true the server is.
    queue.EnqueueFavoriteMapImage("stub", stub, true);

    EXPECT_EQ(WidthShownBy(local), 24);
    // The device is searched first, on a worker, so the request doesn't exist yet when the call
    // returns.
    ASSERT_TRUE(Eventually([&] { return !asked.empty(); }));
    Answer("Favorite:stub", {Status::Success, WebP(32)});
    EXPECT_EQ(WidthShownBy(stub), 32);
    EXPECT_EQ(stores->favorites.LoadCover("stub"), WebP(32));
    EXPECT_THAT(asked, ElementsAre("Favorite:stub"));
}

TEST_F(CoversTest, OnlyRoomsTakePngAndNobodyAPictureLargerThanACover) {
    CoverImage& room = NewImage();
    queue.EnqueueRoomImage("png", room, {});
    Answer("OnlineRoom:png", {Status::Success, ImageCodec::EncodePng(Bitmap(640, 360))});
    EXPECT_EQ(WidthShownBy(room), 640);
    CoverImage& photo = NewImage();
    queue.EnqueueRoomImage("jpeg", photo, {});
    Answer("OnlineRoom:jpeg", {Status::Success, Files::Read(TestData("images/red-over-blue.jpg")).value()});
    EXPECT_EQ(WidthShownBy(photo), 16);

    // The limit is 640 by 360. A width of 641 and a height of 361 each miss it by one pixel, while
    // the 640 by 360 PNG is refused for its format alone, since the same picture was accepted for
    // a room.
    stores->favorites.SaveCover("wide", WebP(641));
    std::vector<CoverImage*> refused;
    for (int image = 0; image < 5; ++image) refused.push_back(&NewImage());
    queue.EnqueueImage("png", *refused[0], {});
    queue.EnqueueImage("wide", *refused[1], {});
    queue.EnqueueRoomImage("tall", *refused[2], {});
    queue.EnqueueFavoriteMapImage("wide", *refused[3], false);
    queue.EnqueueFavoriteMapImage("downloaded", *refused[4], true);
    Answer("LocalMap:png", {Status::Success, ImageCodec::EncodePng(Bitmap(640, 360))});
    Answer("LocalMap:wide", {Status::Success, WebP(641)});
    Answer("OnlineRoom:tall", {Status::Success, ImageCodec::EncodePng(Bitmap(1, 361))});
    ASSERT_TRUE(Eventually([&] { return waiting.contains("Favorite:downloaded"); }));
    Answer("Favorite:downloaded", {Status::Success, WebP(641)});
    // The result is ignored because the next expectation names the messages that are missing.
    // Their order is free, as the workers finish in any order.
    Eventually([&] { return log.errors.size() == 5; });
    EXPECT_THAT(log.errors, testing::UnorderedElementsAre(
                                "Cover decode failed: LocalMap:png", "Cover decode failed: LocalMap:wide",
                                "Cover decode failed: OnlineRoom:tall", "Cover decode failed: Favorite:wide",
                                "Cover decode failed: Favorite:downloaded"));
    for (const CoverImage* image : refused) EXPECT_EQ(image->Shown(), nullptr) << image->key;
    EXPECT_EQ(stores->favorites.LoadCover("downloaded"), std::nullopt) << "the device keeps no picture that it refused";
}

TEST_F(CoversTest, LeavingTheMenuStopsTheWorkers) {
    for (const char* id : {"a", "b", "c", "d"}) queue.EnqueueImage(id, NewImage(), id);
    // The queue reference must not be used after this. Late answers, even a good one, must neither
    // revive a worker nor start d.
    queue.Object().Destroy();
    engine.Advance(0.02);
    Answer("a", {Status::Forbidden});
    Answer("b", {Status::Success, WebP(8)});
    EXPECT_THAT(asked, ElementsAre("a", "b", "c"));
}

TEST(CoverImageCacheTest, EvictsTheLeastRecentlyUsedOfWhatNobodyShows) {
    CoverImageCache cache;
    std::vector<CoverImageCache::Cover> shown;
    const auto add = [&](int key) { cache.Set(std::to_string(key), std::make_shared<Texture>(PixelSize(1))); };
    add(0);
    // Holding the pointer marks cover 0 as shown. It is the oldest entry but can't be evicted, and
    // reading 1 makes that one recent, so the 101st cover pushes out 2.
    shown.push_back(*cache.TryGet("0"));
    for (int key = 1; key < 100; ++key) add(key);
    cache.TryGet("1");
    add(100);
    EXPECT_TRUE(cache.TryGet("0") && cache.TryGet("1") && !cache.TryGet("2"));

    // Now every cover left in the cache is held, so there is nothing to evict and the count may
    // pass 100.
    for (int key = 0; key <= 100; ++key) shown.push_back(cache.TryGet(std::to_string(key)).value_or(nullptr));
    add(101);
    EXPECT_EQ(cache.Count(), 101u);
}

TEST(CoverImageCacheTest, HoldsNoMoreBytesThanItsBoundExceptWhatIsShown) {
    CoverImageCache cache;
    const auto cover = [] { return std::make_shared<Texture>(PixelSize(640, 360)); };
    constexpr size_t CoverBytes = 640 * 360 * 4;
    cache.Set("shown", cover());
    const CoverImageCache::Cover shown = *cache.TryGet("shown");
    // One cover takes 921600 bytes. The 100 covers together exceed the bound, so the oldest that
    // nobody holds go until only as many remain as fit whole.
    for (int key = 0; key < 99; ++key) cache.Set(std::to_string(key), cover());

    EXPECT_LE(cache.Bytes(), CoverImageCache::MaxBytes);
    EXPECT_EQ(cache.Count(), CoverImageCache::MaxBytes / CoverBytes);
    EXPECT_TRUE(cache.TryGet("shown") && cache.TryGet("98") && !cache.TryGet("0"));
    cache.Remove("98");
    cache.SetNegative("missing");
    // The remembered miss counts as an entry but has no bytes, hence the one taken off.
    EXPECT_EQ(cache.Bytes(), (cache.Count() - 1) * CoverBytes) << "a missing cover takes no pixels";
}

TEST(WebPImageLoaderTest, AspectFillKeepsTheBottomOrTheMiddle) {
    // The frame comes first, then the picture. A square picture filling a 400 by 100 frame is
    // drawn 400 high, so 100 / 400 = 0.25 of it is seen, from the bottom. In the tall frame a
    // quarter of the width is seen, starting at (1 - 0.25) / 2 = 0.375.
    EXPECT_EQ(WebPImageLoader::AspectFill({400, 100}, {200, 200}), (UiRect{{0, 0}, {1, 0.25f}}));
    EXPECT_EQ(WebPImageLoader::AspectFill({100, 400}, {200, 200}), (UiRect{{0.375f, 0}, {0.625f, 1}}));
}

}  // namespace
