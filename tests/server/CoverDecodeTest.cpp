#include "ServerTest.h"
#include "core/Assets.h"
#include "core/Guid.h"
#include "server/maps/Uploads.h"
#include "support/CostlyCover.h"

namespace {

using Clock = std::chrono::steady_clock;

json Upload(const std::string& cover) {
    json upload = RemotePlayer::MapUpload(NewGuid(), "Cover", MapVisibility::Private);
    upload["Image"] = json::parse(ToJson(Bytes(cover.begin(), cover.end())));
    return upload;
}

}  // namespace

// Each such cover held the database's writer for a quarter of a second, and every thread of the listener waited on it.
TEST(CoverDecodeTest, CoversCostlyToDecodeHoldUpNoOtherPlayerAndAHostHasOnlyItsShareDecoded) {
    constexpr int UploadsAtOnce = 32;
    constexpr auto Prompt = 500ms;
    TestServer server({.loopbackIsOwn = false});
    RemotePlayer uploader = server.Player({}, "127.0.0.2");
    RemotePlayer onlooker = server.Player({}, "127.0.0.3");
    struct Wave {
        const char* cover;
        std::string bytes;
        int status;
    };
    const std::vector<Wave> waves{
        {"of a group of codes every 4 by 4 pixels", CostlyCover::Lossless(2, 11), Status::BadRequest},
        {"of a group every 16 by 16, near the costliest taken", CostlyCover::Lossless(4, 11), Status::Ok},
    };
    for (const Wave& wave : waves) {
        const json upload = Upload(wave.bytes);
        std::vector<Task<HttpResponse>> uploads;
        for (int i = 0; i < UploadsAtOnce; ++i) {
            json body = upload;
            body["Id"] = body["Data"]["MapId"] = NewGuid();
            uploads.push_back(uploader.Start("POST /v1/maps", body));
        }
        const auto isOver = [&] {
            return std::ranges::all_of(uploads, [](const auto& task) { return task.IsDone(); });
        };
        for (int lists = 0; !isOver() || lists < 5; ++lists) {
            const auto start = Clock::now();
            EXPECT_EQ(onlooker.Send("GET /v1/rooms").status, Status::Ok);
            EXPECT_LT(Clock::now() - start, Prompt) << "a list while covers " << wave.cover << " were uploaded";
        }
        for (const auto& answer : uploads) EXPECT_EQ(answer.Result().status, wave.status) << wave.cover;
    }
    const HttpResponse costly = uploader.Send("POST /v1/maps", Upload(CostlyCover::Lossless()));
    EXPECT_EQ(costly.status, Status::BadRequest);
    EXPECT_THAT(costly.body, testing::HasSubstr("cost far more to decode"));
    const std::string ordinary = Assets::Read("MapsCovers/High Bar.webp");
    EXPECT_EQ(uploader.Send("POST /v1/maps", Upload(ordinary)).status, Status::Ok);

    // Past its share of decodes, 60 at once, an account of the same host is refused for a while; another host is not.
    RemotePlayer neighbour = server.Player({}, "127.0.0.2");
    std::vector<Task<HttpResponse>> uploads;
    for (int i = 0; i < Quota::PrivateMaps; ++i) uploads.push_back(neighbour.Start("POST /v1/maps", Upload(ordinary)));
    std::map<int, int> answers;
    for (const auto& answer : uploads) ++answers[Await(answer).status];
    EXPECT_GE(answers[Status::TooManyRequests], 1);
    EXPECT_EQ(answers[Status::Ok] + answers[Status::TooManyRequests], Quota::PrivateMaps);
    EXPECT_EQ(onlooker.Send("POST /v1/maps", Upload(ordinary)).status, Status::Ok);
}
