/*
 * Walks a skeleton depth first to give its bones a fixed order, and hashes their names so that two
 * orders can be compared.
 */
#include "cosmetics/builder/CharacterSkeleton.h"

#include <fmt/ranges.h>

#include "core/Hash.h"

namespace {

void AddBones(SceneObject& bone, std::vector<SceneObject*>& bones) {
    // An inactive bone takes its whole branch with it.
    if (!bone.IsActive()) return;
    // Only the tip itself is left out; its children are still visited.
    if (!bone.name.ends_with("_end_end")) bones.push_back(&bone);
    for (SceneObject* child : bone.Children()) AddBones(*child, bones);
}

}  // namespace

std::vector<SceneObject*> CharacterSkeleton::GetBonesFromRoot(SceneObject& root) {
    std::vector<SceneObject*> bones;
    AddBones(root, bones);
    return bones;
}

std::vector<std::string> CharacterSkeleton::GetBoneNames(SceneObject& root) {
    std::vector<std::string> names;
    for (const SceneObject* bone : GetBonesFromRoot(root)) names.push_back(bone->name);
    return names;
}

std::string CharacterSkeleton::ComputeSignature(std::span<const std::string> names) {
    // The separator keeps "ab", "c" apart from "a", "bc", which would otherwise both join to
    // "abc".
    return Sha256Hex(fmt::format("{}", fmt::join(names, BoneNameSeparator)));
}
