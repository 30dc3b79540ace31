/*
 * Turns the current poses of the bones into dual quaternions for the shader, and estimates bounds
 * from the bones without visiting the vertices. The constructor measures how far the vertices lie
 * from their bones, and `WorldBounds` puts a box of that reach around each one. The skin is
 * computed only in `MeshFor`, so `Skin` returns the poses of the latest such call.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

Vector4 ToVector(const Quaternion& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

}  // namespace

SkinnedMeshRenderer::SkinnedMeshRenderer(const Model& model, std::vector<BindPose> poses)
    : MeshRenderer(model),
      bindPoses(std::move(poses)),
      reaches(bindPoses.size()),
      bones(bindPoses.size()),
      skin(2 * bindPoses.size()) {
    if (bindPoses.size() > MaxBones) throw std::invalid_argument("A skinned mesh has too many bones");
    for (const Vertex& vertex : model.mesh->AllGeometry().vertices) {
        // Only a vertex's first bone counts towards a reach.
        const size_t bone = vertex.bones[0];
        reaches[bone] = std::max(reaches.at(bone), glm::distance(vertex.position, bindPoses[bone].position));
    }
}

void SkinnedMeshRenderer::SetBones(std::span<SceneObject* const> newBones) {
    bones.assign(newBones.begin(), newBones.end());
    // Keeps one entry for each bind pose, because the loops below use a bone's index for the
    // poses, reaches and skin too.
    bones.resize(bindPoses.size());
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bounds all;
    for (size_t i = 0; i < bones.size(); ++i) {
        if (reaches[i] == 0) continue;
        const Vector3 center = bones[i] ? bones[i]->Position() : Object().TransformPoint(bindPoses[i].position);
        // Reaches are in mesh units, and the x scale stands for all three axes: a reach of 0.5 at
        // scale 2 grows the box by 1.
        all.Include(Bounds{center, center}.Grown(reaches[i] * Object().Scale().x));
    }
    return all;
}

Mesh& SkinnedMeshRenderer::MeshFor(const View& view, float allowedError) {
    UpdateSkin();
    return MeshRenderer::MeshFor(view, allowedError);
}

void SkinnedMeshRenderer::UpdateSkin() {
    const Quaternion toLocal = glm::conjugate(Object().Rotation());
    for (size_t i = 0; i < bones.size(); ++i) {
        Quaternion turn;
        Vector3 shift;
        if (const SceneObject* bone = bones[i]) {
            turn = toLocal * bone->Rotation() * glm::conjugate(bindPoses[i].rotation);
            // A vertex v goes to turn * v + shift, which puts the bind position exactly on the
            // bone. Bound at (0, 1, 0) and now at (0, 3, 0) without a turn, the shift is (0, 2,
            // 0).
            shift = Object().InverseTransformPoint(bone->Position()) - turn * bindPoses[i].position;
        }
        skin[2 * i] = ToVector(turn);
        // The dual part is half the shift, as a pure quaternion, times the turn. An unturned shift
        // of (0, 2, 0) gives (0, 1, 0, 0).
        skin[2 * i + 1] = ToVector(Quaternion(0, shift) * turn) / 2.0f;
    }
}
