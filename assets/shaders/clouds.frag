#include "lighting.glsl"

uniform vec4 litColor;
uniform vec3 shadeColor;

in vec2 puff;
in float heightInCloud;
in float heightInSky;
out vec4 fragment;

void main() {
    float solid = clamp((1.0 - dot(puff, puff)) * 5.0, 0.0, 1.0) * clamp(heightInCloud * 9.0, 0.0, 1.0);
    vec3 color = mix(shadeColor, litColor.rgb, clamp(heightInCloud * 1.1 + puff.y * 0.3, 0.0, 1.0));
    color = mix(hazeColor, color, clamp(0.25 + heightInSky * 3.5, 0.0, 1.0));
    fragment = vec4(color, solid * litColor.a);
}
