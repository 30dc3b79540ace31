/*
 * Reads the bind pose from gymnast/skeleton.json at the first request, then hangs scene objects in
 * that pose. Positions in the data already count from the figure, while rotations count from the
 * parent bone and are multiplied up the chain. Reading and building both go through the list in
 * order, so a parent has to stand before its children.
 */
#include "cosmetics/builder/Skeleton.h"

#include <algorithm>

#include "core/json/ContentNode.h"

namespace {

using Skeleton::BindBone;

BindBone ReadBone(const ContentNode& node, std::span<const BindBone> earlier) {
    node.AllowOnly({"name", "parent", "position", "localEuler"});
    BindBone bone{.name = node["name"].As<std::string>(),
                  .position = node["position"].As<Vector3>(),
                  .rotation = Math::Euler(node["localEuler"].As<Vector3>())};
    // The first bone keeps parent -1, which makes `Build` hang it on the figure itself; a "parent"
    // entry on it is not read.
    if (earlier.empty()) return bone;

    const auto parent = std::ranges::find(earlier, node["parent"].As<std::string>(), &BindBone::name);
    if (parent == earlier.end()) node["parent"].Fail("is not an earlier bone");
    bone.parent = static_cast<int>(parent - earlier.begin());
    bone.rotation = parent->rotation * bone.rotation;
    return bone;
}

std::array<BindBone, BoneCount> ReadBindPose() {
    const ContentNode list = ContentNode::Load("gymnast/skeleton.json")["bones"];
    const std::vector<ContentNode> nodes = list.Items();
    if (nodes.size() != BoneCount) list.Fail("must hold " + std::to_string(BoneCount) + " bones");

    std::array<BindBone, BoneCount> bones;
    // Bone i sees just the bones before it: for i = 3 those are 0 to 2, already with their full
    // rotations.
    for (size_t i = 0; i < bones.size(); ++i) bones[i] = ReadBone(nodes[i], std::span(bones).first(i));
    return bones;
}

}  // namespace

const std::array<BindBone, BoneCount>& Skeleton::BindPose() {
    static const std::array<BindBone, BoneCount> pose = ReadBindPose();
    return pose;
}

Bones Skeleton::Build(SceneObject& figure) {
    Bones bones{};
    for (size_t i = 0; i < bones.size(); ++i) {
        const BindBone& bind = BindPose()[i];
        bones[i] = &(bind.parent < 0 ? figure : *bones[bind.parent]).CreateChild(bind.name);
        bones[i]->SetPose(figure.TransformPoint(bind.position), figure.Rotation() * bind.rotation);
    }
    return bones;
}
