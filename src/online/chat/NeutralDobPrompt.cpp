/*
 * Fills two lists with months and years, and completes a task with the player's choice or with
 * nothing. `ShowAsync` starts each request with a new `pending` source, which the submit button or
 * the closing of the dialog then completes. In both lists index 0 is the placeholder, and
 * submitting is possible only once neither list shows it.
 */
#include "online/chat/NeutralDobPrompt.h"

#include "engine/objects/Time.h"
#include "engine/text/Localization.h"

namespace Velmora::AgeVerification {
namespace {

constexpr int EarliestYear = 1900;

int CurrentYear() {
    using namespace std::chrono;
    return static_cast<int>(
        year_month_day(floor<days>(sys_time<milliseconds>(milliseconds(Time::UtcMillis())))).year());
}

}  // namespace

NeutralDobPrompt::NeutralDobPrompt(const DobView& view) : view(view) {
    for (Dropdown* list : {view.month.Get(), view.year.Get()}) {
        list->changed.Subscribe(*this, [this](int) { this->view.submit->SetInteractable(Chosen().has_value()); });
    }
    view.dialog->closed.Subscribe(*this, [this] { pending.TrySetResult(std::nullopt); });
    view.submit->clicked.Subscribe(*this, [this] {
        // The answer is set before closing, because `closed` then tries to set nothing and the
        // first result stands.
        pending.TrySetResult(Chosen());
        this->view.dialog->Close();
    });
}

Task<std::optional<BirthDate>> NeutralDobPrompt::ShowAsync() {
    // The new source is in place before the old request is answered, so code resumed by that
    // answer already finds the new one.
    std::exchange(pending, CompletionSource<std::optional<BirthDate>>()).TrySetResult(std::nullopt);
    // Kept for `Chosen`, so that a turn of the year while the dialog is open does not shift the
    // indices.
    latestYear = CurrentYear();
    std::vector months{Localization::Text("dob.month")}, years{Localization::Text("dob.year")};
    for (int month = 1; month <= 12; ++month) months.push_back(fmt::format("{:02}", month));
    for (int year = latestYear; year >= EarliestYear; --year) years.push_back(std::to_string(year));
    view.month->SetOptions(std::move(months));
    view.year->SetOptions(std::move(years));
    view.month->SetIndex(0);
    view.year->SetIndex(0);
    view.submit->SetInteractable(false);
    view.dialog->Open();
    return pending.GetTask();
}

std::optional<BirthDate> NeutralDobPrompt::Chosen() const {
    if (view.month->Index() == 0 || view.year->Index() == 0) return std::nullopt;
    // The years run downwards from index 1: with a latest year of 2024, index 1 gives 2024 and
    // index 25 gives 2000.
    return BirthDate{view.month->Index(), latestYear + 1 - view.year->Index()};
}

}  // namespace Velmora::AgeVerification
