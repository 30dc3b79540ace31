/*
 * Builds the sun's orthographic view and keeps the depth texture drawn through it. Casters are
 * drawn between BeginDrawing and EndDrawing, which leaves the texture bound to its own unit for
 * later surfaces. The framebuffer stays bound too, so the caller must bind its next target.
 */
#include "engine/render/passes/ShadowMap.h"

#include <epoxy/gl.h>

namespace {

/// How far the column reaches towards the sun and away from it, beyond its radius.
constexpr float ReachToSun = 25;
constexpr float ReachFromSun = 70;

/// Pushes depths back so that a surface does not shade itself.
constexpr float SlopeBias = 2;
constexpr float ConstantBias = 4;

}  // namespace

View ShadowMap::ViewAround(const Vector3& focus, float radius, const Vector3& toSun, int size) {
    const Quaternion rotation = Math::LookRotation(-toSun);
    const float texel = 2 * radius / static_cast<float>(size);
    // Rounds the focus to whole texels along the sun's own axes, then turns it back. Radius 32 and
    // size 1024 make a texel 0.0625, so 10.04 becomes 10.0625.
    const Vector3 snapped = rotation * (glm::round(glm::conjugate(rotation) * focus / texel) * texel);
    // The view stands at the focus, so its range begins behind it: radius 32 gives -57 to 102.
    const View::Lens lens{true, radius, 1, -radius - ReachToSun, radius + ReachFromSun};
    return {snapped, rotation, lens, static_cast<float>(size)};
}

void ShadowMap::Create() {
    // Storage from glTexStorage2D cannot be resized, so a new size needs a new texture.
    depths.Release();
    glActiveTexture(GL_TEXTURE0 + TextureUnit);
    glBindTexture(GL_TEXTURE_2D, depths.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths.Name(), 0);
}

void ShadowMap::BeginDrawing(int wantedSize) {
    // The exchange stores the new size before Create reads it.
    if (std::exchange(size, wantedSize) != wantedSize || !depths.Exists()) Create();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, size, size);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(SlopeBias, ConstantBias);
}

void ShadowMap::EndDrawing() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glActiveTexture(GL_TEXTURE0 + TextureUnit);
    glBindTexture(GL_TEXTURE_2D, depths.Name());
}
