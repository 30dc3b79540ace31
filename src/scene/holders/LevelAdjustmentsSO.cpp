/*
 * Resolves each adjustment from the map's record, the player's record and a default, and pushes
 * the results to the scene. The setters go through `Write`, which picks the record to change, and
 * then `UpdateData`, which tells listeners, applies everything and schedules a save of the
 * player's record. Loading a map replaces the map's record and the editing flag that the lookups
 * and writes depend on.
 */
#include "scene/holders/LevelAdjustmentsSO.h"

#include "platform/Preferences.h"
#include "scene/holders/OldLevelAdjustmentsMigration.h"
#include "scene/level/LevelDataLimits.h"
#include "storage/LocalDataProvider.h"

namespace {

constexpr const char* FILENAME = "levelAdjustments";
constexpr int SAVE_DELAY_MS = 300;
constexpr float StandardGravity = 9.81f;

// Brings a stepped index back into 0 to `length` - 1; `length` must be positive. The remainder of
// a negative number is negative in C++, hence the added `length`: for -1 and 5, -1 + 5 = 4, and
// for 5 and 5 it is 0.
int WrapIndex(int64_t value, int length) {
    return static_cast<int>((value % length + length) % length);
}

std::optional<std::string> ToText(std::optional<SerializableColor> color) {
    return color ? std::optional(color->ToHexString()) : std::nullopt;
}

}  // namespace

// The save reads `player` when it runs, so it writes the latest values. It holds `storage` by
// reference, which must therefore outlive this object.
LevelAdjustmentsSO::LevelAdjustmentsSO(LocalDataProvider& storage, Preferences& preferences)
    : preferences(preferences),
      player(storage.LoadStore<LevelAdjustments>(LocalDataProvider::Form::Plain, FILENAME)),
      save(SAVE_DELAY_MS, [this, &storage] { storage.SaveObject(player, "", FILENAME); }) {}

// The token tells whether the owner still exists. `Scene()` checks it before handing out the
// pointer, which itself is never cleared.
void LevelAdjustmentsSO::SetScene(const Lifetime& owner, IAdjustableScene& newScene) {
    scene = &newScene;
    sceneExists = owner.LifetimeToken();
}

// Presence decides, not the value: a map field that is set to the default still beats the
// player's.
template <class T>
T LevelAdjustmentsSO::Effective(Field<T> field, T defaultValue) const {
    return (map.*field).value_or(isEditingMap ? defaultValue : (player.*field).value_or(defaultValue));
}

float LevelAdjustmentsSO::GravityMultiplier() const {
    return Effective(&LevelAdjustments::GravityMultiplier, LevelAdjustments::DefaultGravityMultiplier);
}

float LevelAdjustmentsSO::BarTension() const {
    return Effective(&LevelAdjustments::BarTension, LevelAdjustments::DefaultBarTension);
}

int LevelAdjustmentsSO::SkyIndex() const {
    return Effective(&LevelAdjustments::SkyIndex, LevelAdjustments::DefaultSkyIndex);
}

int LevelAdjustmentsSO::BackgroundIndex() const {
    return Effective(&LevelAdjustments::BackgroundIndex, LevelAdjustments::DefaultBackgroundIndex);
}

// Text that does not parse counts as not set, so in play a bad map colour gives way to the
// player's, and then to the scene's default.
std::optional<SerializableColor> LevelAdjustmentsSO::ColorOverride(Field<std::string> field) const {
    const auto mapColor = SerializableColor::Parse((map.*field).value_or(""));
    return mapColor || isEditingMap ? mapColor : SerializableColor::Parse((player.*field).value_or(""));
}

std::optional<SerializableColor> LevelAdjustmentsSO::PrimaryColorOverride() const {
    return ColorOverride(&LevelAdjustments::PrimaryColor);
}

std::optional<SerializableColor> LevelAdjustmentsSO::SecondaryColorOverride() const {
    return ColorOverride(&LevelAdjustments::SecondaryColor);
}

SerializableColor LevelAdjustmentsSO::DefaultPrimaryColor() const {
    return SerializableColor::FromColor(Scene() ? Scene()->DefaultPrimaryColor() : Color::White());
}

SerializableColor LevelAdjustmentsSO::DefaultSecondaryColor() const {
    return SerializableColor::FromColor(Scene() ? Scene()->DefaultSecondaryColor() : Color::White());
}

void LevelAdjustmentsSO::LoadLevelAdjustments(const LevelDataSO& level, bool editing) {
    map = level.LevelData().LevelAdjustments.value_or(LevelAdjustments());
    // A record of nothing but defaults is emptied, as its set fields would otherwise hide the
    // player's values.
    if (map.IsDefault()) map = {};
    // Set before the old adjustments are converted, because that path reaches `UpdateData`, which
    // reads the flag.
    isEditingMap = editing;
    LoadLevelOldAdjustments();
    OnMapAdjustmentsLoaded.Raise();
}

