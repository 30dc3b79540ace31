#pragma once

#include <string>
#include <vector>

#include "core/json/ContentNode.h"
#include "engine/objects/SceneObject.h"
#include "seasons/SeasonWindow.h"
#include "seasons/SeasonalThemes.h"

namespace Velmora::Seasons {

using Domain::Seasons::SeasonWindow;

struct SeasonalEventSO {
    std::string eventId;  ///< It seeds the decor, so it never changes.
    SeasonWindow window;
    SeasonalSkyTheme sky;
    SeasonalWeatherTheme weather;
    SeasonalBloomTheme bloom;
    SeasonalSurfaceTheme ground;
    SeasonalSurfaceTheme bar;
    std::vector<Template> menuDecorPrefabs;
    std::vector<Template> levelDecorPrefabs;

    /// The year in which the occurrence at that time began, or 0.
    int GetOccurrenceYear(SeasonWindow::Instant utc) const;

    const std::vector<Template>& GetDecorPrefabs(SeasonalDecorSet set) const {
        return set == SeasonalDecorSet::Menu ? menuDecorPrefabs : levelDecorPrefabs;
    }
};

/// What shows now.
struct Season {
    const SeasonalEventSO* event = nullptr;
    float intensity = 0;

    bool IsActive() const { return event && intensity > 0; }

    /// The event's theme, when it is to be applied.
    template <class Theme>
    const Theme* Active(Theme SeasonalEventSO::* theme) const {
        return IsActive() && (event->*theme).isEnabled ? &(event->*theme) : nullptr;
    }

    const SeasonalSurfaceTheme* Active(SeasonalSurface surface) const {
        return Active(surface == SeasonalSurface::Bar ? &SeasonalEventSO::bar : &SeasonalEventSO::ground);
    }
};

/// A shared material that events restyle.
struct SeasonalMaterialTarget {
    std::shared_ptr<Material> material;
    SeasonalSurface surface = SeasonalSurface::Bar;
    std::string colorProperty = "_BaseColor";
    std::string textureProperty = "_BaseMap";
    /// While the stripes do not show yet, it takes their first colour instead of the theme's tint.
    bool usesStripeColor = false;
};

/// The events of the year. The members of its file have the names of these fields; a theme that is given is enabled.
struct SeasonalCatalogSO {
    static constexpr std::string_view ResourcePath = "SeasonalCatalog.json";

    /// Throws `AssetError`.
    static SeasonalCatalogSO Read(const ContentNode& content);

    /// The strongest event at that time; of equals, the first.
    Season Resolve(SeasonWindow::Instant utc) const;

    std::vector<SeasonalEventSO> events;
    std::vector<SeasonalMaterialTarget> materialTargets;
    float refreshIntervalSeconds = 60;
    float retryIntervalSeconds = 15;

    /// For authors: velmora-drive shows this event whatever the date. The game never does.
    bool usesPreview = false;
    std::string previewEvent;
    float previewIntensity = 1;
};

}  // namespace Velmora::Seasons
