#pragma once

#include <string>
#include <vector>

#include "core/json/ContentNode.h"
#include "engine/render/SkinnedMeshRenderer.h"

/// Ties the vertices of one piece of a part to bones, as its "bone" and "blend" say. Bones are numbered as
/// `CharacterSkeleton::GetBonesFromRoot` lists them.
class Rigging {
public:
    explicit Rigging(const ContentNode& piece);

    static std::vector<BindPose> BindPoses();

    void Apply(Geometry& geometry) const;

    /// Turns rigged geometry into that of the figure's other side.
    static void Mirror(Geometry& geometry);

private:
    struct Blend {
        uint8_t bone;
        Vector3 from;
        Vector3 to;
        float share;
    };

    uint8_t firstBone;
    std::vector<Blend> blends;
};
