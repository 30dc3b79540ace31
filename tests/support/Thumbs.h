#pragma once

#include <string_view>

#include "app/drive/Performer.h"

/// Puts real fingers on the screen's control zones. What they do arrives with the next frame.
namespace Thumbs {

/// The fingers that the helpers below use.
enum Finger { Shape = 1, Release, Straddle };

/// Places are fractions of the screen from the bottom left.
void Put(int finger, const Vector2& place);
void Lift(int finger);

inline void HoldShape(float sliderValue, float armValue = 0) {
    Put(Shape, Performer::PlaceFor(sliderValue, armValue));
}
inline void HoldRelease() {
    Put(Release, {0.1f, 0.5f});
}
inline void HoldStraddle() {
    Put(Straddle, {0.35f, 0.5f});
}

void SetKey(std::string_view key, bool isDown);
void MovePointer(const Vector2& place);

}  // namespace Thumbs
