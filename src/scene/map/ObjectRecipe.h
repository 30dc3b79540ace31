#pragma once

#include "core/json/ContentNode.h"
#include "scene/map/MapEditorSO.h"

/// Reads the description of a palette object, or of one of its children. Every member is optional:
///
///     "model": name of a model       "tag": text        "layer": "noPhysics", "grabbable", ...
///     "at": [x, y, z], "turn": [x, y, z]   a child's place in its parent
///     "repeat": [n, x, y, z]               n such children, that far apart
///     "body": {"mass", "inertia", "gravity", "kinematic", "slides", "damping": [linear, angular]}
///     "colliders": [{"box": [x, y, z]} or {"sphere": radius} or {"capsule": [radius, height], "along": "x"},
///                   each with "at", "trigger", "friction", "bounciness"]
///     "spring": [N/m, N s/m]               pulls the body back to where it was placed
///     "hinge": {"at", "axis"}              hangs the body from the world
///     "behavior": "booster", "ball", "rings", "tumbling" or "water"
///     "children": [descriptions]
///
/// Faults are found now and throw `AssetError`; models are built when the first object is.
Template ReadObjectRecipe(const ContentNode& description, ObjectMotion motion = ObjectMotion::Live);
