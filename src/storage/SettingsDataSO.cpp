/*
 * Holds the options in memory and passes them to the localisation, the graphics and the mixer. The
 * setters end in `UpdateData`, which raises the event, applies everything and restarts the save
 * timer, so several quick changes lead to one write of the latest values. A record from outside
 * goes through `InRange` before it is used.
 */
#include "storage/SettingsDataSO.h"

#include <array>
#include <cmath>
#include <limits>

#include "backend/dto/LanguageNames.h"
#include "core/AppSettings.h"
#include "engine/audio/AudioMixer.h"
#include "engine/objects/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/text/Localization.h"
#include "platform/DeviceLanguage.h"
#include "platform/UrlOpener.h"
#include "storage/LocalDataProvider.h"

namespace {

constexpr const char* FILENAME = "settingsData";
constexpr int SAVE_DELAY_MS = 300;
/// In pixels.
constexpr std::array RENDER_MAX_SHORT_SIDE_BY_QUALITY{720.0f, 900.0f, 1200.0f};

// Converts a linear volume: 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. Zero, negative and
// non-finite volumes become minus infinity, which is silence.
float ToDecibels(float volume) {
    const bool audible = std::isfinite(volume) && volume > 0;
    return audible ? 20 * std::log10(volume) : -std::numeric_limits<float>::infinity();
}

}  // namespace

// The save callback keeps `this` and a reference to the storage, so the storage must outlive this
// object, and the object must stay at its address. It reads `data` when it runs, not when the
// change is made.
SettingsDataSO::SettingsDataSO(LocalDataProvider& storage)
    : data(InRange(storage.LoadStore<::SettingsData>(LocalDataProvider::Form::Plain, FILENAME))),
      save(SAVE_DELAY_MS, [this, &storage] { storage.SaveObject(data, "", FILENAME); }) {}

void SettingsDataSO::SetData(const std::optional<::SettingsData>& newData) {
    const bool showTouchInputs = data.showTouchInputs;
    if (newData) data = InRange(*newData);
    // Puts the device's own value back through `Set`, so the whole new record is announced,
    // applied and saved once.
    Set(data.showTouchInputs, showTouchInputs);
}

void SettingsDataSO::SetGraphicsQuality(float value) {
    using SettingsLimits::MaxGraphicsQuality, SettingsLimits::MinGraphicsQuality;
    // NaN would pass through the clamp and has no meaningful rounding, so it becomes 0. Otherwise
    // 0.4 gives 0, 0.6 gives 1 and 1.7 gives 1.
    const float quality = std::isnan(value) ? 0 : std::clamp<float>(value, MinGraphicsQuality, MaxGraphicsQuality);
    Set(data.graphicsQuality, static_cast<int>(std::lrint(quality)));
}

void SettingsDataSO::SetLanguage(int index) {
    const std::span<const Language> languages = Localization::Languages();
    // An index outside the list takes the nearest end: with five languages, 9 picks the last and
    // -1 the first. The list must hold at least one language.
    const Language& chosen = languages[std::clamp(index, 0, static_cast<int>(languages.size()) - 1)];
    Set(data.language, std::string(chosen.name));
}

void SettingsDataSO::ApplySettings() {
    ApplyLanguage();
    Graphics::Current().SetRenderScale(RenderScale());
    Graphics::Current().SetQuality(QualityLevel());
    AudioMixer::Current().SetVolume(AudioGroup::Music, ToDecibels(data.musicVolume));
    AudioMixer::Current().SetVolume(AudioGroup::Sounds, ToDecibels(data.soundsVolume));
}

void SettingsDataSO::ApplyLanguage() {
    Localization::Load();
    const auto isOffered = [this] { return Localization::IndexOf(data.language.value_or("")) >= 0; };
    // Each check reads `data.language` afresh: a stored name that is not offered gives way to the
    // device's language, and that to English. The name is set without an event or a save of its
    // own, so outside `UpdateData` it stays in memory until the next save.
    if (!isOffered()) data.language = LanguageNames::NameOf(DeviceLanguage::Code());
    if (!isOffered()) data.language = "English";
    Localization::SetLanguage(*data.language);
}

int SettingsDataSO::QualityLevel() const {
    // Shifts the range from -1 to 1 up to 0 to 2, which makes it a valid index into the table of
    // short sides. The clamp must stay, as `RenderScale` indexes without a check.
    return SettingsLimits::ClampGraphicsQuality(data.graphicsQuality) - SettingsLimits::MinGraphicsQuality;
}

float SettingsDataSO::RenderScale() const {
    const Vector2 size = Screen::Current().Size();
    const float cap = RENDER_MAX_SHORT_SIDE_BY_QUALITY[QualityLevel()];
    // A screen of 2400 by 1080 at the middle level gives 900 / 1080, about 0.83. With a short side
    // of 600 it is 900 / 900, so the scale never exceeds 1 and a size of zero does not divide by
    // zero.
    return cap / std::max(std::min(size.x, size.y), cap);
}

std::string SettingsDataSO::GetLanguageKey() const {
    return std::string(LanguageNames::CodeOf(data.language.value_or("")));
}

::SettingsData SettingsDataSO::InRange(::SettingsData settings) {
    settings.musicVolume = SettingsLimits::ClampVolume(settings.musicVolume);
    settings.soundsVolume = SettingsLimits::ClampVolume(settings.soundsVolume);
    settings.graphicsQuality = SettingsLimits::ClampGraphicsQuality(settings.graphicsQuality);
    settings.twistSpeed = SettingsLimits::ClampAdjustment(settings.twistSpeed);
    settings.playerStrength = SettingsLimits::ClampAdjustment(settings.playerStrength);
    return settings;
}

void SettingsDataSO::OpenLink(std::string_view name) {
    UrlOpener::Open(AppSettings()["links"][name].As<std::string>());
}

void SettingsDataSO::UpdateData() {
    // Listeners run before the engine has the new values, but already read them from
    // `SettingsData`.
    OnSettingsChanged.Raise();
    ApplySettings();
    save.Restart();
}
