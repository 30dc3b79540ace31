// A triangle that covers the viewport, on the far plane.

layout(location = 0) in vec3 position;

uniform mat4 screenToDirection;

out vec2 screenUv;
out vec3 direction;

void main() {
    screenUv = position.xy * 0.5 + 0.5;
    direction = mat3(screenToDirection) * position;
    gl_Position = vec4(position, 1.0);
}
