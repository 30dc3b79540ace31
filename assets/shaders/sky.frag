#include "lighting.glsl"

in vec3 direction;
out vec4 fragment;

void main() {
    vec3 ray = normalize(direction);
    float offSun = 1.0 - dot(ray, toSun);
    float glow = 0.55 / (1.0 + 55.0 * offSun) * clamp(ray.y * 12.0, 0.0, 1.0);
    float disc = clamp((0.0011 - offSun) * 7000.0, 0.0, 1.0);
    vec3 color = SkyColor(ray.y);
    fragment = vec4(color + (1.0 - color) * min(sunLight * (1.5 * glow + 3.0 * disc), 1.0), 1.0);
}
