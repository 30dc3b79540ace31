/*
 * Shows failures as a small stack of bars, drawn from a fixed pool that is built once and then
 * reused. A message takes a bar from the pool, gets a time at which it ends, and fades in; a tap
 * or the per-frame check ends it through the same dismissal. After either change the active bars
 * are put in order again and slide to their slots. Times are real time.
 */
#include "backend/feedback/ErrorToast.h"

#include <algorithm>

#include "backend/feedback/FeedbackService.h"
#include "engine/objects/Time.h"
#include "engine/objects/Tween.h"
#include "engine/ui/Widgets.h"
#include "storage/LocalDataProvider.h"

namespace Velmora::UI::Feedback {
namespace {

constexpr float TopMargin = 20;
constexpr float AnimationSeconds = 0.2f;
constexpr float MaxWidth = 1300;

}  // namespace

ErrorToast& ErrorToast::Instance() {
    return InstanceOf<ErrorToast>("ErrorToastSystem");
}

// Unsubscribing first keeps a repeated call from leaving two subscriptions, which would show two
// toasts for one failure. The check at the end catches a failure from before the subscription,
// whose event nobody here heard.
void ErrorToast::Bootstrap(LocalDataProvider& storage) {
    storage.OnLocalStorageError.Unsubscribe(Instance());
    storage.OnLocalStorageError.Subscribe(Instance(), [] { Show(ErrorCode::LocalStorageError); });
    if (storage.HasReportedError()) Show(ErrorCode::LocalStorageError);
}

void ErrorToast::Show(ErrorCode code, std::vector<std::string> arguments) {
    Instance().ShowInternal(code, std::move(arguments));
}

// Offsets from the top edge, negative being downwards: slot 0 lies at -20, slot 1 at -110 and slot
// 2 at -200.
float ErrorToast::SlotPosition(int slot) {
    return -TopMargin - static_cast<float>(slot) * (ToastHeight + ToastSpacing);
}

void ErrorToast::Awake() {
    const auto canvas = AddCanvas(Object(), "Toasts", ToastSortOrder);
    ScaleByArea(*canvas);
    for (int slot = 0; slot < MaxToasts; ++slot) pool.push_back(BuildToast(canvas, slot));
}

ErrorToast::ToastWidget ErrorToast::BuildToast(SceneObject& canvas, int slot) {
    const Theme& theme = Theme::Current();
    const auto bar = AddButton(canvas, {}, ButtonStyle::Danger, "error_outline").Named(fmt::format("Toast_{}", slot));
    bar.At(Anchor::Top, {0, SlotPosition(slot)}).Height(ToastHeight).MaxSize(MaxWidth).Hidden();
    // Captures the slot's number and not a reference to the widget, because the pool is still
    // growing here and may move its elements.
    bar.OnClick([this, slot] { Dismiss(pool[slot]); });
    bar->face->elevation = 14;
    bar->label->font = theme.FontOf(TextRole::Body);
    return {&bar.Object().Add<CanvasGroup>(), bar->label, &bar->label->Object()};
}

void ErrorToast::ShowInternal(ErrorCode code, std::vector<std::string> arguments) {
    auto chosen = std::ranges::find(pool, false, &ToastWidget::isActive);
    // Every toast lasts equally long, so the earliest end belongs to the one shown first.
    if (chosen == pool.end()) chosen = std::ranges::min_element(pool, {}, &ToastWidget::hideTime);

    chosen->mainText->SetKey(ErrorCatalog::GetKey(code), std::move(arguments));
    chosen->isActive = true;
    chosen->hideTime = Time::Real() + ToastDuration;
    CanvasGroup& group = *chosen->group;
    group.Object().SetActive(true);
    group.Object().SetSiblingIndex(MaxToasts);
    // A bar taken over while still visible starts from transparent too, so its new message fades
    // in like any other.
    group.alpha = 0;
    group.SetTakesInput(true);
    group.FadeTo(1, AnimationSeconds);
    Restack();
}

void ErrorToast::Update() {
    for (ToastWidget& toast : pool) {
        if (toast.isActive && Time::Real() >= toast.hideTime) Dismiss(toast);
    }
}

void ErrorToast::Dismiss(ToastWidget& toast) {
    // Only the first dismissal counts; a later one neither restarts the fade nor moves the stack.
    if (!std::exchange(toast.isActive, false)) return;
    toast.group->SetTakesInput(false);
    // The reference outlives this call, which is sound because the pool keeps its size once Awake
    // has filled it.
    toast.group->FadeTo(0, AnimationSeconds, [&toast] { toast.group->Object().SetActive(false); });
    Restack();
}

void ErrorToast::Restack() {
    std::vector<ToastWidget*> stack;
    for (ToastWidget& toast : pool) {
        if (toast.isActive) stack.push_back(&toast);
    }
    // Each toast goes on top of its siblings when it is shown, so their order is that of age, even within a frame.
    std::ranges::sort(stack, {}, [](const ToastWidget* toast) { return toast->group->Object().SiblingIndex(); });
    // Slots are handed out afresh from the top, which closes gaps: when the first of three goes,
    // the second slides from -110 to -20 and the third from -200 to -110.
    for (int slot = 0; ToastWidget * toast : stack) {
        float& y = toast->group->Rect().anchoredPosition.y;
        Tween::Cancel(*toast->slide);
        Tween::Value(*toast->slide, y, SlotPosition(slot++), AnimationSeconds, [&y](float value) { y = value; },
                     {.ease = Ease::OutCubic, .realTime = true});
    }
}

}  // namespace Velmora::UI::Feedback
