uniform sampler2D picture;
uniform sampler2D glow;
uniform float intensity;

in vec2 screenUv;
out vec4 fragment;

void main() {
    vec3 color = texture(picture, screenUv).rgb;
#ifdef BLOOM
    color += (1.0 - color) * min(texture(glow, screenUv).rgb * intensity, 1.0);
#endif
    fragment = vec4(color, 1.0);
}
