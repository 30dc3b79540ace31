/*
 * Counts the operations that want a spinner and decides each frame whether to show it. Taking a
 * handle adds a demand to a list and releasing the handle removes it; neither shows or hides the
 * overlay directly. The frame update compares that list with two timestamps, then reveals or
 * conceals. How the overlay looks, small or blocking, is worked out again from the whole list
 * whenever it changes.
 */
#include "backend/feedback/LoadingOverlay.h"

#include "backend/feedback/FeedbackService.h"
#include "engine/objects/Time.h"
#include "engine/ui/Widgets.h"

namespace Velmora::UI::Feedback {
namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float SpinnerSize = 100;
constexpr float HardSpinnerScale = 1.5f;
constexpr float SoftSpinnerDrop = 110;
constexpr float CaptionDrop = 90;
constexpr float CaptionSize = 32;
constexpr Color BlockerColor{0, 0, 0, 0.5f};

}  // namespace

LoadingHandle::LoadingHandle(LoadingOverlay& owner, uint64_t id) : owner(owner), id(id) {}

// Clearing the owner first makes a second call do nothing, so disposing early and then running the
// destructor releases the demand once. A handle that was moved from has no owner and releases
// nothing.
void LoadingHandle::Dispose() {
    if (LoadingOverlay* overlay = std::exchange(owner, nullptr)) overlay->ReleaseRef(id);
}

LoadingOverlay& LoadingOverlay::Instance() {
    return InstanceOf<LoadingOverlay>("LoadingOverlay");
}

LoadingHandle LoadingOverlay::Scope(LoadingMode mode, std::string locKey) {
    return Instance().AddRef(mode, std::move(locKey));
}

void LoadingOverlay::Awake() {
    const auto canvas = AddCanvas(Object(), "Overlay", OverlaySortOrder).Hidden();
    ScaleByArea(*canvas);
    canvasGroup = &canvas.Object().Add<CanvasGroup>();
    canvasGroup->alpha = 0;

    blocker = &AddImage(canvas, BlockerColor).Named("Blocker").Fill().CatchingTouches().Object();
    blocker->Add<BackHandler>();  // Escape must not reach the screen behind either.
    const auto disc = AddImage(canvas, Theme::Current().surface, UiImage::FullyRound).Size(SpinnerSize).Raised(10);
    AddSpinner(disc, 0.62f * SpinnerSize);
    spinner = &disc.Rect();

    const auto caption = AddLabel(canvas).Named("Caption").Tinted(Color::White()).Centered().Wrapped();
    caption.At(Anchor::Center, {0, -CaptionDrop}).Pivot(Anchor::Top).Size(700, 120);
    caption->font.size = CaptionSize;
    captionText = caption;
}

LoadingHandle LoadingOverlay::AddRef(LoadingMode mode, std::string locKey) {
    // Only the first demand starts the delay. With one taken at 10.0 and another at 10.2, the
    // spinner is due at 10.3, not 10.5.
    if (active.empty()) requestTime = Time::Real();
    active.push_back({nextId, mode, std::move(locKey)});
    UpdateVisuals();
    return {*this, nextId++};
}

void LoadingOverlay::ReleaseRef(uint64_t id) {
    // Removal goes by id, so overlapping operations may end in any order.
    std::erase_if(active, [id](const Demand& demand) { return demand.id == id; });
    UpdateVisuals();
}

// One hard demand is enough to make the overlay hard, however many soft ones there are. The
// caption is that of the latest hard demand that has a key; one without a key leaves an earlier
// caption standing.
void LoadingOverlay::UpdateVisuals() {
    bool isHard = false;
    std::string_view captionKey;
    for (const Demand& demand : active) {
        if (demand.mode != LoadingMode::Hard) continue;
        isHard = true;
        if (!demand.locKey.empty()) captionKey = demand.locKey;
    }
    // A hard demand blocks touches only once the overlay is revealed, not during the delay before
    // it.
    canvasGroup->blocksTouches = isHard && isVisible;
    blocker->SetActive(isHard);
    captionText->SetKey(captionKey);
    spinner->anchorMin = spinner->anchorMax = isHard ? Anchor::Center : Anchor::Top;
    spinner->anchoredPosition = {0, isHard ? 0 : -SoftSpinnerDrop};
    spinner->Object().SetLocalScale(Vector3(isHard ? HardSpinnerScale : 1));
}

void LoadingOverlay::Update() {
    const double now = Time::Real();
    if (isVisible) {
        // Suppression hides it at once; otherwise the minimum time holds. Shown at 5.0 and
        // released at 5.1, it stays until the first frame from 5.4 on.
        if (IsSuppressed || (active.empty() && now - showTime >= MinVisibleDuration)) Conceal();
    } else if (!IsSuppressed && !active.empty() && now - requestTime >= DelayBeforeShow) {
        Reveal();
    }
}

void LoadingOverlay::Reveal() {
    // Must be set before UpdateVisuals below, which reads it to decide whether touches are
    // blocked.
    isVisible = true;
    showTime = Time::Real();
    canvasGroup->Object().SetActive(true);
    canvasGroup->FadeTo(1, FadeSeconds);
    UpdateVisuals();
}

void LoadingOverlay::Conceal() {
    isVisible = false;
    // Touches pass again as soon as the fade begins, not when it ends.
    canvasGroup->blocksTouches = false;
    canvasGroup->FadeTo(0, FadeSeconds, [this] { canvasGroup->Object().SetActive(false); });
}

}  // namespace Velmora::UI::Feedback
