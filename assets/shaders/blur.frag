// A bell curve nine texels wide along one axis, from five filtered samples.

uniform sampler2D picture;
uniform vec2 texel;

in vec2 screenUv;
out vec4 fragment;

vec4 BothSides(float texels) {
    return texture(picture, screenUv + texel * texels) + texture(picture, screenUv - texel * texels);
}

void main() {
    fragment = 0.227 * texture(picture, screenUv) + 0.316 * BothSides(1.385) + 0.0705 * BothSides(3.231);
}
