/*
 * Asks the server for the date at intervals, resolves it to a season and passes changes on to the
 * subscribed components. Start and Update lead to Refresh, which starts ApplyServerDate, and its
 * answer goes through Publish. `nextRefreshTime` is the gate: it is empty while a request runs, so
 * Update starts no second one, and a preview leaves it empty for good.
 */
#include "seasons/SeasonalDirector.h"

#include "core/Lookup.h"
#include "engine/objects/Time.h"
#include "seasons/SeasonalAtmosphere.h"
#include "seasons/SeasonalMaterialSkin.h"

namespace Velmora::Seasons {
namespace {

constexpr int DriftPollInterval = 10;

bool IsApproximately(float first, float second) {
    // The equality is needed for two zeros, where the tolerance is 0. As the tolerance is
    // relative, 0.5 and 0.5000001 count as equal, but a change to or from 0 does not.
    return first == second || std::abs(first - second) < 1e-6f * std::max(std::abs(first), std::abs(second));
}

SeasonWindow::Instant FromUnixMillis(int64_t millis) {
    return SeasonWindow::Instant(std::chrono::milliseconds(millis));
}

}  // namespace

SeasonalDirector& SeasonalDirector::Bootstrap(SeasonalCatalogSO catalog, const ServerClock& clock, bool allowsPreview) {
    SceneObject& object = SceneObject::CreatePersistent("SeasonalDirector");
    auto& director = object.Add<SeasonalDirector>(std::move(catalog), clock, allowsPreview);
    object.Add<SeasonalSky>(director);
    object.Add<SeasonalWeather>(director);
    // The targets come from the director's catalogue, because the parameter has been moved from by
    // now.
    object.Add<SeasonalMaterialSkin>(director, director.catalog.materialTargets);
    object.Add<SeasonalPostProcessing>(director);
    return director;
}

SeasonalDirector::SeasonalDirector(SeasonalCatalogSO catalog, const ServerClock& clock, bool allowsPreview)
    : catalog(std::move(catalog)), clock(clock), allowsPreview(allowsPreview) {
    // A sign-in during a running request leaves this flag set, and Update refreshes again once
    // that request has ended.
    clock.loggedIn.Subscribe(*this, [this] { refreshRequested = true; });
}

void SeasonalDirector::Subscribe(const Lifetime& owner, const std::function<void(const Season&)>& handler) {
    SeasonChanged.Subscribe(owner, handler);
    handler(season);
}

/// FNV-1a over the id, whose letters are plain ASCII.
int32_t SeasonalDirector::BuildSeed(const SeasonalEventSO* event, int occurrenceYear) {
    if (!event) return 0;
    uint32_t hash = 0x811C9DC5;
    for (unsigned char letter : event->eventId) hash = (hash ^ letter) * 16777619;
    return static_cast<int32_t>(hash ^ occurrenceYear);
}

void SeasonalDirector::Start() {
    if (!allowsPreview || !catalog.usesPreview) return Refresh();
    const SeasonalEventSO* event = FindBy(catalog.events, &SeasonalEventSO::eventId, catalog.previewEvent);
    Publish({event, event ? catalog.previewIntensity : 0}, SeasonWindow::YearOf(FromUnixMillis(Time::UtcMillis())));
}

void SeasonalDirector::Update() {
    if (nextRefreshTime && (refreshRequested || Time::Real() >= *nextRefreshTime)) Refresh();
}

void SeasonalDirector::Refresh() {
    nextRefreshTime.reset();
    refreshRequested = false;
    if (!clock.canBeAsked()) {
        nextRefreshTime = Time::Real() + catalog.retryIntervalSeconds;
        return;
    }
    std::ignore = StartRoutine(ApplyServerDate());
}

Routine SeasonalDirector::ApplyServerDate() {
    const std::optional<int64_t> now = co_await clock.unixMillis();
    // The wait counts from the answer, so a slow server gets no overlapping requests.
    nextRefreshTime = Time::Real() + (now ? catalog.refreshIntervalSeconds : catalog.retryIntervalSeconds);
    if (!now) co_return;
    const SeasonWindow::Instant utc = FromUnixMillis(*now);
    const Season next = catalog.Resolve(utc);
    Publish(next, next.event ? next.event->GetOccurrenceYear(utc) : 0);
}

void SeasonalDirector::Publish(const Season& next, int occurrenceYear) {
    // The seed is set before the event is raised, since SeasonalDecorSpawner reads it in its
    // handler.
    seasonSeed = BuildSeed(next.event, occurrenceYear);
    if (next.event == season.event && IsApproximately(next.intensity, season.intensity)) return;
    season = next;
    SeasonChanged.Raise(season);
}

bool SeasonalComponent::IsDriftPollDue() {
    return Time::FrameCount() % DriftPollInterval == 0;
}

void SeasonalComponent::OnEnable() {
    // Subscribe calls the handler at once, so a component enabled in mid-season shows it straight
    // away.
    director->Subscribe(*this, [this](const Season& next) {
        season = next;
        OnSeasonChanged();
    });
}

void SeasonalComponent::OnDisable() {
    // The director may be gone first. The empty season below makes OnSeasonChanged undo its work,
    // so each override must cope with a season that has no event.
    if (director) director->SeasonChanged.Unsubscribe(*this);
    season = {};
    OnSeasonChanged();
}

}  // namespace Velmora::Seasons
