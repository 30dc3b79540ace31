#include <benchmark/benchmark.h>

#include "core/Guid.h"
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

BENCHMARK_CAPTURE(ListPagesOf10000Maps, RecentFirst, "recents")->Apply(InRealTime);
BENCHMARK_CAPTURE(ListPagesOf10000Maps, RecentLast, "recents?cursorDate=1970-01-01T00:00:11Z&cursorId=0")
    ->Apply(InRealTime);
BENCHMARK_CAPTURE(ListPagesOf10000Maps, PopularFirst, "populars")->Apply(InRealTime);
BENCHMARK_CAPTURE(ListPagesOf10000Maps, PopularLast, "populars?cursorScore=11&cursorId=0")->Apply(InRealTime);

}  // namespace
