#include <thread>

#include "ServerTest.h"
#include "core/Assets.h"
#include "core/Guid.h"
#include "support/CostlyCover.h"

namespace {

using Clock = std::chrono::steady_clock;

json Upload(const std::string& cover) {
    json upload = RemotePlayer::MapUpload(NewGuid(), "Cover", MapVisibility::Private);
    upload["Image"] = json::parse(ToJson(Bytes(cover.begin(), cover.end())));
    return upload;
}

/// Starts `count` uploads of new maps with the cover at once.
std::vector<Task<HttpResponse>> StartUploads(RemotePlayer& player, const std::string& cover, int count) {
    const json upload = Upload(cover);
    std::vector<Task<HttpResponse>> uploads;
    for (int i = 0; i < count; ++i) {
        json body = upload;
        body["Id"] = body["Data"]["MapId"] = NewGuid();
        uploads.push_back(player.Start("POST /v1/maps", body));
    }
    return uploads;
}

}  // namespace

// Each such cover held the database's writer for a quarter of a second, and every thread of the listener waited on it.
TEST(CoverDecodeTest, CoversCostlyToDecodeHoldUpNoOtherPlayerAndAHostHasOnlyItsShareDecoded) {
    constexpr int UploadsAtOnce = 32;
    constexpr auto Prompt = 500ms;
    constexpr auto ListInterval = 50ms;
    TestServer server({.loopbackIsOwn = false});
    RemotePlayer uploader = server.Player({}, "127.0.0.2");
    RemotePlayer onlooker = server.Player({}, "127.0.0.3");
    EXPECT_EQ(uploader.Send("POST /v1/maps", Upload(Assets::Read("MapsCovers/High Bar.webp"))).status, Status::Ok);
    const std::string costliestTaken = CostlyCover::Lossless(3, 9);  // a group of codes every 8 by 8 pixels

    struct Wave {
        const char* cover;
        std::string bytes;
        std::set<int> answers;
    };
    const std::vector<Wave> waves{
        {"of a group of codes every 4 by 4 pixels", CostlyCover::Lossless(2, 11), {Status::BadRequest}},
        // The share of the uploader's host takes a few at once, and refuses the others until it has refilled.
        {"near the costliest taken", costliestTaken, {Status::Ok, Status::TooManyRequests}},
    };
    for (const Wave& wave : waves) {
        const std::vector<Task<HttpResponse>> uploads = StartUploads(uploader, wave.bytes, UploadsAtOnce);
        const auto isOver = [&] {
            return std::ranges::all_of(uploads, [](const auto& task) { return task.IsDone(); });
        };
        for (int lists = 0; !isOver() || lists < 5; ++lists) {
            const auto start = Clock::now();
            EXPECT_EQ(onlooker.Send("GET /v1/rooms").status, Status::Ok);
            EXPECT_LT(Clock::now() - start, Prompt) << "a list while covers " << wave.cover << " were uploaded";
            std::this_thread::sleep_until(start + ListInterval);  // within the requests that a host may make
        }
        std::set<int> answers;
        for (const auto& answer : uploads) answers.insert(answer.Result().status);
        EXPECT_EQ(answers, wave.answers) << wave.cover;
    }
    EXPECT_EQ(onlooker.Send("POST /v1/maps", Upload(costliestTaken)).status, Status::Ok) << "from another host";
    const HttpResponse costly = onlooker.Send("POST /v1/maps", Upload(CostlyCover::Lossless()));
    EXPECT_EQ(costly.status, Status::BadRequest);
    EXPECT_THAT(costly.body, testing::HasSubstr("cost far more to decode"));
}
