#pragma once

#include "core/Event.h"
#include "cosmetics/model/SerializableColor.h"
#include "scene/holders/IAdjustableScene.h"
#include "scene/holders/LevelDataSO.h"
#include "storage/Debouncer.h"

class Preferences;

namespace Velmora::Domain {

/// Keeps the current map's adjustments and the player's own, and decides what counts: the map's value, else the
/// player's, else the default. While a map is being edited the player's are left out, so that they never leak into it.
///
/// A change made while playing goes into the player's record, is saved shortly after, and beats the map's value for
/// the rest of the visit. One made while editing goes into the map's record alone.
class LevelAdjustmentsSO {
public:
    LevelAdjustmentsSO(LocalDataProvider& storage, Preferences& preferences);

    Event<> OnLevelAdjustmentsChanged;
    Event<> OnMapAdjustmentsLoaded;

    /// Where the adjustments are applied while `owner` exists. Without a scene there are no skies to step through.
    void SetScene(const Lifetime& owner, IAdjustableScene& newScene);

    const LevelAdjustments& PlayerAdjustments() const { return player; }
    /// A copy: changes reach the map only when the editor saves them into it.
    const LevelAdjustments& MapAdjustments() const { return map; }
    bool IsEditingMap() const { return isEditingMap; }

    // The values that count, unclamped.
    float GravityMultiplier() const;
    float BarTension() const;
    int SkyIndex() const;
    int BackgroundIndex() const;
    std::optional<SerializableColor> PrimaryColorOverride() const;
    std::optional<SerializableColor> SecondaryColorOverride() const;
    SerializableColor PrimaryColor() const { return PrimaryColorOverride().value_or(DefaultPrimaryColor()); }
    SerializableColor SecondaryColor() const { return SecondaryColorOverride().value_or(DefaultSecondaryColor()); }
    SerializableColor DefaultPrimaryColor() const;
    SerializableColor DefaultSecondaryColor() const;

    /// Takes over the current map's adjustments without applying them.
    void LoadLevelAdjustments(const LevelDataSO& level, bool editing);
    /// Everything but the bar tension, which the game scene sets on its bars.
    void ApplyLevelAdjustments();

    void SetPlayerAdjustments(const std::optional<LevelAdjustments>& newData);
    void SetGravityAdjustment(float value);
    void SetBarTension(float value);
    /// Steps through the choices and wraps around.
    void SetSkyAdjustment(int deltaValue);
    void SetBackgroundAdjustment(int deltaValue);
    /// No colour goes back to the default.
    void SetPrimaryColorAdjustment(std::optional<SerializableColor> color);
    void SetSecondaryColorAdjustment(std::optional<SerializableColor> color);

    /// Writes a change that is still waiting.
    void Flush() { save.Flush(); }

private:
    template <class T>
    using Field = std::optional<T> LevelAdjustments::*;

    template <class T>
    T Effective(Field<T> field, T defaultValue) const;
    std::optional<SerializableColor> ColorOverride(Field<std::string> field) const;
    template <class T>
    void Write(Field<T> field, const std::type_identity_t<std::optional<T>>& value);

    IAdjustableScene* Scene() const { return sceneExists && *sceneExists ? scene : nullptr; }
    void UpdateData();
    void LoadLevelOldAdjustments();

    Preferences& preferences;
    LevelAdjustments player;
    LevelAdjustments map;
    bool isEditingMap = false;
    IAdjustableScene* scene = nullptr;
    Lifetime::Token sceneExists;
    Debouncer save;
};

}  // namespace Velmora::Domain

using Velmora::Domain::LevelAdjustmentsSO;
