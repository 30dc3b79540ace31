#include "ServerTest.h"
#include "core/Guid.h"
#include "core/image/ImageCodec.h"
#include "server/maps/Uploads.h"
#include "support/LoopbackAddresses.h"

namespace {

using Clock = std::chrono::steady_clock;

uintmax_t FolderBytes(const std::filesystem::path& folder) {
    uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return bytes;
}

/// A map whose cover says it is a cover and fills the rest of the 1 MiB that a cover may take.
json LargeUpload() {
    static const json upload = [] {
        std::string cover = ImageCodec::EncodeWebP(Bitmap(640, 360));
        cover.resize(Quota::CoverBytes - 1024, 'x');
        json body = RemotePlayer::MapUpload("", "Flood", MapVisibility::Private);
        body["Image"] = json::parse(ToJson(Bytes(cover.begin(), cover.end())));
        return body;
    }();
    json copy = upload;
    copy["Id"] = copy["Data"]["MapId"] = NewGuid();
    return copy;
}

#if __has_feature(address_sanitizer)
/// The sanitizers' build uploads this many times slower, or less.
constexpr int Slowdown = 3;
#else
constexpr int Slowdown = 1;
#endif

/// Uploads under way at once: more only wait for the server's threads, and would pass the game's time-out on a busy
/// machine.
constexpr size_t UploadsAtOnce = 4;

/// One of the flood's uploaders, which moves to a new account whenever the last is full.
struct Uploader {
    RemotePlayer player;
    std::optional<Task<HttpResponse>> upload;
};

struct Flood {
    int stored = 0;
    int refused = 0;
};

/// Refusals that show a flood held to its budget: past them it only repeats itself.
constexpr int RefusalsEnough = 20;

/// Uploads large maps from each address in turn, `UploadsAtOnce` at a time, each address as new accounts, and counts
/// the answers, until the server has refused enough or the time is up. A busy machine uploads slower, so the flood
/// stops on what it has shown rather than on the clock alone.
Flood FloodWithMaps(const TestServer& server, const std::vector<std::string>& addresses, std::chrono::seconds time) {
    std::vector<Uploader> uploaders;
    for (const std::string& address : addresses) uploaders.push_back({server.Player({}, address), {}});
    size_t underWay = 0, next = 0;
    const auto startMore = [&] {
        for (size_t tried = 0; underWay < UploadsAtOnce && tried < uploaders.size(); ++tried) {
            Uploader& uploader = uploaders[std::exchange(next, (next + 1) % uploaders.size())];
            if (uploader.upload) continue;
            uploader.upload = uploader.player.Start("POST /v1/maps", LargeUpload());
            ++underWay;
        }
    };
    startMore();
    Flood flood;
    for (const auto end = Clock::now() + time; Clock::now() < end && flood.refused < RefusalsEnough;) {
        MainThread::RunPosted();
        for (Uploader& uploader : uploaders) {
            if (!uploader.upload || !uploader.upload->IsDone()) continue;
            const HttpResponse answer = std::exchange(uploader.upload, std::nullopt)->Result();
            --underWay;
            flood.stored += answer.status == Status::Ok;
            flood.refused += answer.status == Status::TooManyRequests;
            EXPECT_TRUE(answer.status == Status::Ok || answer.status == Status::TooManyRequests ||
                        answer.status == Status::Conflict)
                << answer.status << " " << answer.body;
            if (answer.status == Status::TooManyRequests) EXPECT_GT(answer.retryAfterSeconds.value_or(0), 0);
            if (answer.status == Status::Conflict) uploader.player = server.Player({}, uploader.player.sourceAddress);
        }
        startMore();
        std::this_thread::sleep_for(1ms);
    }
    for (Uploader& uploader : uploaders) {
        if (uploader.upload) Await(*uploader.upload);
    }
    return flood;
}

}  // namespace

TEST(StorageBudgetTest, AHostThatFloodsTheServerWithMapsStopsAtItsBudgetAndOthersStillUpload) {
    TestServer server({.loopbackIsOwn = false});
    const std::string flooder = "127.0.0.2";
    const uintmax_t before = FolderBytes(server.DataPath());
    const Flood flood = FloodWithMaps(server, std::vector<std::string>(4, flooder), Slowdown * 30s);
    const uintmax_t grown = FolderBytes(server.DataPath()) - before;
    EXPECT_LE(grown, 64u << 20) << flood.stored << " maps stored, " << (grown >> 20) << " MiB";
    EXPECT_GT(flood.refused, 0);

    RemotePlayer other = server.Player({}, "127.0.0.3");
    EXPECT_EQ(other.Send("POST /v1/maps", LargeUpload()).status, Status::Ok);

    // A LAN party's first start: each makes an account and uploads a map as the editor saves it.
    const std::string party = "127.0.0.4";
    const auto start = Clock::now();
    for (int i = 0; i < 15; ++i) {
        RemotePlayer guest = server.Player({}, party);
        EXPECT_EQ(guest.Send("POST /v1/maps", RemotePlayer::MapUpload(NewGuid(), "Mine", MapVisibility::Public)).status,
                  Status::Ok);
    }
    EXPECT_LT(Clock::now() - start, 1min);
}

TEST(StorageBudgetTest, TheHostsOfOneHomeLineTogetherStopAtAFewHostsBudget) {
    // 16 /64s of one /56, each of which would be given a host's budget if it counted as a host of its own.
    const std::vector<std::string> line = HostsOfOneLine("2001:db8:58:1", 16);
    const std::string otherLine = "2001:db8:58:200::1";
    const LoopbackAddresses addresses(line, otherLine);
    if (!addresses.IsAdded()) GTEST_SKIP() << LoopbackAddresses::NotAdded;
    TestServer server({.loopbackIsOwn = false}, {}, "::1");

    const uintmax_t before = FolderBytes(server.DataPath());
    const Flood flood = FloodWithMaps(server, line, Slowdown * 30s);
    const uintmax_t grown = FolderBytes(server.DataPath()) - before;
    EXPECT_LE(grown, 64u << 20) << flood.stored << " maps stored, " << (grown >> 20) << " MiB";
    EXPECT_GT(flood.refused, 0);

    RemotePlayer other = server.Player({}, otherLine);
    EXPECT_EQ(other.Send("POST /v1/maps", LargeUpload()).status, Status::Ok);
}
