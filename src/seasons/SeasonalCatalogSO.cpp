/*
 * Reads the seasonal events and material targets from a content tree, and picks the event that
 * shows at a given instant. Read goes down through ReadEvent and ReadTarget, with one ReadTheme
 * overload for each kind of theme, and TakeTheme lets the presence of a member decide whether its
 * theme is enabled. Resolve then works on the finished list and hands out a pointer into it.
 */
#include "seasons/SeasonalCatalogSO.h"

#include "core/Assets.h"
#include "core/image/ImageCodec.h"
#include "engine/render/Materials.h"
#include "engine/render/gl/Texture.h"
#include "scene/map/ObjectRecipe.h"

namespace Velmora::Seasons {
namespace {

/// A member that is absent leaves the field at its default.
template <class T>
void Take(const ContentNode& node, std::string_view key, T& field) {
    // The field's present value is passed as the fallback, so the defaults can stay with the theme
    // types.
    field = node.Get(key, field);
}

std::shared_ptr<Texture> ReadTexture(const ContentNode& file, bool repeat) {
    auto picture = ImageCodec::Decode(Assets::Read(file.As<std::string>()));
    if (!picture) file.Fail("not a picture");
    return std::make_shared<Texture>(std::move(*picture), TextureOptions{.repeat = repeat, .mipmaps = true});
}

void ReadTheme(const ContentNode& node, SeasonalSkyTheme& sky) {
    node.AllowOnly({"tint", "exposure", "ambient"});
    Take(node, "tint", sky.tint);
    Take(node, "exposure", sky.exposure);
    Take(node, "ambient", sky.ambient);
    // Presence decides, not the value, so even a black ambient is applied.
    sky.tintsAmbient = node.Has("ambient");
}

void ReadTheme(const ContentNode& node, SeasonalWeatherTheme& weather) {
    node.AllowOnly({"texture", "maxEmissionRate", "color", "sizeRange", "fallSpeedRange", "gravityModifier", "drift",
                    "spinDegreesPerSecond", "volumeSize", "spawnHeight", "lifetime", "maxParticles"});
    if (node.Has("texture")) {
        weather.material = std::make_shared<Material>(Shader::Sprite);
        weather.material->properties.Set("_BaseMap", ReadTexture(node["texture"], false));
    }
    Take(node, "maxEmissionRate", weather.maxEmissionRate);
    Take(node, "color", weather.color);
    Take(node, "sizeRange", weather.sizeRange);
    Take(node, "fallSpeedRange", weather.fallSpeedRange);
    Take(node, "gravityModifier", weather.gravityModifier);
    Take(node, "drift", weather.drift);
    Take(node, "spinDegreesPerSecond", weather.spinDegreesPerSecond);
    Take(node, "volumeSize", weather.volumeSize);
    Take(node, "spawnHeight", weather.spawnHeight);
    Take(node, "lifetime", weather.lifetime);
    Take(node, "maxParticles", weather.maxParticles);
}

void ReadTheme(const ContentNode& node, SeasonalBloomTheme& bloom) {
    node.AllowOnly({"threshold", "intensity"});
    Take(node, "threshold", bloom.threshold);
    Take(node, "intensity", bloom.intensity);
}

void ReadTheme(const ContentNode& node, StripePattern& stripes) {
    node.AllowOnly({"first", "second", "stripeCount", "skew"});
    Take(node, "first", stripes.first);
    Take(node, "second", stripes.second);
    Take(node, "stripeCount", stripes.stripeCount);
    Take(node, "skew", stripes.skew);
}

// TakeTheme finds just the overloads declared above it, because argument-dependent lookup does not
// see into an unnamed namespace. The body of this one needs TakeTheme in turn, for its stripes, so
// it is declared here and defined below.
void ReadTheme(const ContentNode& node, SeasonalSurfaceTheme& surface);

template <class Theme>
void TakeTheme(const ContentNode& node, std::string_view key, Theme& theme) {
    // An empty object is enough: a "bloom" member without content enables the theme with its
    // defaults.
    theme.isEnabled = node.Has(key);
    if (theme.isEnabled) ReadTheme(node[key], theme);
}

void ReadTheme(const ContentNode& node, SeasonalSurfaceTheme& surface) {
    node.AllowOnly({"tint", "texture", "stripes", "textureScale", "textureThreshold"});
    Take(node, "tint", surface.tint);
    if (node.Has("texture")) surface.texture = ReadTexture(node["texture"], true);
    TakeTheme(node, "stripes", surface.stripes);
    Take(node, "textureScale", surface.textureScale);
    Take(node, "textureThreshold", surface.textureThreshold);
}

SeasonWindow ReadWindow(const ContentNode& node) {
    const SeasonWindow window{node["startMonth"].As<int>(), node["startDay"].As<int>(), node["endMonth"].As<int>(),
                              node["endDay"].As<int>(),     node.Get("rampInDays", 0),  node.Get("rampOutDays", 0)};
    // In a common year 29 February becomes the 28th, so a window from 28 to 29 February would be
    // empty there; a leap year accepts it. A window from 30 to 31 April fails in any year, as both
    // days become 30 April.
    constexpr int AnyLeapYear = 2024;
    if (!window.TryGetRange(AnyLeapYear)) node.Fail("this window never opens");
    return window;
}

SeasonalEventSO ReadEvent(const ContentNode& node) {
    node.AllowOnly(
        {"eventId", "window", "sky", "weather", "bloom", "ground", "bar", "menuDecorPrefabs", "levelDecorPrefabs"});
    SeasonalEventSO event{node["eventId"].As<std::string>(), ReadWindow(node["window"])};
    TakeTheme(node, "sky", event.sky);
    TakeTheme(node, "weather", event.weather);
    TakeTheme(node, "bloom", event.bloom);
    TakeTheme(node, "ground", event.ground);
    TakeTheme(node, "bar", event.bar);
    // SeasonalDecorSpawner draws an index into this list, so its order and length are part of the
    // layout.
    for (const ContentNode& prop : node.Items("menuDecorPrefabs"))
        event.menuDecorPrefabs.push_back(ReadObjectRecipe(prop));
    for (const ContentNode& prop : node.Items("levelDecorPrefabs"))
        event.levelDecorPrefabs.push_back(ReadObjectRecipe(prop));
    return event;
}

// The two property names and `usesStripeColor` may be left out; the material and the surface have
// no fallback here.
SeasonalMaterialTarget ReadTarget(const ContentNode& node) {
    node.AllowOnly({"material", "surface", "colorProperty", "textureProperty", "usesStripeColor"});
    SeasonalMaterialTarget target{
        Materials::NamedBy(node["material"]),
        node["surface"].OneOf<SeasonalSurface>({{"Ground", SeasonalSurface::Ground}, {"Bar", SeasonalSurface::Bar}})};
    Take(node, "colorProperty", target.colorProperty);
    Take(node, "textureProperty", target.textureProperty);
    Take(node, "usesStripeColor", target.usesStripeColor);
    return target;
}

}  // namespace

int SeasonalEventSO::GetOccurrenceYear(SeasonWindow::Instant utc) const {
    const auto range = window.TryGetActiveRange(utc);
    // For a window from 20 December to 5 January, 2 January 2025 gives 2024, so a seed built from
    // this year stays the same over New Year.
    return range ? SeasonWindow::YearOf(range->start) : 0;
}

SeasonalCatalogSO SeasonalCatalogSO::Read(const ContentNode& content) {
    SeasonalCatalogSO catalog;
    for (const ContentNode& event : content.Items("events")) catalog.events.push_back(ReadEvent(event));
    for (const ContentNode& target : content.Items("materialTargets"))
        catalog.materialTargets.push_back(ReadTarget(target));
    Take(content, "refreshIntervalSeconds", catalog.refreshIntervalSeconds);
    Take(content, "retryIntervalSeconds", catalog.retryIntervalSeconds);
    Take(content, "usesPreview", catalog.usesPreview);
    Take(content, "previewEvent", catalog.previewEvent);
    Take(content, "previewIntensity", catalog.previewIntensity);
    return catalog;
}

Season SeasonalCatalogSO::Resolve(SeasonWindow::Instant utc) const {
    Season best;
    for (const SeasonalEventSO& event : events) {
        const float intensity = event.window.GetIntensity(utc);
        // Because `best` starts at 0, an event outside its window cannot win. Intensities of 0.4,
        // 0.7 and 0.7 give the second event. The pointer goes into `events`, so the result is
        // valid only while this catalogue lives and its list does not change.
        if (intensity > best.intensity) best = {&event, intensity};
    }
    return best;
}

}  // namespace Velmora::Seasons
