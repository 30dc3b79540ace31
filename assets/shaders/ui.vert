// One widget's quad, made from the vertex number alone.

#include "ui_quad.glsl"

uniform vec2 screenSize;
uniform vec4 region;  // the part to draw, from its bottom left to its top right, in pixels from the center

out vec2 uv;     // 0 to 1 across the widget, or across the shown part of its texture
out vec2 local;  // pixels from the widget's center
out vec4 tint;   // alpha not multiplied in

void main() {
    local = mix(region.xy, region.zw, vec2(gl_VertexID & 1, gl_VertexID >> 1));
    vec2 across = local / (2.0 * HALF_SIZE) + 0.5;
    uv = mix(UV_RECT.xy, UV_RECT.zw, across);
    tint = mix(BOTTOM_COLOR, TOP_COLOR, across.y);
    vec2 pixel = CENTER + AXIS_RIGHT * local.x + AXIS_UP * local.y;
    gl_Position = vec4(pixel / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
