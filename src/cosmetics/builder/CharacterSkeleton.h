#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"

/// The order of bones that every part is skinned against.
namespace CharacterSkeleton {

constexpr std::string_view BoneNameSeparator = "\n";

/// The root and its active descendants, each before its children, without the tips whose names end in "_end_end".
std::vector<SceneObject*> GetBonesFromRoot(SceneObject& root);
std::vector<std::string> GetBoneNames(SceneObject& root);

/// The same for the same names in the same order.
std::string ComputeSignature(std::span<const std::string> names);

}  // namespace CharacterSkeleton
