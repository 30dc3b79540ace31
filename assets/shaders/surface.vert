// Places a vertex of any mesh in the world.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 6) in mat3x4 placement;  // The rows of the matrix from the mesh to the world.

uniform mat4 worldToClip;
uniform vec3 eye;
uniform float meshReach;  // Half the longest side of the mesh.

out vec3 worldNormal;
out vec3 toEye;
out vec2 meshUv;
out vec4 vertexColor;

#ifdef SKINNED
layout(location = 4) in vec4 bones;
layout(location = 5) in vec4 weights;
uniform vec4 skin[128];  // The real and the dual part of each of 64 bones.

vec3 Rotate(vec4 turn, vec3 vector) {
    return vector + 2.0 * cross(turn.xyz, cross(turn.xyz, vector) + turn.w * vector);
}

void FollowBones(inout vec3 point, inout vec3 direction) {
    ivec4 index = ivec4(bones) * 2;
    mat4 reals = mat4(skin[index.x], skin[index.y], skin[index.z], skin[index.w]);
    mat4 duals = mat4(skin[index.x + 1], skin[index.y + 1], skin[index.z + 1], skin[index.w + 1]);
    // Each turn is taken the short way round from the strongest bone's.
    vec4 shares = weights * (step(0.0, reals[0] * reals) * 2.0 - 1.0);
    shares /= length(reals * shares);
    vec4 real = reals * shares;
    vec4 dual = duals * shares;
    point = Rotate(real, point) + 2.0 * (real.w * dual.xyz - dual.w * real.xyz + cross(real.xyz, dual.xyz));
    direction = Rotate(real, direction);
}
#endif

#ifdef BENDING
uniform vec4 _BarPosition;

// The curve of a beam that rests on its ends and is loaded in the middle.
vec3 Bend(vec3 origin) {
    float along = min(length(position) / meshReach, 1.0);
    return (_BarPosition.xyz - origin) * (1.0 - _BarPosition.w) * along * along * (1.5 - 0.5 * along);
}
#endif

#ifdef FACES_VIEWER
uniform vec3 viewRight;
uniform vec3 viewUp;
#endif

#ifdef SHADOWED
uniform mat4 worldToShadow;
uniform float shadowTexel;
out vec3 shadowPoint;
#endif

void main() {
    vec3 point = position;
    vec3 direction = normal;
#ifdef SKINNED
    FollowBones(point, direction);
#endif
    mat4x3 meshToWorld = transpose(placement);
    vec3 origin = meshToWorld[3];
    mat3 axes = mat3(meshToWorld);
    vec3 world = axes * point + origin;
    worldNormal = normalize(axes * (direction / vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]))));
    meshUv = uv;
#ifdef BENDING
    world += Bend(origin);
#endif
#ifdef FACES_VIEWER
    world = origin + (viewRight * point.x + viewUp * point.z) * length(axes[0]);
    meshUv = point.xz / meshReach;
#endif
#ifdef SHADOWED
    shadowPoint = (worldToShadow * vec4(world + worldNormal * (1.5 * shadowTexel), 1.0)).xyz * 0.5 + 0.5;
#endif
    toEye = eye - world;
    vertexColor = color;
    gl_Position = worldToClip * vec4(world, 1.0);
}
