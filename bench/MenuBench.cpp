/*
 * Times frames of the menu: a scroll through a list of a thousand shared maps, and three screens
 * that get no input after a warm-up. The scroll puts the list together from the game's own parts,
 * but its data source makes up the pages and its download hands back one built-in cover for
 * whatever is asked, so both come from memory.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/render/gl/RenderTarget.h"
#include "menu/covers/CoverQueue.h"
#include "menu/screens/ScreenParts.h"
#include "support/LocalGame.h"

namespace {

constexpr int SharedMapCount = 1000;
constexpr float UnitsScrolledPerFrame = 60;
constexpr int WarmUpFrames = 60;

/// Pages as the backend does, with no delay.
class ManySharedMaps final : public CursorDataSource<MapResponse, int> {
public:
    ManySharedMaps() : CursorDataSource(SharedMapsPageSize) {}

private:
    // A map's popularity is its index plus one, which makes the last popularity of a page the
    // index of the next map: a page that ends with map 19 gives the cursor 20, and the next page
    // begins at map 20. From cursor 1000 on, the page is empty.
    Task<std::optional<Page>> Request(const int& after) override {
        Page page;
        for (int i = after; i < SharedMapCount && page.size() < SharedMapsPageSize; ++i) {
            page.push_back(
                {std::to_string(i), fmt::format("Map number {}", i), fmt::format("Player {}", i % 97), i + 1});
        }
        co_return page;
    }

    // Needs a page with at least one map, as it reads the last.
    int CursorAfter(const Page& page) const override { return page.back().Popularity; }
};

/// Cells that are only looked at.
struct OnlookerContext : IMapCellContext {
    // Keeps only a reference, so the queue must outlive the use of this context.
    explicit OnlookerContext(CoverQueue& covers) : covers(covers) {}

    CoverQueue& Covers() override { return covers; }
    bool IsAdmin() const override { return false; }
    Task<> MapDatabaseOnClick(SceneObject&, std::string, std::string) override { co_return; }
    void MapDatabaseUnshare(const std::string&, const std::string&) override {}
    void MapDatabaseRemoveAdmin(const std::string&, const std::string&) override {}

    CoverQueue& covers;
};

// Takes the cover by value, so the coroutine owns its bytes whatever becomes of the caller's
// string.
Task<ImageFetchResult> Serve(std::string cover) {
    co_return ImageFetchResult{ImageFetchStatus::Success, std::move(cover)};
}

/// Flings the real list, with its cells, cover queue and decoder, past a thousand maps. `worstMs` is the longest
/// time that a frame's work took apart from drawing, which is where waiting for a cover would show.
void ScrollSharedMaps(benchmark::State& state) {
    const Window window({.windowless = true});
    LocalGame game;
    const std::string cover = *game->Stores().storage.LoadResourceWebP(CoverQueue::ResourceFolder, "High Bar");
    const ScreenFrame frame(AddCanvas("Benchmark", 1), "Maps", "maps.title");
    World::Current().SceneRoot().Find("StartScreen")->SetActive(false);
    frame.sheet.Object().SetActive(true);

    SceneObject& page = AddBox(frame.sheet).Flex();
    OnlookerContext context(
        page.Add<CoverQueue>(game->Stores().storage,
                             CoverQueue::Downloads{{}, [&](ImageSource, const std::string&) { return Serve(cover); }}));
    const ListView widgets = LayOutList(page, CellLayouts::SharedMap(), {"search", "maps.empty.shared"});
    auto& list = page.Add<ReusableMapScroller>(widgets);
    list.Initialize(std::make_shared<ManySharedMaps>(), context);
    ScrollView& view = widgets.list->View();
    game.Do("step 0.1");

    std::chrono::duration<double, std::milli> worst{};
    while (state.KeepRunning()) {
        view.SetOffset(view.Offset() + UnitsScrolledPerFrame);
        // The clock spans the frame without its drawing. The screenshot comes after the clock is
        // read, so it counts in the benchmark's time but not in `worstMs`.
        const auto start = std::chrono::steady_clock::now();
        game->RunFrame(1.0 / 60, Game::Drawing::Skipped);
        // The clock's difference has a type of its own, so std::max is told to compare both as
        // milliseconds in a double.
        worst = std::max<decltype(worst)>(worst, std::chrono::steady_clock::now() - start);
        benchmark::DoNotOptimize(game->Screenshot());
    }
    state.counters["maps"] = static_cast<double>(list.Items().size());
    state.counters["cells"] = view.Content().ChildCount();
    state.counters["worstMs"] = worst.count();
    // The queue's download callback refers to the local cover, so the page is destroyed while that
    // still exists.
    page.Destroy();
}
// At 60 units a frame, 1560 frames scroll 93,600 units.
BENCHMARK(ScrollSharedMaps)->Iterations(1560)->UseRealTime()->Unit(benchmark::kMillisecond);

void MenuFrame(benchmark::State& state, const char* control) {
    const Window window({.windowless = true});
    LocalGame game;
    // An empty name leaves the game on the screen it starts with.
    if (*control) game.Tap(control);
    const auto runFrame = [&] {
        game->RunFrame(1.0 / 60, Game::Drawing::Wanted);
        benchmark::DoNotOptimize(RenderTarget::ReadScreen());
    };
    for (int frame = 0; frame < WarmUpFrames; ++frame) runFrame();
    for (auto _ : state) runFrame();
}
BENCHMARK_CAPTURE(MenuFrame, StartScreen, "")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MenuFrame, MapBrowser, "Solo")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MenuFrame, Settings, "Settings")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
