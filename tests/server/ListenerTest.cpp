#include "ServerTest.h"
#include "core/Guid.h"
#include "support/RawConnection.h"
#include "support/ResidentMemory.h"

namespace {

using Connections = std::vector<std::unique_ptr<RawConnection>>;
using Clock = std::chrono::steady_clock;

std::string Host(int number) {
    return fmt::format("127.0.0.{}", number);
}

std::string Head(std::string_view route, const std::string& ticket, size_t bodySize = 0) {
    return RawConnection::RequestHead(route, ticket, bodySize);
}

}  // namespace

TEST(ListenerTest, HostsThatHoldSocketsKeepOnlyTheirShareAndOnlyUntilTheHeadIsDue) {
    const ListenerLimits figures;
    TestServer server({.loopbackIsOwn = false});
    constexpr size_t Beyond = 10;
    constexpr int Holders = 4;
    const auto start = Clock::now();
    Connections held;
    for (int host = 2; host < 2 + Holders; ++host) {
        for (size_t i = 0; i < figures.connectionsPerHost + Beyond; ++i)
            held.push_back(std::make_unique<RawConnection>(Host(host), server.Port()));
    }
    EXPECT_EQ(RawConnection::CountEndedWithin(held, 2s), Holders * Beyond) << "those past each host's share, at once";

    RemotePlayer fifth = server.Player({}, Host(2 + Holders));
    EXPECT_EQ(fifth.Send("GET /v1/time").status, 200);
    EXPECT_LT(Clock::now() - start, figures.headTime) << "served while the others still held theirs";
    EXPECT_EQ(RawConnection::CountEndedWithin(held, figures.headTime + 2s), held.size()) << "none brought a head";
}

TEST(ListenerTest, AConnectionThatTricklesIsEndedWhenItsStepIsDue) {
    const ListenerLimits limits{.headTime = 2s, .idle = 3s, .bodyGrace = 1s};
    TestServer server({.loopbackIsOwn = false}, limits);
    const RemotePlayer player = server.Player({}, Host(2));
    const std::string padding = "X-Padding: " + std::string(200, 'x');
    struct Case {
        const char* step;
        std::string whole;  ///< Sent at once, before the trickle starts.
        bool isAnswered;    ///< Whether the whole part is a request, whose answer comes before the trickle starts.
        std::string trickled;
        std::chrono::seconds due;  ///< From the opening, or from what came whole.
    };
    const std::string nextHead = "GET /v1/time HTTP/1.1\r\n" + padding;
    const std::vector<Case> cases{
        {"the first head", "", false, nextHead, limits.headTime},
        {"a kept-alive connection's next head", Head("GET /v1/time", player.ticket), true, nextHead, limits.idle},
        {"a body far below the rate", Head("POST /v1/maps", player.ticket, 100'000), false, std::string(1000, ' '),
         limits.bodyGrace},
    };
    constexpr auto Pause = 100ms;
    constexpr auto Slack = 2s;
    for (const Case& test : cases) {
        RawConnection connection(Host(3), server.Port());
        auto since = Clock::now();
        ASSERT_TRUE(connection.Secure()) << test.step;
        if (!test.whole.empty()) {
            ASSERT_TRUE(connection.Send(test.whole)) << test.step;
            if (test.isAnswered) EXPECT_EQ(connection.StatusWithin(5s), 200) << test.step;
            since = Clock::now();
        }
        bool isEnded = false;
        for (size_t at = 0; !isEnded && at < test.trickled.size() && Clock::now() - since < test.due + Slack; ++at)
            isEnded = !connection.Send(test.trickled.substr(at, 1)) || connection.EndsWithin(Pause);
        const auto lasted = Clock::now() - since;
        EXPECT_TRUE(isEnded) << test.step;
        EXPECT_GT(lasted, test.due - Pause) << test.step;
        EXPECT_LT(lasted, test.due + Slack) << test.step;
    }

    RawConnection steady(Host(3), server.Port());
    ASSERT_TRUE(steady.Secure());
    constexpr size_t Piece = 5000, Pieces = 30;  // 50,000 bytes a second, for 3 s
    ASSERT_TRUE(steady.Send(Head("POST /v1/maps", player.ticket, Piece * Pieces)));
    for (size_t i = 0; i < Pieces; ++i) {
        ASSERT_TRUE(steady.Send(std::string(Piece, ' ')));
        std::this_thread::sleep_for(Pause);
    }
    EXPECT_EQ(steady.StatusWithin(5s), 400) << "a body that keeps the rate is answered however long it takes";
}

TEST(ListenerTest, StalledUploadsOfOneHostHoldNoMoreThanItsShareOfMemory) {
    const ListenerLimits figures;
    TestServer server({.loopbackIsOwn = false});
    const RemotePlayer stalling = server.Player({}, Host(2));
    constexpr size_t Uploads = 16, BodySize = 2'000'000, StalledAt = 1'900'000;
    const size_t fitting = figures.bodyBytesPerHost / BodySize;
    std::vector<std::string> bodies;
    for (size_t i = 0; i < Uploads; ++i) {
        bodies.push_back(RemotePlayer::MapUpload(NewGuid(), "Stalled", MapVisibility::Public).dump());
        bodies.back().resize(BodySize, ' ');
    }
    Connections uploads;
    [[maybe_unused]] const double residentBefore = ResidentMiB();
    for (const std::string& body : bodies) {
        auto& upload = uploads.emplace_back(std::make_unique<RawConnection>(Host(2), server.Port()));
        ASSERT_TRUE(upload->Secure());
        ASSERT_TRUE(upload->Send(Head("POST /v1/maps", stalling.ticket, BodySize)));
        ASSERT_TRUE(upload->Send(std::string_view(body).substr(0, StalledAt)));
    }
#if !__has_feature(address_sanitizer)  // The sanitizer keeps what is freed for a while, and pads what is not.
    EXPECT_LT(ResidentMiB() - residentBefore, 16) << "the unfinished bodies of " << Uploads << " uploads";
#endif

    RemotePlayer other = server.Player({}, Host(3));
    EXPECT_NO_THROW(other.AddMap("Meanwhile")) << "another host uploads as ever";

    std::map<int, size_t> statuses;
    for (size_t i = 0; i < Uploads; ++i) {
        ASSERT_TRUE(uploads[i]->Send(std::string_view(bodies[i]).substr(StalledAt)));
        ++statuses[uploads[i]->StatusWithin(10s)];
    }
    EXPECT_THAT(statuses, testing::ElementsAre(testing::Pair(200, fitting), testing::Pair(429, Uploads - fitting)));
}
