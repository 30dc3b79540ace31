// Shrinks the picture and keeps what is brighter than the threshold.

uniform sampler2D picture;
uniform vec2 texel;
uniform float threshold;

in vec2 screenUv;
out vec4 fragment;

// The glow sets in this far below the threshold, so that it does not flicker.
const float Knee = 0.15;

void main() {
    vec3 color = 0.5 * (texture(picture, screenUv + texel * 0.25).rgb + texture(picture, screenUv - texel * 0.25).rgb);
    float brightness = max(color.r, max(color.g, color.b));
    fragment = vec4(color * smoothstep(threshold - Knee, threshold + Knee, brightness), 1.0);
}
