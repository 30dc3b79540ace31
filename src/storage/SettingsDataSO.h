#pragma once

#include "backend/dto/SettingsLimits.h"
#include "core/Event.h"
#include "storage/Debouncer.h"
#include "storage/SettingsData.h"

class LocalDataProvider;

/// The player's options. Every change raises the event, is applied at once, and is saved shortly after the last
/// change of a burst. Loading applies nothing: each scene calls `ApplySettings` when it starts. What the store reads
/// (its file, the cloud's copy, an old save) comes into the Settings screen's ranges; the setters take the sliders'.
class SettingsDataSO {
public:
    explicit SettingsDataSO(LocalDataProvider& storage);

    Event<> OnSettingsChanged;

    const ::SettingsData& SettingsData() const { return data; }
    /// The device keeps its own `showTouchInputs`. Without a record the current one stays. Values out of the
    /// screen's ranges are brought into them.
    void SetData(const std::optional<::SettingsData>& newData);

    void SetMusicVolume(float volume) { Set(data.musicVolume, volume); }
    void SetSoundsVolume(float volume) { Set(data.soundsVolume, volume); }
    void SetShowButtons(bool show) { Set(data.showButtons, show); }
    void SetReverseTwist(bool reverse) { Set(data.reverseTwist, reverse); }
    void SetReversePommel(bool reverse) { Set(data.reversePommel, reverse); }
    void SetTwistSpeed(float speed) { Set(data.twistSpeed, speed); }
    void SetPlayerStrength(float strength) { Set(data.playerStrength, strength); }
    void SetShowTouchInputs(bool show) { Set(data.showTouchInputs, show); }
    /// Takes a slider's value.
    void SetGraphicsQuality(float value);
    /// Takes a place in `Localization::Languages()`.
    void SetLanguage(int index);

    /// Hands the language, the graphics quality and the volumes to the engine.
    void ApplySettings();

    /// From 0 to 2, whatever the record holds.
    int QualityLevel() const;
    /// The share of the screen's resolution at which the quality level draws the scene.
    float RenderScale() const;
    /// The language's short code, such as "de".
    std::string GetLanguageKey() const;

    /// Writes a change that is still waiting.
    void Flush() { save.Flush(); }

    static void OpenWebsiteURL() { OpenLink("website"); }
    static void OpenDiscordURL() { OpenLink("discord"); }
    static void OpenYoutubeURL() { OpenLink("youtube"); }
    static void OpenInstagramURL() { OpenLink("instagram"); }
    static void OpenTikTokURL() { OpenLink("tiktok"); }

private:
    template <class T>
    void Set(T& field, const std::type_identity_t<T>& value) {
        field = value;
        UpdateData();
    }

    /// The record with every ranged value within what the Settings screen can set.
    static ::SettingsData InRange(::SettingsData settings);
    static void OpenLink(std::string_view name);
    void UpdateData();
    void ApplyLanguage();

    ::SettingsData data;
    Debouncer save;
};
