#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include "ServerTest.h"
#include "core/FileDescriptor.h"
#include "core/Guid.h"
#include "server/http/ConnectionWatch.h"
#include "support/LoopbackAddresses.h"
#include "support/RawConnection.h"
#include "support/ResidentMemory.h"

namespace {

using Connections = std::vector<std::unique_ptr<RawConnection>>;
using Clock = std::chrono::steady_clock;

std::string Host(int number) {
    return fmt::format("127.0.0.{}", number);
}

/// Lets the test's own process hold the crowd's connections and the server's ends of them.
void AllowManyFiles() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 16384));
    setrlimit(RLIMIT_NOFILE, &files);
}

/// A new connection from the host with its TLS handshake made, or null when the server refused or ended it.
std::unique_ptr<RawConnection> SecuredFrom(const std::string& host, int port) {
    try {
        auto connection = std::make_unique<RawConnection>(host, port);
        if (connection->Secure()) return connection;
    } catch (const std::runtime_error&) {
    }
    return nullptr;
}

std::string Head(std::string_view route, const std::string& ticket, size_t bodySize = 0) {
    return RawConnection::RequestHead(route, ticket, bodySize);
}

/// While a crowd holds the server, a player from `source` signs in on a new connection every so often for the time,
/// and each sign-in must be answered 200 within 3 s. One not answered within the game's own time-out has failed.
void ExpectPromptSignIns(const TestServer& server, const std::string& source, const json& login,
                         std::chrono::seconds time, std::string_view what, std::chrono::seconds every = 5s) {
    constexpr auto Prompt = 3s;
    std::vector<int> statuses;
    std::vector<double> seconds;
    const auto start = Clock::now();
    for (auto at = start + every; at <= start + time; at += every) {
        std::this_thread::sleep_until(at);
        RemotePlayer player = server.Visitor();  // a new one each time, and so a new connection
        player.sourceAddress = source;
        const auto asked = Clock::now();
        try {
            statuses.push_back(player.Send("POST /account/LoginWithCustomID", login).status);
        } catch (const std::runtime_error&) {
            statuses.push_back(0);
        }
        seconds.push_back(std::chrono::duration<double>(Clock::now() - asked).count());
    }
    EXPECT_THAT(statuses, testing::Each(200)) << what;
    EXPECT_THAT(seconds, testing::Each(testing::Lt(std::chrono::duration<double>(Prompt).count())))
        << what << ": " << fmt::format("{:.3f}", fmt::join(seconds, " "));
}

/// Named peers of a watch, each over a pair of sockets, by name: the host's letter and a number.
struct WatchedPeers {
    struct Peer {
        FileDescriptor ours, theirs;
        ConnectionWatch::Watched* watched = nullptr;
    };

    ConnectionWatch& watch;
    std::map<std::string, Peer> peers;

    explicit WatchedPeers(ConnectionWatch& watch) : watch(watch) {}
    WatchedPeers(const WatchedPeers&) = delete;
    WatchedPeers& operator=(const WatchedPeers&) = delete;
    ~WatchedPeers() {
        for (auto& [name, peer] : peers) watch.Close(peer.watched);
    }

    /// False when the watch refused it, which ends the socket.
    bool Open(const std::string& name, const std::string& line = {}) {
        std::array<int, 2> ends{};
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()) != 0) return false;
        Peer& peer = peers[name];
        peer.ours = FileDescriptor(ends[0]);
        peer.theirs = FileDescriptor(ends[1]);
        peer.watched = watch.Open(ends[0], name.substr(0, 1), line);
        return peer.watched != nullptr;
    }

    /// Kept alive after an answer.
    void Idle(const std::string& name) {
        watch.HeadArrived(*peers[name].watched);
        watch.Answering(*peers[name].watched);
        watch.Answered(*peers[name].watched);
    }

    /// Those whose end the watch has shut down, or refused.
    std::vector<std::string> Reclaimed() {
        std::vector<std::string> ended;
        for (auto& [name, peer] : peers) {
            pollfd end{.fd = peer.theirs.Get(), .events = POLLIN};
            char byte;
            if (poll(&end, 1, 0) == 1 && recv(peer.theirs.Get(), &byte, 1, MSG_PEEK) == 0) ended.push_back(name);
        }
        return ended;
    }
};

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

