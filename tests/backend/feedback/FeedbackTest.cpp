/*
 * Drives the error toasts, the loading overlay and the deletion question through simulated time
 * and taps, then checks what is on screen and whether input is blocked. Most tests share a fixture
 * that finds widgets by their text or name; the last one starts a whole local game, because its
 * error arises while saved data is loaded.
 */
#include "backend/feedback/DeletionConfirmPanel.h"
#include "backend/feedback/ErrorToast.h"
#include "backend/feedback/LoadingOverlay.h"
#include "core/Files.h"
#include "engine/text/Localization.h"
#include "support/LocalGame.h"
#include "support/WidgetTest.h"

namespace {

using testing::ElementsAre;

class FeedbackTest : public WidgetTest {
protected:
    /// The distance of the toast from the top of the screen.
    std::optional<float> DropOf(ErrorCode code) const {
        // The rectangle is measured from the bottom of a screen 1080 high, hence the subtraction.
        // A toast is found by its translated text, and no match gives nullopt.
        const auto toast = Find(Localization::Text(Velmora::UI::Feedback::ErrorCatalog::GetKey(code)));
        return toast ? std::optional(std::round(1080 - toast->rect.max.y)) : std::nullopt;
    }

    bool IsBlocked() const { return UiSystem::Current().IsOverUi({10, 10}); }
};

TEST_F(FeedbackTest, ToastsStackByAgeAndAFourthReplacesTheOldest) {
    using enum ErrorCode;
    for (const ErrorCode code : {RoomFull, NameTaken, NotFound, ServerError}) {
        ErrorToast::Show(code);
        // The second between toasts gives each its own age, which decides both its place and when
        // it leaves.
        engine.Advance(1);
    }
    EXPECT_EQ(DropOf(RoomFull), std::nullopt);
    EXPECT_THAT((std::array{DropOf(NameTaken), DropOf(NotFound), DropOf(ServerError)}), ElementsAre(20, 110, 200));

    Tap("That could not be found.");
    engine.Advance(0.3);
    // 300 milliseconds are enough for ServerError to move up one place of 90, from 200 to 110.
    EXPECT_THAT((std::array{DropOf(NameTaken), DropOf(NotFound), DropOf(ServerError)}),
                ElementsAre(20, std::nullopt, 110));
    engine.Advance(1);
    // NameTaken, shown at second 1, was still there at 4.3 and is gone at 5.3, while ServerError,
    // two seconds younger, takes the top place.
    EXPECT_THAT((std::array{DropOf(NameTaken), DropOf(ServerError)}), ElementsAre(std::nullopt, 20));
}

TEST_F(FeedbackTest, TheOverlayIgnoresShortWorkAndDoesNotFlicker) {
    LoadingHandle brief = LoadingOverlay::Scope(LoadingMode::Soft);
    engine.Advance(0.26);
    brief.Dispose();
    LoadingHandle longer = LoadingOverlay::Scope(LoadingMode::Soft);
    // Releasing a handle again must not count against the other one: if it did, the overlay would
    // never reach the full alpha checked below.
    brief.Dispose();
    engine.Advance(0.26);
    const SceneObject& overlay = *World::Current().PersistentRoot().Find("Overlay");
    // Work has gone on for 0.52 seconds in all, but neither handle was held longer than 0.26, so
    // the delay starts anew with the second.
    EXPECT_FALSE(overlay.IsActive());

    engine.Advance(0.1);
    longer.Dispose();
    engine.Advance(0.3);
    // The overlay appeared between 0.26 and 0.36 seconds into the second handle and stays fully
    // visible 0.3 seconds after its release, so that it does not just flash.
    EXPECT_EQ(overlay.Get<CanvasGroup>()->alpha, 1);
    EXPECT_FALSE(IsBlocked());
    engine.Advance(0.3);
    EXPECT_FALSE(overlay.IsActive());
}

TEST_F(FeedbackTest, HardHandlesBlockTheScreenAndTheLatestCaptionShows) {
    const LoadingHandle soft = LoadingOverlay::Scope(LoadingMode::Soft, "loading.creating_room");
    {
        const LoadingHandle first = LoadingOverlay::Scope(LoadingMode::Hard, "loading.joining_room");
        const LoadingHandle second = LoadingOverlay::Scope(LoadingMode::Hard, "loading.map");
        // A handle without a caption leaves the one before it showing, so the map's text is
        // expected although this handle is newer.
        const LoadingHandle third = LoadingOverlay::Scope(LoadingMode::Hard);
        engine.Advance(0.5);
        EXPECT_TRUE(IsBlocked());
        EXPECT_EQ(Find("Caption")->text, "Loading the map…");

        LoadingOverlay::IsSuppressed = true;
        engine.Advance(1);
        // Suppression hides the overlay while all the handles are still held; lifting it brings
        // the block back within a frame.
        EXPECT_FALSE(IsBlocked() || Shows("Caption"));
        LoadingOverlay::IsSuppressed = false;
        Frame();
        EXPECT_TRUE(IsBlocked());
    }
    Frame();
    // The soft handle is still held and has a caption of its own, yet with the hard ones gone
    // neither block nor caption remains.
    EXPECT_FALSE(IsBlocked() || Shows("Caption"));
}

TEST_F(FeedbackTest, OnlyTheLatestQuestionIsConfirmedAndOnlyOnce) {
    std::vector<std::string> deleted;
    const auto ask = [&](const std::string& name) {
        // The name is captured by value because the callback runs after ask has returned.
        DeletionConfirmPanel::Show(DeletionKind::Room, [&deleted, name] { deleted.push_back(name); }, name);
        engine.Advance(0.3);
    };
    ask("cancelled");
    Tap("Cancel");
    ask("beside");
    TapAt({10, 10});
    ask("replaced");
    ask("Rings");
    EXPECT_EQ(Find("Message")->text, "Close the room “Rings” for everyone?");
    // The point is taken before the first tap, so the second can hit the same place even if the
    // button is gone by then.
    const Vector2 confirm = VisibleWidgets::PointToTap("Delete");
    TapAt(confirm);
    TapAt(confirm);
    EXPECT_THAT(deleted, ElementsAre("Rings"));
}

TEST(StorageFeedbackTest, ASaveThatFailedToLoadAtTheStartShowsAToast) {
    LocalGame game;
    Files::Write(game.DataPath() / "LocalData/moneyData.vlm", "{broken");
    game.Relaunch();
    game.Do("step 0.3");
    EXPECT_TRUE(game.Shows("Your data could not be read or saved on this device."));
}

}  // namespace
