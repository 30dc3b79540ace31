/*
 * Begin picks a canvas or the screen for the frame, and End brings a canvas to the screen, with a
 * glow if bloom is on. The canvas itself carries that choice from one to the other: without it,
 * End has nothing to copy. The glow comes from the canvas's bright parts, shrunk and then blurred
 * along each axis in turn.
 */
#include "engine/render/passes/ScreenPass.h"

#include <epoxy/gl.h>

namespace {

/// The glow is this many pixels high whatever the screen, so that it spreads equally far on all.
constexpr int GlowHeight = 135;

void Provide(std::optional<RenderTarget>& target, PixelSize size, RenderTargetOptions options) {
    // Targets last from frame to frame until their size or multisampling changes. Depth is not
    // compared, as each target is requested with the same depth option every time.
    if (!target || target->Size() != size || target->Options().multisampled != options.multisampled) {
        target.emplace(size, options);
    }
}

}  // namespace

RenderTarget* ScreenPass::Begin(PixelSize size, bool multisampled, const Bloom& bloom) {
    if (multisampled || bloom.intensity > 0 || size != Window::Current()->Size()) {
        Provide(canvas, size, {.multisampled = multisampled});
        canvas->Bind();
    } else {
        canvas.reset();
        RenderTarget::BindScreen();
    }
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return canvas ? &*canvas : nullptr;
}

void ScreenPass::End(const Bloom& bloom) {
    if (!canvas) return RenderTarget::BindScreen();
    canvas->Resolve();
    const bool glows = bloom.intensity > 0;
    if (glows) DrawGlow(bloom.threshold);

    RenderTarget::BindScreen();
    ShaderProgram& program = glows ? bloomProgram : copyProgram;
    program.Use();
    if (glows) {
        glow->ColorTexture()->Bind(1);
        program.Set("glow", 1);
        program.Set("intensity", bloom.intensity);
    }
    canvas->ColorTexture()->Bind();
    triangle.Draw();
    glBindVertexArray(0);
}

void ScreenPass::DrawGlow(float threshold) {
    // Multiplying first keeps the integer division from losing the aspect: 1920 by 1080 gives 240
    // by 135.
    const PixelSize size(std::max(GlowHeight * canvas->Size().x / canvas->Size().y, 1), GlowHeight);
    Provide(glow, size, {.depth = false});
    Provide(halfBlurredGlow, size, {.depth = false});

    glow->Bind();
    canvas->ColorTexture()->Bind();
    brightProgram.Use();
    brightProgram.Set("threshold", threshold);
    brightProgram.Set("texel", 1.0f / Vector2(size));
    triangle.Draw();

    // A target cannot be read while it is drawn into, so the two take turns, and the result ends
    // up in the one that End samples.
    Blur(*glow, *halfBlurredGlow, {1, 0});
    Blur(*halfBlurredGlow, *glow, {0, 1});
}

void ScreenPass::Blur(RenderTarget& from, RenderTarget& to, const Vector2& direction) {
    to.Bind();
    from.ColorTexture()->Bind();
    blurProgram.Use();
    blurProgram.Set("texel", direction / Vector2(from.Size()));
    triangle.Draw();
}
