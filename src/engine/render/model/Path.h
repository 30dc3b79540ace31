#pragma once

#include <span>
#include <vector>

#include "core/math/Vector.h"

/// A point of a line with the direction in which the line runs there. A sharp corner is two of these in one place.
struct PathPoint {
    Vector3 position;
    Vector3 direction;
    float distance = 0;  ///< Along the line from its start.
};

/// How many straight pieces keep an arc within `tolerance` of its true shape; at least 1.
int SegmentsForArc(float radius, float radians, float tolerance);

/// The line through the corners, each of them cut by an arc of that radius or the largest that fits. A closed line
/// ends where it starts.
std::vector<PathPoint> RoundedPath(std::span<const Vector3> corners, bool closed, float radius, float tolerance);
