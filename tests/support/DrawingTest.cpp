#include "support/DrawingTest.h"

#include <cstdlib>

#include "core/Files.h"
#include "core/image/ImageCodec.h"

void KeepPicture(const Bitmap& picture, std::string_view name) {
    if (const char* folder = std::getenv("VELMORA_PICTURES")) {
        Files::Write(std::filesystem::path(folder) / fmt::format("{}.png", name), ImageCodec::EncodePng(picture));
    }
}

float Brightness(Pixel pixel) {
    return static_cast<float>(pixel.r + pixel.g + pixel.b) / (3 * 255);
}
