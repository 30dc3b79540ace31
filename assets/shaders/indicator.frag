// A dark ring around a dot. The ring fills with colour clockwise from the top.

#include "surface.glsl"

uniform float _Progress;

const float Turn = 6.2831853;

void main() {
    float radius = length(meshUv);
    float pixel = fwidth(radius);
    float around = fract(atan(meshUv.x, meshUv.y) / Turn);
    float filled = clamp((_Progress - around) * Turn / pixel, 0.0, 1.0);
    float ring = clamp((0.15 - abs(radius - 0.78)) / pixel, 0.0, 1.0);
    float track = clamp((0.21 - abs(radius - 0.78)) / pixel, 0.0, 1.0);
    float center = clamp((0.28 - radius) / pixel, 0.0, 1.0);
    fragment = mix(vec4(0.08, 0.11, 0.18, 0.5 * track), _BaseColor, max(ring * filled, center));
}
