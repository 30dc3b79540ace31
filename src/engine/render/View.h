#pragma once

#include <array>

#include "core/math/Rotation.h"
#include "engine/render/Bounds.h"

/// What one eye sees: a camera's, or the sun's. Here the left-handed world becomes OpenGL's clip space.
class View {
public:
    struct Lens {
        bool orthographic = false;
        /// Half the height that is seen: in units when orthographic, else at a distance of 1.
        float halfHeight = 1;
        float aspect = 1;
        float nearPlane = 0.1f;
        float farPlane = 1000;
    };

    View(const Vector3& position, const Quaternion& rotation, const Lens& lens, float pixelHeight);

    const Vector3& Position() const { return position; }
    const Quaternion& Rotation() const { return rotation; }
    const Lens& GetLens() const { return lens; }
    const Matrix4& WorldToClip() const { return worldToClip; }

    /// May be true for a box just outside a corner.
    bool Sees(const Bounds& bounds) const;

    /// The size in units of what one pixel covers at that distance.
    float PixelSizeAt(float distance) const;

private:
    Vector3 position;
    Quaternion rotation;
    Lens lens;
    float pixelHeight;
    Matrix4 worldToClip;
    std::array<Vector4, 6> planes;  ///< Facing inwards.
};
