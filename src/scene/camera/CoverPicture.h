#pragma once

#include <string>
#include <string_view>

class Camera;

/// What the camera sees now, as a map's WebP cover. A failure is logged after the given words and gives no bytes.
std::string TakeCoverPicture(Camera& camera, std::string_view failureMessage);
