#include <benchmark/benchmark.h>

#include <sys/socket.h>

#include "core/FileDescriptor.h"
#include "core/Guid.h"
#include "server/http/ConnectionWatch.h"
#include "support/RawConnection.h"
#include "support/ResidentMemory.h"
#include "support/TestServer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Maps = 10'000;
constexpr int MapsPerCreator = 20;
constexpr int Connections = 64;
constexpr int PagesPerConnection = 200;

/// The nth map was published n seconds after 1970 began.
void AddMaps(Db& db) {
    std::string creator;
    for (int n = 1; n <= Maps; ++n) {
        if (n % MapsPerCreator == 1) creator = Accounts::Create(db);
        db.Execute("INSERT INTO maps VALUES (?1, ?2, ?3, ?3, 1, 1, ?4, ?4, ?4, 0, ?5)",
                   {NewGuid(), creator, fmt::format("map number {}", n), UtcTime(std::chrono::seconds(n)), n});
    }
}

Task<> ReadPages(RemotePlayer& player, std::string route, int pages, std::vector<double>& milliseconds) {
    while (pages--) {
        const auto start = Clock::now();
        const HttpResponse page = co_await player.Start(route);
        if (page.status != 200 || std::ranges::count(page.body, '{') != 10) throw std::runtime_error("Not a full page");
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
}

/// Over HTTPS, with the load made in the same process. The budget is 5,000 pages a second and a 99th percentile of
/// 50 ms, for the first page and the last alike.
void ListPagesOf10000Maps(benchmark::State& state, const std::string& query) {
    TestServer server;
    server.Store().Write(AddMaps);
    RemotePlayer player = server.Player();
    std::vector<double> milliseconds;
    const auto load = [&](int pages) {
        std::vector<Task<>> readers;
        for (int i = 0; i < Connections; ++i)
            readers.push_back(ReadPages(player, "GET /v1/maps/" + query, pages, milliseconds));
        std::ranges::for_each(readers, Await<void>);
    };
    load(5);  // Opens the connections.
    milliseconds.clear();
    for (auto _ : state) load(PagesPerConnection);

    std::ranges::sort(milliseconds);
    state.counters["pages"] = {static_cast<double>(milliseconds.size()), benchmark::Counter::kIsRate};
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

void InRealTime(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->UseRealTime();
}

/// One outside host starts 300 map uploads of 2 MB and stalls each near its end. What the process holds more then,
/// the uploads' side included; the aim is 64 MiB. Only a fresh process shows it whole: a repetition reuses what the
/// one before it freed.
void ResidentMemoryUnderStalledUploads(benchmark::State& state) {
    constexpr size_t Uploads = 300, BodySize = 2'000'000, StalledAt = 1'900'000;
    constexpr const char* Host = "127.0.0.2";
    for (auto _ : state) {
        TestServer server({.loopbackIsOwn = false});
        const RemotePlayer player = server.Player({}, Host);
        std::string body = RemotePlayer::MapUpload(NewGuid(), "Stalled", MapVisibility::Public).dump();
        body.resize(BodySize, ' ');
        const std::string head = RawConnection::RequestHead("POST /v1/maps", player.ticket, BodySize);
        const double before = ResidentMiB();
        std::vector<std::unique_ptr<RawConnection>> uploads;
        int taken = 0;
        for (size_t i = 0; i < Uploads; ++i) {
            auto& upload = uploads.emplace_back(std::make_unique<RawConnection>(Host, server.Port()));
            if (!upload->Secure()) continue;
            ++taken;
            upload->Send(head);
            upload->Send(std::string_view(body).substr(0, StalledAt));
        }
        state.counters["heldMiB"] = ResidentMiB() - before;
        state.counters["connections"] = taken;
    }
}

/// What a connection that opens into the reserve costs the listener's thread that opens it: the look through the
/// 810 idle kept-alive connections of 10 hosts for those to reclaim. The crowd opens again at once what was reclaimed,
/// as a hostile one does, so that each connection timed finds the reserve taken.
/// With `hasBodies`, the crowd's connections each have a request under way whose body has come at a rate of its own,
/// beyond each host's share of them; without, they are idle and kept alive.
void OpenIntoTheTakenReserve(benchmark::State& state, bool hasBodies) {
    const ListenerLimits limits;
    constexpr int Hosts = 10;
    ConnectionWatch watch(limits);
    struct Peer {
        FileDescriptor ours, theirs;
        std::string host;
        ConnectionWatch::Watched* watched = nullptr;
    };
    size_t bodies = 0;
    const auto open = [&](Peer& peer) {
        std::array<int, 2> ends{};
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()) != 0) throw std::runtime_error("No socket pair");
        peer.ours = FileDescriptor(ends[0]);
        peer.theirs = FileDescriptor(ends[1]);
        peer.watched = watch.Open(ends[0], peer.host);
    };
    const auto busy = [&](Peer& peer) {
        watch.HeadArrived(*peer.watched);
        if (hasBodies)
            watch.BodyArrived(*peer.watched, ++bodies % 1000);
        else
            watch.Answered(*peer.watched);
    };
    const auto isReclaimed = [](const Peer& peer) {
        char byte;
        return recv(peer.theirs.Get(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
    };
    std::vector<Peer> crowd(limits.connections - limits.connectionReserve);
    for (size_t i = 0; i < crowd.size(); ++i) {
        crowd[i].host = fmt::format("192.0.2.{}", i % Hosts);
        open(crowd[i]);
        busy(crowd[i]);
    }
    Peer newcomer{.host = "192.0.2.200"};
    for (auto _ : state) {
        open(newcomer);
        state.PauseTiming();
        watch.Close(newcomer.watched);
        for (Peer& peer : crowd) {
            if (!isReclaimed(peer)) continue;
            watch.Close(peer.watched);
            open(peer);
            busy(peer);
        }
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(OpenIntoTheTakenReserve, KeptAlive, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OpenIntoTheTakenReserve, SlowBodies, true)->Unit(benchmark::kMicrosecond);

BENCHMARK(ResidentMemoryUnderStalledUploads)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

BENCHMARK_CAPTURE(ListPagesOf10000Maps, RecentFirst, "recents")->Apply(InRealTime);
BENCHMARK_CAPTURE(ListPagesOf10000Maps, RecentLast, "recents?cursorDate=1970-01-01T00:00:11Z&cursorId=0")
    ->Apply(InRealTime);
BENCHMARK_CAPTURE(ListPagesOf10000Maps, PopularFirst, "populars")->Apply(InRealTime);
BENCHMARK_CAPTURE(ListPagesOf10000Maps, PopularLast, "populars?cursorScore=11&cursorId=0")->Apply(InRealTime);

}  // namespace
