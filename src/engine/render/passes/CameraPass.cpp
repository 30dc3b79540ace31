/*
 * Renders one camera in a fixed order: a depth pass from the sun, then opaque surfaces, sky and
 * transparent surfaces within the camera's viewport. Both passes refill the same draw list, so the
 * shadow casters must be drawn before the visible surfaces are collected. GL state is set once at
 * the start and reset by a scope guard, even when drawing throws.
 */
#include "engine/render/passes/CameraPass.h"

#include <epoxy/gl.h>

#include "core/ScopeExit.h"

namespace {

void EnterSceneState() {
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);  // The world is left-handed.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void LeaveSceneState() {
    for (const GLenum feature : {GL_BLEND, GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(feature);
    // glClear obeys the depth mask, so with writes left off the next camera could not clear its
    // depths.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

/// Binds and clears the camera's part of the target, and gives its size.
PixelSize BeginViewport(const Camera& camera, RenderTarget* target) {
    target ? target->Bind() : RenderTarget::BindScreen();
    const Vector2 whole = target ? target->Size() : Window::Current()->Size();
    // The viewport is in fractions of the target: (0.5, 0, 0.5, 1) on 1280 by 720 gives x 640, y 0
    // and a size of 640 by 720.
    const glm::ivec4 area = glm::round(camera.viewport * Vector4(whole, whole));
    const PixelSize size = glm::max(PixelSize(area.z, area.w), 1);
    glViewport(area.x, area.y, size.x, size.y);
    // glClear ignores the viewport but obeys the scissor, which here protects what other cameras
    // drew beside this one.
    if (Vector2(size) != whole) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.x, area.y, size.x, size.y);
    }
    const Color& color = camera.backdropColor;
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.backdrop == Camera::Backdrop::Color ? GL_COLOR_BUFFER_BIT : 0));
    return size;
}

Vector3 ShadowCenter(const Camera& camera) {
    if (camera.shadowFocus) return camera.shadowFocus->Position();
    return camera.Object().Position() + camera.Object().Forward() * camera.shadowRadius;
}

}  // namespace

void CameraPass::Draw(const Camera& camera, RenderTarget* target, const ShadowQuality& shadows) {
    if (!Window::Current()) throw std::logic_error("Drawing needs a window");
    EnterSceneState();
    const ScopeExit leave(LeaveSceneState);
    const Lighting lighting(Environment::Current());
    // Shadows bind their own framebuffer and viewport, so they come before BeginViewport, which
    // binds the target. The scissor is still off, so the whole map is cleared.
    const std::optional<View> sun = DrawShadows(camera, lighting, shadows.size);
    const View view = camera.ViewFor(BeginViewport(camera, target));
    DrawScene(camera, {view, lighting, sun ? &*sun : nullptr, shadows.soft});
}

std::optional<View> CameraPass::DrawShadows(const Camera& camera, const Lighting& lighting, int mapSize) {
    // Also keeps a zero size out of ViewAround, which divides by it.
    if (mapSize == 0 || camera.shadowRadius <= 0) return std::nullopt;
    const View sun = ShadowMap::ViewAround(ShadowCenter(camera), camera.shadowRadius, lighting.toSun, mapSize);
    list.CollectShadowCasters(sun, camera.cullingMask);
    shadowMap.BeginDrawing(mapSize);
    const ScopeExit end([this] { shadowMap.EndDrawing(); });
    surfaces.Draw(list.Opaque(), {sun, lighting});
    return sun;
}

void CameraPass::DrawScene(const Camera& camera, const SurfacePass& pass) {
    const bool showsSky = camera.backdrop == Camera::Backdrop::Sky;
    list.CollectVisible(pass.view, camera.cullingMask, pass.sun);
    surfaces.Draw(list.Opaque(), pass);
    // From here on surfaces are tested against the opaque depths but leave none, so that
    // transparent ones do not cut each other out.
    glDepthMask(GL_FALSE);
    if (showsSky) sky.DrawGradient(pass.view, pass.lighting);
    glEnable(GL_BLEND);
    if (showsSky) sky.DrawClouds(pass.view, pass.lighting);
    surfaces.Draw(list.Transparent(), pass);
}
