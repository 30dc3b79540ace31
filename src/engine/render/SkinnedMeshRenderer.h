#pragma once

#include "engine/objects/SceneObject.h"
#include "engine/render/MeshRenderer.h"

/// Where a bone stood, in the mesh's space, when the mesh was shaped.
struct BindPose {
    Vector3 position;
    Quaternion rotation;
};

/// Draws a model whose vertices follow bones. Bones move and turn it; its size is that of the renderer's own object.
/// Dual quaternions blend them, so that a sharply bent joint keeps its volume.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    /// As many as shaders/surface.vert has room for.
    static constexpr size_t MaxBones = 64;

    SkinnedMeshRenderer(const Model& model, std::vector<BindPose> bindPoses);

    /// In the order of the bind poses; the first is the root. What follows a missing bone stays as it was shaped.
    void SetBones(std::span<SceneObject* const> newBones);
    std::span<const Ref<SceneObject>> Bones() const { return bones; }

    Bounds WorldBounds() const override;
    Mesh& MeshFor(const View& view, float allowedError) override;
    std::span<const Vector4> Skin() const override { return skin; }

private:
    void UpdateSkin();

    std::vector<BindPose> bindPoses;
    std::vector<float> reaches;  ///< How far from each bone its vertices lie; 0 for a bone that has none.
    std::vector<Ref<SceneObject>> bones;
    std::vector<Vector4> skin;
};
