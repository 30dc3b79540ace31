#pragma once

#include "core/Event.h"
#include "seasons/SeasonalCatalogSO.h"

namespace Velmora::Seasons {

/// Where the date comes from. It is the server's, so that every player has the same season.
struct ServerClock {
    /// Unix milliseconds, or nothing while the server cannot be asked.
    std::function<Task<std::optional<int64_t>>()> unixMillis;
    Event<>& loggedIn;
    /// False while asking is sure to give nothing, such as before a sign-in: the refresh then fails at once,
    /// without starting any work.
    std::function<bool()> canBeAsked = [] { return true; };
};

/// Chooses the event of the day, again and again for as long as the game runs, and tells whoever shows it. Until the
/// server has answered there is no season; when it stops answering, the season stays.
class SeasonalDirector final : public Component {
public:
    /// Creates the persistent object with the director and the components that restyle every scene.
    static SeasonalDirector& Bootstrap(SeasonalCatalogSO catalog, const ServerClock& clock, bool allowsPreview);

    SeasonalDirector(SeasonalCatalogSO catalog, const ServerClock& clock, bool allowsPreview);

    Event<const Season&> SeasonChanged;
    /// Also calls the handler at once.
    void Subscribe(const Lifetime& owner, const std::function<void(const Season&)>& handler);

    const Season& Current() const { return season; }
    /// The same for every player through one occurrence of an event, and 0 without one.
    int32_t SeasonSeed() const { return seasonSeed; }
    static int32_t BuildSeed(const SeasonalEventSO* event, int occurrenceYear);

private:
    void Start() override;
    void Update() override;

    void Refresh();
    Routine ApplyServerDate();
    void Publish(const Season& next, int occurrenceYear);

    const SeasonalCatalogSO catalog;
    ServerClock clock;
    bool allowsPreview;
    Season season;
    int32_t seasonSeed = 0;
    std::optional<double> nextRefreshTime;  ///< In real time. Empty during a refresh and in a preview.
    bool refreshRequested = false;
};

/// A component that shows the season while it is enabled. Being disabled is to it the end of the season, so it
/// leaves no trace.
class SeasonalComponent : public Component {
public:
    explicit SeasonalComponent(SeasonalDirector& director) : director(director) {}

protected:
    /// Outside changes to what a component has restyled are looked for every so many frames.
    static bool IsDriftPollDue();

    Ref<SeasonalDirector> director;
    Season season;

private:
    void OnEnable() final;
    void OnDisable() final;

    /// `season` has its new value.
    virtual void OnSeasonChanged() = 0;
};

}  // namespace Velmora::Seasons
