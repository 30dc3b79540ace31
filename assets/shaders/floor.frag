// Chequered tiles with light seams. Both melt into their mean where they grow smaller than a pixel.

#include "surface.glsl"

uniform vec3 eye;
uniform float _TileSize;

const float Chequer = 0.028;
const float SeamWidth = 0.012;
const float SeamLight = 0.3;

void main() {
    vec2 ground = eye.xz - toEye.xz;
    vec2 tile = ground / _TileSize;
    vec2 perPixel = 1.0 / (fwidth(tile) + 0.0001);

    // Runs from 0.5 down to -0.5 and back over two tiles, through 0 at every seam.
    vec2 wave = abs(fract(tile * 0.5 + 0.25) * 2.0 - 1.0) - 0.5;
    vec2 sharpness = clamp(perPixel * 0.5 - 0.5, 0.0, 1.0);
    vec2 side = clamp(wave * perPixel * 2.0, -1.0, 1.0) * sharpness;
    vec2 seamPixels = SeamWidth * perPixel;
    vec2 seam = clamp(max(seamPixels * 0.5, 0.5) + 0.5 - abs(wave) * perPixel, 0.0, 1.0) * min(seamPixels, 1.0);

    vec3 base = BaseColor(ground).rgb * vertexColor.rgb * (1.0 + Chequer * side.x * side.y);
    base = mix(base, vec3(1.0), SeamLight * max(seam.x, seam.y));
    vec3 light = base * base * (ambientLight + sunLight * (toSun.y * SunReach()));
    fragment = vec4(ColorThroughHaze(light, dot(toEye, toEye)), 1.0);
}
