/*
 * Gives vertices their bones and weights, and mirrors finished geometry to the other side. Bones
 * are numbered depth first through the skeleton, which need not be the order of `Bone`.
 * `BindPoses` lists them in that same order, so the numbers in the vertices fit its entries.
 */
#include "cosmetics/builder/figure/Rigging.h"

#include <algorithm>
#include <numeric>

#include "cosmetics/builder/Skeleton.h"

namespace {

using Skeleton::BindBone;
using BoneShares = std::array<float, BoneCount>;

void AddDepthFirst(int index, std::vector<BindBone>& bones) {
    bones.push_back(Skeleton::BindPose()[index]);
    // Children come after their parent in the bind pose, so the search can start behind it.
    for (int child = index + 1; child < BoneCount; ++child) {
        if (Skeleton::BindPose()[child].parent == index) AddDepthFirst(child, bones);
    }
}

std::vector<BindBone> SkinningBones() {
    std::vector<BindBone> bones;
    AddDepthFirst(0, bones);
    return bones;
}

/// `BoneCount` for an unknown name.
uint8_t NumberOf(const std::string& name) {
    static const std::vector<BindBone> bones = SkinningBones();
    return std::ranges::find(bones, name, &BindBone::name) - bones.begin();
}

uint8_t ReadBone(const ContentNode& node) {
    const uint8_t number = NumberOf(node.As<std::string>());
    if (number == BoneCount) node.Fail("unknown bone");
    return number;
}

std::array<uint8_t, BoneCount> OppositeBones() {
    constexpr std::string_view Left = "Left";
    std::array<uint8_t, BoneCount> opposites;
    std::iota(opposites.begin(), opposites.end(), 0);
    for (const BindBone& bone : Skeleton::BindPose()) {
        if (!bone.name.starts_with(Left)) continue;
        // Bones without a side stay their own opposite. A left bone with no right partner gets
        // number `BoneCount`, and `at` throws.
        std::swap(opposites[NumberOf(bone.name)], opposites.at(NumberOf("Right" + bone.name.substr(Left.size()))));
    }
    return opposites;
}

void KeepStrongest(BoneShares shares, Vertex& vertex) {
    for (size_t i = 0; i < vertex.bones.size(); ++i) {
        const auto strongest = std::ranges::max_element(shares);
        vertex.bones[i] = strongest - shares.begin();
        // Zeroing the share lets the next round find the next strongest; `shares` is a copy, so
        // the caller's stay whole. Shares of 0.75 and 0.25 become 191 and 64. Once no share is
        // left, the slots get bone 0 with weight 0.
        vertex.weights[i] = static_cast<uint8_t>(std::lround(std::exchange(*strongest, 0) * 255));
    }
}

}  // namespace

Rigging::Rigging(const ContentNode& piece) : firstBone(ReadBone(piece["bone"])) {
    for (const ContentNode& node : piece.Items("blend")) {
        node.AllowOnly({"bone", "from", "to", "share"});
        blends.push_back(
            {ReadBone(node["bone"]), node["from"].As<Vector3>(), node["to"].As<Vector3>(), node.Get("share", 1.0f)});
        // `Apply` divides by the squared length of this way.
        if (blends.back().from == blends.back().to) node["to"].Fail("is the same as \"from\"");
    }
}

std::vector<BindPose> Rigging::BindPoses() {
    std::vector<BindPose> poses;
    for (const BindBone& bone : SkinningBones()) poses.push_back({bone.position, bone.rotation});
    return poses;
}

void Rigging::Apply(Geometry& geometry) const {
    for (Vertex& vertex : geometry.vertices) {
        BoneShares shares{};
        shares[firstBone] = 1;
        for (const Blend& blend : blends) {
            const Vector3 way = blend.to - blend.from;
            // Measures how far along the way the vertex lies, 0 at `from` and 1 at `to`; its
            // distance to the side does not count.
            const float taken =
                blend.share * Math::SmoothStep(glm::dot(vertex.position - blend.from, way) / glm::dot(way, way));
            // Making room before adding keeps the sum at 1, and makes the order of blends matter.
            // Two blends that each take half leave 0.25 for the first bone, 0.25 for the earlier
            // blend and 0.5 for the later.
            for (float& share : shares) share *= 1 - taken;
            shares[blend.bone] += taken;
        }
        KeepStrongest(shares, vertex);
    }
}

void Rigging::Mirror(Geometry& geometry) {
    static const auto opposites = OppositeBones();
    geometry.Transform(Math::Compose({}, {}, {1, 1, -1}));
    for (Vertex& vertex : geometry.vertices) {
        // Without this the copy on the right would still move with the left bones. The weights
        // stay as they are.
        for (uint8_t& bone : vertex.bones) bone = opposites[bone];
    }
}
