/*
 * Builds the clip matrix and the six frustum planes once, in the constructor, for culling boxes
 * and for judging how large a pixel is at a distance.
 */
#include "engine/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace {

Matrix4 Projection(const View::Lens& lens) {
    // A perspective lens gives its half height at distance 1, so it shrinks to the near plane: 0.5
    // with a near plane of 0.1 gives 0.05.
    const float top = lens.halfHeight * (lens.orthographic ? 1 : lens.nearPlane);
    const float right = top * lens.aspect;
    return lens.orthographic ? glm::orthoLH_NO(-right, right, -top, top, lens.nearPlane, lens.farPlane)
                             : glm::frustumLH_NO(-right, right, -top, top, lens.nearPlane, lens.farPlane);
}

}  // namespace

View::View(const Vector3& position, const Quaternion& rotation, const Lens& lens, float pixelHeight)
    : position(position),
      rotation(rotation),
      lens(lens),
      pixelHeight(pixelHeight),
      worldToClip(Projection(lens) * glm::inverse(Math::Compose(position, rotation))) {
    // GLM stores columns, so transposing gives access to the rows. Clip space keeps -w <= x <= w,
    // hence w + x >= 0 and w - x >= 0 are the two planes of an axis.
    const Matrix4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool View::Sees(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vector4 center(bounds.Center(), 1);
    const Vector3 reach = bounds.Size() / 2.0f;
    return std::ranges::all_of(planes, [&](const Vector4& plane) {
        // Tests the box's corner that lies farthest inwards. The planes are not normalized, but
        // both terms scale alike, so the sign holds. A centre 1 outside with a reach of 2 gives 1
        // and passes.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vector3(plane)), reach) >= 0;
    });
}

float View::PixelSizeAt(float distance) const {
    // A half height of 0.5 at distance 10 over 1000 pixels gives 0.01 units.
    return 2 * lens.halfHeight * (lens.orthographic ? 1 : distance) / pixelHeight;
}
