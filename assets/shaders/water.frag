// Ripples that mirror the sky and catch the sun.

#include "surface.glsl"

uniform vec3 eye;
uniform float time;

// Close to a sine of period 1, and much cheaper.
vec4 Wave(vec4 phase) {
    vec4 saw = fract(phase) * 2.0 - 1.0;
    return 4.0 * saw * (1.0 - abs(saw));
}

void main() {
    vec3 world = eye - toEye;
    vec2 place = world.xz + world.y;
    vec4 swell = Wave(place.yxyx * vec4(0.23, 0.19, 0.31, 0.37) + time * 0.1);
    vec4 waves = Wave(place.x * vec4(0.55, -0.35, 0.9, 0.2) + place.y * vec4(0.25, 0.6, -0.7, 1.1) + swell * 0.2 +
                      time * vec4(0.3, 0.25, 0.45, -0.4));
    float distanceSquared = dot(toEye, toEye);
    float calm = 1.0 / (1.0 + distanceSquared * 0.002);
    vec3 normal = normalize(worldNormal + vec3(waves.x + waves.z, 0.0, waves.y + waves.w) * (0.045 * calm));
    vec3 view = toEye * inversesqrt(distanceSquared);
    vec3 mirrored = reflect(-view, normal);

    vec4 base = BaseColor(place) * vertexColor;
    vec3 sun = sunLight * SunReach();
    float crest = Square(Square(max(1.0 - 0.9 * abs(waves.x + waves.y + 0.5 * (waves.z + waves.w)), 0.0)));
    vec3 light = (base.rgb * base.rgb + 0.16 * crest * calm) * (ambientLight + sun * toSun.y);
    vec3 sky = SkyColor(mirrored.y);
    float mirroring = 0.6 * Square(Square(1.0 - max(dot(normal, view), 0.0)));
    light = mix(light, sky * sky, mirroring) + sun * max(dot(mirrored, toSun) * 100.0 - 99.0, 0.0);
    fragment = vec4(ColorThroughHaze(light, distanceSquared), mix(base.a, 1.0, mirroring));
}
