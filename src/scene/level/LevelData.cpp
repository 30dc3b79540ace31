/*
 * Carries a map and its placed objects through network messages. The readers take the fields in
 * the order in which the writers put them, so a change to one side needs the same change to the
 * other.
 */
#include "scene/level/LevelData.h"

#include "core/net/MessageExtensions.h"
#include "scene/level/LevelDataLimits.h"

using namespace MessageExtensions;

void LevelTransform::Serialize(Message& message) const {
    message.AddInt(Index);
    for (const float value : {PosX, PosY, PosZ, RotX, RotY, RotZ}) message.AddFloat(value);
}

void LevelTransform::Deserialize(Message& message) {
    Index = message.GetInt();
    // Goes through pointers so that the loop fills the fields themselves, in the order Serialize
    // uses.
    for (float* value : {&PosX, &PosY, &PosZ, &RotX, &RotY, &RotZ}) *value = message.GetFloat();
}

bool LevelData::IsWithinLimits() const {
    return LevelDataLimits::IsWithinLimits(*this);
}

void LevelData::Serialize(Message& message) const {
    message.AddString(MapId).AddString(CreatorPlayFabId);
    AddFramedSerializables(message, BarTransforms);
    AddFramedSerializables(message, GroundTransforms);
    AddFramedSerializables(message, EnvironmentTransforms);
    message.AddBool(IsSpawnPointDefaultSpawn);
    // Written even when the map has no adjustments, as a set with no field filled in, because
    // Deserialize expects a frame here in any case.
    AddFramed(message, LevelAdjustments.value_or(::LevelAdjustments()));
}

void LevelData::Deserialize(Message& message) {
    MapId = message.GetString();
    CreatorPlayFabId = message.GetString();
    BarTransforms = GetFramedSerializableList<LevelTransform>(message);
    GroundTransforms = GetFramedSerializableList<LevelTransform>(message);
    EnvironmentTransforms = GetFramedSerializableList<LevelTransform>(message);
    IsSpawnPointDefaultSpawn = message.GetBool();
    LevelAdjustments = GetFramed<::LevelAdjustments>(message);
}
