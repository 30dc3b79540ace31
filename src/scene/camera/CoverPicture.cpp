#include "scene/camera/CoverPicture.h"

#include "core/Log.h"
#include "core/image/ImageCodec.h"
#include "engine/render/Camera.h"

namespace {

const PixelSize CoverSize{640, 360};

}  // namespace

std::string TakeCoverPicture(Camera& camera, std::string_view failureMessage) {
    try {
        if (!Window::Current()) throw std::runtime_error("there is nothing to draw with");
        return ImageCodec::EncodeWebP(camera.RenderToBitmap(CoverSize));
    } catch (const std::runtime_error& error) {
        Log::Warning("{}: {}", failureMessage, error.what());
        return {};
    }
}
