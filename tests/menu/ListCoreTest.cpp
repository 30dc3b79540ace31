/*
 * Exercises the scrolling list of the menu with a server that the test controls, along with
 * smaller helpers for lists. Each request records its cursor and waits; Answer settles the
 * requests in the order they were made. Tests make the list visible, answer, scroll or refresh,
 * and then compare the recorded cursors with the texts on screen. Since the first load starts when
 * the list becomes visible, that step comes before the first Answer. The rest covers debouncing,
 * the hint that a bar can be scrolled, and two orderings.
 */
#include "menu/CategoryScrollHint.h"
#include "menu/friends/FriendSources.h"
#include "menu/lists/LocalMapSources.h"
#include "menu/lists/RemoteMapSources.h"
#include "menu/lists/ReusableListScroller.h"
#include "menu/lists/TrailingDebounce.h"
#include "support/LogCapture.h"
#include "support/WidgetTest.h"

namespace {

using testing::ElementsAre;
using Rooms = std::vector<RoomResponse>;

// Ids run downwards, from a20 to a01 for a count of 20. The two digits keep the order of the texts
// equal to that of the numbers, up to 99.
Rooms RoomsNamed(char letter, int count) {
    Rooms rooms;
    for (int i = count; i > 0; --i) rooms.push_back({.Id = fmt::format("{}{:02}", letter, i)});
    return rooms;
}

struct IdCell : Component {
    void ConfigureCell(const RoomResponse& room, int&) { Object().Get<Label>()->SetText(room.Id); }
};

/// A real list of rooms whose server answers when the test says so.
class ListCoreTest : public WidgetTest {
protected:
    ListCoreTest() {
        const auto cell = [](SceneObject& object) {
            object.Add<Label>(Theme::Current().FontOf(TextRole::Body), Color::Black());
            object.Add<IdCell>();
        };
        const ListView widgets{&AddRecyclingList(*view, {.cellHeight = 100}), cell,
                               &AddLabel(canvas, "empty").Hidden().Object(),
                               &AddLabel(canvas, "unreachable").Hidden().Object()};
        list = &view.Object().Add<ContextListScroller<RoomResponse, IdCell, int>>(widgets);
        list->Initialize(std::make_shared<RoomsDataSource>([this](const std::string& cursor, int) {
                             cursors.push_back(cursor);
                             // The task stays open until Answer reaches its source, so the number
                             // of cursors is also the number of loads started.
                             return answers.emplace_back().GetTask();
                         }),
                         context);
    }

    void Answer(std::optional<Rooms> rooms) {
        // An Answer without an open request throws at at(), which shows that the expected load
        // never began.
        answers.at(answered++).TrySetResult(std::move(rooms));
        engine.Advance(0.04);
    }

    void ScrollToEnd() {
        view->SetNormalizedPosition(1);
        Frame();
    }

