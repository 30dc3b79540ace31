/*
 * Writes a set of adjustments to a message, reads it back, and tells whether it amounts to the
 * defaults. A field that is unset takes up just its flag, so it stays distinct from one set to its
 * default value. No field names are written, so Serialize and Deserialize must keep the same order
 * and types.
 */
#include "scene/level/LevelAdjustments.h"

#include "core/net/Message.h"

namespace {

/// A flag, then the value if there is one.
template <class T, class Add>
void AddOptional(Message& message, const std::optional<T>& value, Add add) {
    message.AddBool(value.has_value());
    if (value) (message.*add)(*value);
}

template <class T>
std::optional<T> GetOptional(Message& message, T (Message::*get)()) {
    // Nothing follows a false flag, so reading on here would consume the next field's flag.
    if (!message.GetBool()) return std::nullopt;
    return (message.*get)();
}

}  // namespace

// An unset gravity and a gravity of exactly 1 both pass. The colours have no default to compare
// with, so they must be unset.
bool LevelAdjustments::IsDefault() const {
    return GravityMultiplier.value_or(DefaultGravityMultiplier) == DefaultGravityMultiplier &&
           BarTension.value_or(DefaultBarTension) == DefaultBarTension &&
           SkyIndex.value_or(DefaultSkyIndex) == DefaultSkyIndex &&
           BackgroundIndex.value_or(DefaultBackgroundIndex) == DefaultBackgroundIndex && !PrimaryColor &&
           !SecondaryColor;
}

void LevelAdjustments::Serialize(Message& message) const {
    AddOptional(message, GravityMultiplier, &Message::AddFloat);
    AddOptional(message, BarTension, &Message::AddFloat);
    AddOptional(message, SkyIndex, &Message::AddInt);
    AddOptional(message, BackgroundIndex, &Message::AddInt);
    AddOptional(message, PrimaryColor, &Message::AddString);
    AddOptional(message, SecondaryColor, &Message::AddString);
}

void LevelAdjustments::Deserialize(Message& message) {
    GravityMultiplier = GetOptional(message, &Message::GetFloat);
    BarTension = GetOptional(message, &Message::GetFloat);
    SkyIndex = GetOptional(message, &Message::GetInt);
    BackgroundIndex = GetOptional(message, &Message::GetInt);
    PrimaryColor = GetOptional(message, &Message::GetString);
    SecondaryColor = GetOptional(message, &Message::GetString);
}