void LevelAdjustmentsSO::ApplyLevelAdjustments() {
    IAdjustableScene* target = Scene();
    if (!target) return;
    // Clamped here as well as in the setter, since a value from a stored record has not passed
    // through the setter. A clamped multiplier of 0.5 gives -4.905 on the y axis.
    target->SetGravity({0, LevelDataLimits::ClampGravityMultiplier(GravityMultiplier()) * -StandardGravity, 0});
    // A sky index out of range goes to the nearest sky, so 7 of 3 skies shows index 2. A
    // background out of range shows no scenery instead.
    if (target->SkyCount() > 0) target->ShowSky(std::clamp(SkyIndex(), 0, target->SkyCount() - 1));
    const int background = BackgroundIndex();
    target->ShowBackground(background >= 1 && background <= target->BackgroundCount() ? background : 0);
    target->SetColors(PrimaryColor().ToColor(), SecondaryColor().ToColor());
}

// Replaces the whole record, with an empty one when there is no data. Unlike `Write` it leaves the
// map's fields alone, so these still win.
void LevelAdjustmentsSO::SetPlayerAdjustments(const std::optional<LevelAdjustments>& newData) {
    player = newData.value_or(LevelAdjustments());
    UpdateData();
    save.Restart();  // Also while a map is being edited: the cloud's record would be lost otherwise.
}

// The map's field is cleared first, or it would go on hiding the player's new value during play.
// An empty value then clears both records' fields, which brings back the default. `T` is deduced
// from `field` alone, so the value may convert to it.
template <class T>
void LevelAdjustmentsSO::Write(Field<T> field, const std::type_identity_t<std::optional<T>>& value) {
    (map.*field).reset();
    (isEditingMap ? map : player).*field = value;
    UpdateData();
}

void LevelAdjustmentsSO::SetGravityAdjustment(float value) {
    Write(&LevelAdjustments::GravityMultiplier, LevelDataLimits::ClampGravityMultiplier(value));
}

void LevelAdjustmentsSO::SetBarTension(float value) {
    Write(&LevelAdjustments::BarTension, LevelDataLimits::ClampBarTension(value));
}

void LevelAdjustmentsSO::SetSkyAdjustment(int deltaValue) {
    if (!Scene() || Scene()->SkyCount() == 0) return;
    // The sum is made in 64 bits so that a large stored index plus the step cannot overflow.
    Write(&LevelAdjustments::SkyIndex, WrapIndex(int64_t{SkyIndex()} + deltaValue, Scene()->SkyCount()));
}

void LevelAdjustmentsSO::SetBackgroundAdjustment(int deltaValue) {
    if (!Scene()) return;
    // One more than the sceneries, for the choice of none. With 3 sceneries the indices are 0 to
    // 3, and a step of -1 from 0 leads to 3.
    const int choices = Scene()->BackgroundCount() + 1;
    Write(&LevelAdjustments::BackgroundIndex, WrapIndex(int64_t{BackgroundIndex()} + deltaValue, choices));
}

void LevelAdjustmentsSO::SetPrimaryColorAdjustment(std::optional<SerializableColor> color) {
    Write(&LevelAdjustments::PrimaryColor, ToText(color));
}

void LevelAdjustmentsSO::SetSecondaryColorAdjustment(std::optional<SerializableColor> color) {
    Write(&LevelAdjustments::SecondaryColor, ToText(color));
}

void LevelAdjustmentsSO::UpdateData() {
    OnLevelAdjustmentsChanged.Raise();
    ApplyLevelAdjustments();
    // While a map is edited, `Write` leaves the player's record untouched, so there is nothing to
    // save.
    if (!isEditingMap) save.Restart();
}

/// Earlier versions kept the player's adjustments in the preferences, packed into a position.
void LevelAdjustmentsSO::LoadLevelOldAdjustments() {
    // This key alone marks old data, and it is deleted below so that the conversion does not run
    // again over later changes.
    if (!preferences.HasKey("AdjSettX")) return;
    LevelAdjustments converted = player;
    OldLevelAdjustmentsMigration::LoadOldAdjustmentsToNew(converted, preferences.GetFloat("AdjSettX", 0.5f),
                                                          preferences.GetFloat("AdjSettY"));
    SetPlayerAdjustments(converted);
    for (const char* key : {"AdjSettY", "AdjSettZ", "AdjSettX"}) preferences.DeleteKey(key);
}
