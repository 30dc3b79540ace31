#pragma once

#include <array>

#include "core/json/RecordFields.h"

/// One finger, in fractions of the screen from the bottom left.
struct TouchData {
    float normalizedX = 0;
    float normalizedY = 0;
    bool isActive = false;
    RECORD_FIELDS(normalizedX, normalizedY, isActive)
};

/// As many fingers as the controls use at once.
using TouchRecords = std::array<TouchData, 3>;