TEST(ListenerTest, AnHonestPlayerSignsInPromptlyWhileACrowdOfHostsKeepsConnectionsAlive) {
    const ListenerLimits figures;
    AllowManyFiles();
    TestServer server({.loopbackIsOwn = false});
    constexpr int Hosts = 20;
    constexpr auto Crowding = 50s, Asking = 20s;

    // Each host keeps its whole share open, twice what the listener holds for all, asks on each every 20 s, and opens
    // again at once whatever the server ends.
    std::atomic<size_t> opened = 0;  ///< Connections that the crowd opened, the handshake made.
    const auto crowd = [&](const std::stop_token& stop, int host) {
        struct Kept {
            std::unique_ptr<RawConnection> connection;
            Clock::time_point asked;
        };
        std::vector<Kept> kept(figures.connectionsPerHost);
        while (!stop.stop_requested()) {
            for (Kept& each : kept) {
                if (stop.stop_requested()) break;
                if (each.connection && each.connection->EndsWithin(0ms)) each.connection.reset();
                if (each.connection && Clock::now() - each.asked < Asking) continue;
                if (!each.connection) {
                    each.connection = SecuredFrom(Host(2 + host), server.Port());
                    if (!each.connection) continue;
                    ++opened;
                }
                each.asked = Clock::now();
                if (!each.connection->Send(Head("GET /v1/time", "")) || !each.connection->StatusWithin(5s))
                    each.connection.reset();
            }
            std::this_thread::sleep_for(20ms);
        }
    };
    std::vector<std::jthread> crowds;  // Each ends at the end of the test, however it ends.
    for (int host = 0; host < Hosts; ++host) crowds.emplace_back(crowd, host);

    ExpectPromptSignIns(server, Host(2 + Hosts), {{"CustomId", "honest"}, {"CreateAccount", true}}, Crowding,
                        "20 hosts that keep connections alive");
    crowds.clear();
    EXPECT_GT(opened, Hosts * figures.connectionsPerHost) << "the crowd opened all it wanted, and again what was cut";
}