    Widget<ScrollView> view = AddScrollView(canvas).Size(500).Hidden();
    ContextListScroller<RoomResponse, IdCell, int>* list;
    int context = 0;
    std::vector<std::string> cursors;
    std::vector<CompletionSource<std::optional<Rooms>>> answers;
    size_t answered = 0;
};

TEST_F(ListCoreTest, PagesFromTheGreatestIdUntilAPageIsShort) {
    list->Refresh();
    EXPECT_THAT(cursors, ElementsAre()) << "a hidden list waits";
    view.Object().SetActive(true);
    Answer(RoomsNamed('a', 20));
    EXPECT_THAT(cursors, ElementsAre(""));

    ScrollToEnd();
    // The page of 20 was full, so the list asked for more; 19 is short and ends the paging, and
    // scrolling down again asks nothing. The cursor is a20, the greatest id of the page, and not
    // a01, the last one.
    Answer(RoomsNamed('b', 19));
    ScrollToEnd();
    EXPECT_THAT(cursors, ElementsAre("", "a20"));
    EXPECT_TRUE(Shows("b01"));

    list->RemoveItems([](const RoomResponse&) { return true; });
    Frame();
    EXPECT_TRUE(Shows("empty"));
    EXPECT_FALSE(Shows("b01"));
}

TEST_F(ListCoreTest, AReloadWaitsForThePageInFlightAndStartsOver) {
    view.Object().SetActive(true);
    Answer(RoomsNamed('a', 20));
    ScrollToEnd();
    list->ScrollToTopAfterNextLoad();
    // The second page is still on its way, so the reload only gets noted. Once that page is
    // answered the list asks with an empty cursor again, and the ten rooms of that answer replace
    // both earlier pages.
    list->Refresh();
    EXPECT_THAT(cursors, ElementsAre("", "a20"));

    Answer(RoomsNamed('b', 20));
    Answer(RoomsNamed('c', 10));
    EXPECT_THAT(cursors, ElementsAre("", "a20", ""));
    EXPECT_EQ(list->Items().size(), 10u);
    EXPECT_TRUE(Shows("c10"));
}

TEST_F(ListCoreTest, AListWithoutAnAnswerBlamesTheServerAndNotTheEmptiness) {
    view.Object().SetActive(true);
    // No value means that the server gave no answer, while an empty list is an answer. The two
    // lead to different texts, and neither may remain once rooms arrive.
    Answer(std::nullopt);
    EXPECT_TRUE(Shows("unreachable"));
    EXPECT_FALSE(Shows("empty"));

    list->Refresh();
    Answer(Rooms());
    EXPECT_TRUE(Shows("empty"));
    EXPECT_FALSE(Shows("unreachable"));

    list->Refresh();
    Answer(RoomsNamed('a', 3));
    EXPECT_FALSE(Shows("empty"));
    EXPECT_FALSE(Shows("unreachable"));
}

TEST_F(ListCoreTest, ForcedReloadsCollapseAndPoliteOnesWaitOutTheInterval) {
    LogCapture log;
    view.Object().SetActive(true);
    // Becoming visible has already started a load, so this call comes during it.
    list->Refresh(5);
    Answer(RoomsNamed('a', 3));
    EXPECT_EQ(cursors.size(), 1u) << "a polite request during a load is dropped";

    engine.Advance(29);
    // About 29 seconds after the load, an interval of 30 still holds the request back; two seconds
    // later it passes.
    list->Refresh(30);
    EXPECT_EQ(cursors.size(), 1u);
    engine.Advance(2);
    // The first call starts a load. The three with interval 0 come while it runs and collapse into
    // a single further load, which makes three in all.
    for (const float interval : {30, 0, 0, 0}) list->Refresh(interval);
    // This bypasses Answer because the request has to end in an exception rather than in a value.
    answers.at(answered++).TrySetException(std::make_exception_ptr(std::runtime_error("broken")));
    Frame();
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(Shows("a03")) << "a failed load keeps the items";

    Answer(std::nullopt);
    EXPECT_EQ(cursors.size(), 3u);
    EXPECT_TRUE(Shows("unreachable"));
}

TEST_F(ListCoreTest, AListMayGoWhileItLoads) {
    LogCapture log;
    view.Object().SetActive(true);
    list->Refresh();
    // The list pointer must not be used after this. Both the open load and the reload noted behind
    // it have to end quietly.
    view.Object().Destroy();
    Frame();
    Answer(RoomsNamed('a', 20));
    EXPECT_EQ(cursors.size(), 1u);
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(ListCoreTest, OnlyTheLastCallOfABurstOutlastsTheQuietTime) {
    TrailingDebounce debounce(500);
    std::vector<Task<bool>> calls;
    // The calls are made at 0, 0.2 and 0.4 seconds, so the quiet time of the last one ends at 0.9.
    // The checks fall at 0.86 and 0.92, just before and just after it.
    for (int i = 0; i < 3; ++i) {
        calls.push_back(debounce.IsLatestAfterQuietAsync());
        engine.Advance(0.2);
    }
    engine.Advance(0.26);
    EXPECT_FALSE(calls[2].IsDone());
    engine.Advance(0.06);
    EXPECT_THAT((std::array{calls[0].Result(), calls[1].Result(), calls[2].Result()}), ElementsAre(false, false, true));
}

TEST_F(ListCoreTest, AWideBarGlidesBackFromItsEndUnlessItIsDragged) {
    const auto bar = AddScrollView(canvas, Direction::Horizontal).Size(600, 100).Hidden();
    // Content of 1600 in a bar of 600 leaves 1000 to scroll. The glide starts at that end, is
    // about halfway after 0.92 seconds and has reached 0 a second later.
    AddBox(bar->Content()).Width(1600);
    bar.Object().Add<CategoryScrollHint>(*bar);
    bar.Object().SetActive(true);
    engine.Advance(0.92);
    EXPECT_NEAR(bar->Offset(), 500, 20);
    engine.Advance(1);
    EXPECT_EQ(bar->Offset(), 0);

    // Hiding and showing the bar starts the glide anew, so that the drag can interrupt it near its
    // beginning.
    bar.Hidden().Object().SetActive(true);
    engine.Advance(0.2);
    Drag({960, 540}, {980, 540}, 1);
    engine.Advance(3);
    EXPECT_GT(bar->Offset(), 600);
}

TEST(ListOrderTest, ApparatusMapsComeFirst) {
    // The comparison heeds case: rings in small letters counts as an ordinary name. Within both
    // groups the given order stays.
    EXPECT_THAT(ResourceMapsDataSource::ApparatusFirst({"Aaa", "Beam", "High Bar", "rings", "Vault"}),
                ElementsAre("Beam", "High Bar", "Vault", "Aaa", "rings"));
}

TEST(ListOrderTest, RequestsAreNewestFirstAndIncomingOnesWinATie) {
    const auto request = [](int64_t id, int second) {
        return Kestrin::Friends::FriendRequestResponse{.RequestId = id,
                                                       .CreatedAt = UtcTime(std::chrono::seconds(second))};
    };
    std::vector<int64_t> ids;
    for (const auto& item : Kestrin::Friends::FriendRequestsDataSource::Merge(
             {request(1, 10), request(2, 20), request(3, 20)}, {request(4, 20), request(5, 30)})) {
        ids.push_back(item.Request.RequestId);
    }
    // Requests 2, 3 and 4 share second 20. The two from the first list go ahead of the one from
    // the second and keep their own order.
    EXPECT_THAT(ids, ElementsAre(5, 2, 3, 4, 1));
}

}  // namespace
