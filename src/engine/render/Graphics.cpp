/*
 * Decides which cameras are drawn, in what order and at what quality. A frame sorts the enabled
 * cameras, draws those with a target of their own, then draws the rest onto one shared canvas that
 * the screen pass finishes. Photographs skip both the list and the screen pass, so the render
 * scale and the chosen quality don't affect them. The constructor makes the object reachable
 * through a global pointer, which the environment lookup relies on as well.
 */
#include "engine/render/Graphics.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Materials.h"
#include "engine/render/Skies.h"
#include "engine/render/model/Models.h"
#include "engine/render/passes/CameraPass.h"
#include "engine/render/passes/ScreenPass.h"

namespace {

constexpr float MinRenderScale = 0.1f;
constexpr int BestQuality = Graphics::QualityLevels - 1;
constexpr std::array<ShadowQuality, Graphics::QualityLevels> Shadows{{{0, false}, {1024, false}, {2048, true}}};

Graphics* current = nullptr;

// Level 1 asks the window, so one must exist by then; `Draw` checks that first.
bool SmoothsEdges(int quality) {
    return quality == BestQuality || (quality > 0 && !Window::Current()->IsSoftwareRendered());
}

}  // namespace

struct Graphics::Passes {
    CameraPass camera;
    ScreenPass screen;
    std::vector<Camera*> orderedCameras;
};

Environment& Environment::Current() {
    return Graphics::Current().environment;
}

Graphics::Graphics() : passes(std::make_unique<Passes>()) {
    current = this;
}

Graphics::~Graphics() {
    current = nullptr;
    // These libraries live outside this object and would otherwise keep their contents after it is
    // gone.
    Models::Unload();
    Skies::Unload();
    Materials::Unload();
}

Graphics& Graphics::Current() {
    if (!current) throw std::logic_error("There is no engine");
    return *current;
}

void Graphics::SetQuality(int level) {
    quality = std::clamp(level, 0, BestQuality);
}

void Graphics::SetRenderScale(float scale) {
    // Clamping would let NaN through, so anything that isn't finite becomes full scale.
    renderScale = std::isfinite(scale) ? std::clamp(scale, MinRenderScale, 1.0f) : 1;
}

void Graphics::Draw() {
    if (!Window::Current()) throw std::logic_error("Drawing needs a window");
    std::vector<Camera*>& cameras = passes->orderedCameras;
    cameras.clear();
    for (Camera* camera : Camera::All()) {
        // Inserting behind cameras of equal order keeps ties in the order of `Camera::All`: with
        // orders 0 and 1 in the list, another 0 goes between them.
        cameras.insert(std::ranges::upper_bound(cameras, camera->order, {}, &Camera::order), camera);
    }
    // Targets come before the screen, so a screen camera that shows one of them gets this frame's
    // picture.
    for (const Camera* camera : cameras) {
        if (!camera->target) continue;
        passes->camera.Draw(*camera, camera->target.get(), Shadows[quality]);
        camera->target->Resolve();
    }
    DrawScreenCameras(Window::Current()->Size());
}

void Graphics::DrawScreenCameras(PixelSize size) {
    // A tiny window may round to nothing: 3 pixels at a scale of 0.1 give 0, which is raised to 1.
    const PixelSize scaled = glm::max(PixelSize(glm::round(Vector2(size) * renderScale)), 1);
    RenderTarget* canvas = passes->screen.Begin(scaled, SmoothsEdges(quality), environment.bloom);
    for (const Camera* camera : passes->orderedCameras) {
        if (!camera->target) passes->camera.Draw(*camera, canvas, Shadows[quality]);
    }
    passes->screen.End(environment.bloom);
}

Bitmap Graphics::Photograph(const Camera& camera, PixelSize size) {
    RenderTarget target(size, {.multisampled = true});
    passes->camera.Draw(camera, &target, Shadows[BestQuality]);
    target.Resolve();
    return target.Read();
}