TEST(ListenerTest, AnHonestPlayerSignsInPromptlyWhileCrowdsOpenConnectionsAndNeverAsk) {
    const ListenerLimits figures;
    AllowManyFiles();
    constexpr auto Crowding = 40s;
    struct Crowd {
        const char* what;
        std::string listen;
        std::vector<std::string> hosts;
        bool isSecured;  ///< With the TLS handshake made, and then no request.
        std::string honest;
    };
    std::vector<std::string> ipv4;
    for (int host = 2; host < 52; ++host) ipv4.push_back(Host(host));
    const std::vector<std::string> line = HostsOfOneLine("2001:db8:56:1", 64);
    const std::string otherLine = "2001:db8:56:200::1";
    const LoopbackAddresses addresses(line, otherLine);
    const std::vector<Crowd> crowds{
        {"50 hosts, bare TCP", "127.0.0.1", ipv4, false, Host(52)},
        {"50 hosts, TLS without a request", "127.0.0.1", ipv4, true, Host(52)},
        {"64 /64s of one /56, bare TCP", "::1", line, false, otherLine},
    };

    std::string skipped;
    for (const Crowd& test : crowds) {
        if (test.listen == "::1" && !addresses.IsAdded()) {
            skipped = fmt::format("{}: not tried, since {}", test.what, LoopbackAddresses::NotAdded);
            continue;
        }
        TestServer server({.loopbackIsOwn = false}, {}, test.listen);
        RemotePlayer returning = server.Visitor();
        returning.sourceAddress = test.honest;
        const json login{{"CustomId", "returning"}, {"CreateAccount", true}};
        ASSERT_EQ(returning.Send("POST /account/LoginWithCustomID", login).status, 200) << test.what;

        // Each host keeps its whole share open, opening again at once whatever the server ends: all that it lacks at
        // once, as a crowd of many clients would, and only then their handshakes.
        std::atomic<size_t> opened = 0;
        const auto crowd = [&](const std::stop_token& stop, const std::string& host) {
            struct Kept {
                std::unique_ptr<RawConnection> connection;
                bool isNew = false;
            };
            std::vector<Kept> kept(figures.connectionsPerHost);
            while (!stop.stop_requested()) {
                for (Kept& each : kept) {
                    if (each.connection && each.connection->EndsWithin(0ms)) each.connection.reset();
                    if (each.connection) continue;
                    try {
                        each.connection = std::make_unique<RawConnection>(host, server.Port());
                        each.isNew = true;
                    } catch (const std::runtime_error&) {
                    }
                }
                for (Kept& each : kept) {
                    if (stop.stop_requested()) break;
                    if (!std::exchange(each.isNew, false)) continue;
                    if (test.isSecured && !each.connection->Secure())
                        each.connection.reset();
                    else
                        ++opened;
                }
                std::this_thread::sleep_for(20ms);
            }
        };
        std::vector<std::jthread> threads;  // Each ends at the end of the case, however it ends.
        for (const std::string& host : test.hosts) threads.emplace_back(crowd, host);

        ExpectPromptSignIns(server, test.honest, login, Crowding, test.what);
        threads.clear();
        EXPECT_GT(opened, test.hosts.size() * figures.connectionsPerHost) << test.what << ": all it wanted, and more";
    }
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

TEST(ListenerTest, AnHonestPlayerSignsInPromptlyAndALanPartyUploadsWhileACrowdHoldsTheServerWithSlowBodies) {
    const ListenerLimits figures;
    AllowManyFiles();
    TestServer server({.loopbackIsOwn = false});
    constexpr int SlowHosts = 10, StallingHosts = 10;
    constexpr auto Crowding = 18s;
    // Within the limits for a body: 64 KiB in 9 s is above 32 KiB/s once the 10 s of grace are counted.
    constexpr size_t BodySize = 64 << 10, StalledAt = 1 << 10;
    constexpr auto BodyTime = 9s;
    constexpr auto Tick = 50ms;

    // Each host keeps its whole share busy, each connection with one sign-in after another whose body comes evenly
    // over 9 s, or with one whose body stops after its first KiB; whatever the server ends it opens again at once.
    std::atomic<size_t> bodies = 0;  ///< Requests that the crowd began, its head sent.
    const auto crowd = [&](const std::stop_token& stop, int host, bool isStalling) {
        struct Kept {
            std::unique_ptr<RawConnection> connection;
            Clock::time_point began;
            size_t sent = 0;
        };
        std::vector<Kept> kept(figures.connectionsPerHost);
        const auto begin = [&](Kept& each) {
            each.began = Clock::now();
            each.sent = 0;
            ++bodies;
            if (!each.connection->Send(Head("POST /account/LoginWithCustomID", "", BodySize))) each.connection.reset();
        };
        while (!stop.stop_requested()) {
            for (Kept& each : kept) {
                if (stop.stop_requested()) break;
                if (each.connection && each.connection->EndsWithin(0ms)) each.connection.reset();  // drops its answers
                if (!each.connection) {
                    each.connection = SecuredFrom(Host(2 + host), server.Port());
                    if (each.connection) begin(each);
                    continue;
                }
                const double part = std::chrono::duration<double>(Clock::now() - each.began) / BodyTime;
                const size_t due = isStalling ? StalledAt : std::min(BodySize, static_cast<size_t>(part * BodySize));
                if (due > each.sent && !each.connection->Send(std::string(due - each.sent, ' ')))
                    each.connection.reset();
                each.sent = due;
                if (each.connection && each.sent == BodySize) begin(each);  // kept alive: the next one at once
            }
            std::this_thread::sleep_for(Tick);
        }
    };
    // And a LAN party of 15 behind one address, each uploading a map at once while the crowd holds the server.
    constexpr int LanParty = 15;
    const std::string lan = Host(3 + SlowHosts + StallingHosts);
    std::vector<RemotePlayer> party;
    for (int i = 0; i < LanParty; ++i) party.push_back(server.Player({}, lan));
    std::atomic<int> uploaded = 0;
    const auto upload = [&](RemotePlayer& player) {
        try {
            player.AddMap("Uploaded at a LAN party");
            ++uploaded;
        } catch (const std::runtime_error&) {
        }
    };

    std::vector<std::jthread> crowds;  // Each ends at the end of the test, however it ends.
    for (int host = 0; host < SlowHosts + StallingHosts; ++host) crowds.emplace_back(crowd, host, host >= SlowHosts);
    std::this_thread::sleep_for(2s);  // until the crowd holds what it can
    std::jthread uploads([&] {
        std::this_thread::sleep_for(Crowding / 2);
        std::vector<std::jthread> each;
        for (RemotePlayer& player : party) each.emplace_back(upload, std::ref(player));
    });
    ExpectPromptSignIns(server, Host(2 + SlowHosts + StallingHosts), {{"CustomId", "honest"}, {"CreateAccount", true}},
                        Crowding, "10 hosts with slow bodies and 10 with stalled ones", 2s);
    uploads.join();
    crowds.clear();
    EXPECT_EQ(uploaded, LanParty) << "every upload of the LAN party";
    EXPECT_GT(bodies, (SlowHosts + StallingHosts) * figures.connectionsPerHost)
        << "the crowd began all it wanted, and again what was cut";
}

TEST(ConnectionWatchTest, ReclaimsIdleConnectionsOfTheHostsThatHoldTheMostFirstAndNeverABusyOne) {
    // Reclaiming starts past 8 of 10.
    ConnectionWatch watch({.connections = 10, .connectionsPerHost = 6, .connectionReserve = 2});
    WatchedPeers peers{watch};
    const auto open = [&](const std::string& name) { ASSERT_TRUE(peers.Open(name)) << name; };
    const auto idle = [&](const std::string& name) { peers.Idle(name); };
    const auto reclaimed = [&] { return peers.Reclaimed(); };

    for (const char* name : {"a1", "a2", "a3", "a4", "a5", "a6", "b1", "b2"}) open(name);
    for (const char* name : {"b1", "a1", "a2", "a3", "b2"}) idle(name);  // b1 idle the longest
    const auto answering = [&](const std::string& name) {
        watch.HeadArrived(*peers.peers[name].watched);
        watch.Answering(*peers.peers[name].watched);
    };
    answering("a4");
    idle("a5");
    answering("a5");  // kept alive, then its next request came
    ASSERT_TRUE(peers.peers["a2"].theirs.WriteAll("G")) << "a request of which the listener has not yet seen the head";
    EXPECT_THAT(reclaimed(), testing::IsEmpty()) << "none while the reserve is free";

    struct Step {
        const char* opened;
        std::vector<std::string> reclaimedSoFar;
    };
    const std::vector<Step> steps{
        // Each of a host of its own, which so has no more waiting for its first head than its share.
        {"c1", {"a1"}},              // a holds 6, b 2: a's longest idle
        {"d1", {"a1", "a3"}},        // a2 is not idle after all
        {"e1", {"a1", "a3", "b1"}},  // a has no idle one left, b has
        {"f1", {"a1", "a3", "b1", "b2"}},
        {"g1", {"a1", "a3", "b1", "b2"}},  // a4 and a5 are being answered, a6 and the new ones are young: 9 open
    };
    for (const Step& step : steps) {
        open(step.opened);
        EXPECT_THAT(reclaimed(), testing::ElementsAreArray(step.reclaimedSoFar)) << "after " << step.opened;
    }

    for (const std::string name : {"a1", "a3", "b1", "b2"})
        watch.Close(std::exchange(peers.peers[name].watched, nullptr));
    idle("c1");
    const auto until = Clock::now() + 2s;
    while (reclaimed().size() < 5 && Clock::now() < until) std::this_thread::sleep_for(10ms);
    EXPECT_THAT(reclaimed(), testing::ElementsAre("a1", "a3", "b1", "b2", "c1"))
        << "still 9 open once the cut ones closed, so the sweep takes one that has turned idle";
}

TEST(ConnectionWatchTest, OnceShortReclaimsConnectionsThatNeverAskPastTheGraceAndRefusesAHostBeyondItsWaitingShare) {
    // Short from 9 of 11; a host may have 3 waiting for their first head meanwhile (of the 9 split among a, b and c,
    // which have some waiting or under way).
    ConnectionWatch watch({.connections = 11,
                           .connectionsPerHost = 6,
                           .connectionReserve = 2,
                           .headGrace = 1s,
                           .waitingPerHostWhenShort = 3});
    WatchedPeers peers{watch};
    for (const char* name : {"a1", "a2", "a3", "b1", "b2", "b3", "b4", "b5", "b6"})
        ASSERT_TRUE(peers.Open(name)) << name;
    for (const char* name : {"b1", "b2", "b3", "b4", "b5", "b6"}) {  // being answered
        watch.HeadArrived(*peers.peers[name].watched);
        watch.Answering(*peers.peers[name].watched);
    }

    EXPECT_FALSE(peers.Open("a4")) << "a has its 3 waiting";
    EXPECT_TRUE(peers.Open("c1")) << "c has none waiting";
    EXPECT_THAT(peers.Reclaimed(), testing::ElementsAre("a4")) << "10 open, but all within the grace or being answered";

    std::this_thread::sleep_for(1500ms);  // past the grace, and the sweep has run since
    EXPECT_THAT(peers.Reclaimed(), testing::ElementsAre("a1", "a4")) << "a holds the most, a1 has waited the longest";
    EXPECT_TRUE(peers.Open("d1"));
    EXPECT_THAT(peers.Reclaimed(), testing::ElementsAre("a1", "a2", "a4"));
}

TEST(ConnectionWatchTest, OnceShortShutsTheSlowestBodiesOfAHostOrLineBeyondItsShareOfRequestsUnderWay) {
    // Short past 9 of 10; a host's share of requests under way is the 9 split among the hosts that have some waiting
    // and the lines that have some under way, and at most 3; a line's is twice that.
    const ListenerLimits limits{.connections = 10,
                                .connectionsPerHost = 8,
                                .connectionReserve = 1,
                                .headGrace = 10s,
                                .requestsPerHostWhenShort = 3};
    using Bodies = std::vector<std::pair<std::string, size_t>>;  // by name, with the bytes of body come so far
    const auto request = [](WatchedPeers& peers, const Bodies& bodies, const std::string& line) {
        for (const auto& [name, bytes] : bodies) {
            ASSERT_TRUE(peers.Open(name, line)) << name;
            peers.watch.HeadArrived(*peers.peers[name].watched);
            if (bytes > 0) peers.watch.BodyArrived(*peers.peers[name].watched, bytes);
        }
    };

    ConnectionWatch watch(limits);
    WatchedPeers peers{watch};
    request(peers, {{"a1", 600}, {"a2", 10}, {"a3", 300}, {"a4", 0}, {"a5", 1000}, {"a6", 0}, {"b1", 5}}, {});
    watch.Answering(*peers.peers["a6"].watched);
    for (const char* name : {"c1", "d1"}) ASSERT_TRUE(peers.Open(name));  // 9 open: the reserve still free
    EXPECT_THAT(peers.Reclaimed(), testing::IsEmpty());
    struct Step {
        const char* opened;
        std::vector<std::string> reclaimedSoFar;
    };
    // a holds the most, and has more under way than its share of 1 (9 split among a, b and the waiting hosts); b1 is
    // slower than all, but within its share, and a6 is being answered.
    for (const Step& step : std::vector<Step>{{"e1", {"a4"}}, {"f1", {"a2", "a4"}}, {"g1", {"a2", "a3", "a4"}}}) {
        ASSERT_TRUE(peers.Open(step.opened));
        EXPECT_THAT(peers.Reclaimed(), testing::ElementsAreArray(step.reclaimedSoFar)) << "after " << step.opened;
    }
    EXPECT_FALSE(peers.Open("a7")) << "a has still more under way than its share, those shut counted until closed";

    // Hosts of one line, each with one request under way.
    ConnectionWatch lineWatch(limits);
    WatchedPeers line{lineWatch};
    request(line, {{"p1", 600}, {"q1", 10}, {"r1", 300}, {"s1", 0}, {"t1", 1000}, {"u1", 50}, {"v1", 80}, {"w1", 90}},
            "L");
    for (const char* name : {"x1", "y1"}) ASSERT_TRUE(line.Open(name));  // L has 8 of its 6 (9 split among x, y and L)
    EXPECT_THAT(line.Reclaimed(), testing::ElementsAre("s1")) << "the slowest of the line's hosts";
    ASSERT_TRUE(line.Open("z1"));  // L's share is now 4
    EXPECT_THAT(line.Reclaimed(), testing::ElementsAre("q1", "s1"));
    EXPECT_FALSE(line.Open("k1", "L")) << "a new host of the line, which has more than its share under way";
}
