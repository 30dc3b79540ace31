/*
 * Renders the camera at the cover size and encodes the bitmap as WebP. A missing window takes the
 * same path as a runtime error from drawing or encoding: a logged warning and an empty string,
 * which callers must check for.
 */
#include "scene/camera/CoverPicture.h"

#include "backend/dto/PictureLimits.h"
#include "core/Log.h"
#include "engine/render/Camera.h"

namespace {

constexpr auto Cover = VelmoraShared::Validation::PictureLimits::Cover;
const PixelSize CoverSize{Cover.width, Cover.height};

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
