// The built-in looks of a widget. Each is compiled on its own, so that a pixel pays only for what it shows.

#include "ui_quad.glsl"

uniform sampler2D picture;

in vec2 uv;
in vec2 local;
in vec4 tint;

out vec4 fragment;

// Negative inside the rounded rectangle.
float EdgeDistance() {
    vec2 beyond = abs(local) - HALF_SIZE + RADIUS;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - RADIUS;
}

float Coverage(float edgeDistance) {
    return clamp(0.5 - edgeDistance, 0.0, 1.0);
}

// Negative inside a ring's arc, which runs clockwise from the top and has round ends.
float ArcDistance() {
    const float turn = 6.2831853;
    float middle = RADIUS - BORDER / 2.0;
    float sweep = FILL * turn;
    if (mod(atan(local.x, local.y), turn) <= sweep) return abs(length(local) - middle) - BORDER / 2.0;
    vec2 end = middle * vec2(sin(sweep), cos(sweep));
    return min(distance(local, vec2(0.0, middle)), distance(local, end)) - BORDER / 2.0;
}

void main() {
    fragment = tint;
#if defined(ROUNDED)
    fragment.a *= Coverage(EdgeDistance());
#elif defined(BORDERED)
    float edge = EdgeDistance();
    vec4 mixed = mix(vec4(BORDER_COLOR.rgb, 1.0) * BORDER_COLOR.a, vec4(tint.rgb, 1.0) * tint.a, Coverage(edge + BORDER));
    fragment = vec4(mixed.rgb / max(mixed.a, 0.001), mixed.a * Coverage(edge));
#elif defined(SHADOW)
    float shade = 1.0 - smoothstep(-SOFTNESS, SOFTNESS, EdgeDistance());
    fragment.a *= shade * shade;
#elif defined(ARC)
    fragment.a *= Coverage(ArcDistance());
#elif defined(PICTURE)
    fragment *= texture(picture, uv);
    fragment.a *= Coverage(EdgeDistance());
#elif defined(TEXT)
    fragment *= texture(picture, uv);
#endif
}
