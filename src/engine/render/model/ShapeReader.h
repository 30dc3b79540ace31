#pragma once

#include "core/json/ContentNode.h"
#include "engine/render/Geometry.h"

/// The triangles of a part's one shape, before it is placed.
Geometry ReadShape(const ContentNode& part, float tolerance);

/// Three positive numbers, or one that stands for all three.
Vector3 ReadSizes(const ContentNode& node);
