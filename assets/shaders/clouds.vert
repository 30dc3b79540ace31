// Puffs and stars, infinitely far away.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 cloud;  // The height within the cloud, and the cover from which the cloud shows.
layout(location = 2) in vec2 uv;

uniform mat4 skyToClip;
uniform float cover;

out vec2 puff;
out float heightInCloud;
out float heightInSky;

void main() {
    puff = uv;
    heightInCloud = cloud.x;
    heightInSky = position.y;
    vec4 clip = skyToClip * vec4(position, 0.0);
    gl_Position = cloud.y <= cover ? vec4(clip.xy, clip.w * 0.999999, clip.w) : vec4(2.0, 2.0, 2.0, 1.0);
}
