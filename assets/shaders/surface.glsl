// What the fragment shaders of meshes share.

#include "lighting.glsl"

in vec3 worldNormal;
in vec3 toEye;
in vec2 meshUv;
in vec4 vertexColor;
out vec4 fragment;

#ifdef BENDING
#define _BaseColor _Color
#endif
uniform vec4 _BaseColor;
uniform sampler2D _BaseMap;
uniform vec4 _BaseMap_ST;

vec4 BaseColor(vec2 uv) {
#ifdef TEXTURED
    return _BaseColor * texture(_BaseMap, uv * _BaseMap_ST.xy + _BaseMap_ST.zw);
#else
    return _BaseColor;
#endif
}

#ifdef SHADOWED
uniform sampler2DShadow shadowMap;
in vec3 shadowPoint;

// 0 in shadow, 1 in the sun. Shadows fade out towards the rim of the map.
float SunReach() {
#ifdef SOFT_SHADOWS
    const vec3 A = vec3(1.2, 0.45, 0.0) / 2048.0;
    const vec3 B = vec3(-0.45, 1.2, 0.0) / 2048.0;
    float lit = 0.25 * (texture(shadowMap, shadowPoint + A) + texture(shadowMap, shadowPoint - A) +
                        texture(shadowMap, shadowPoint + B) + texture(shadowMap, shadowPoint - B));
#else
    float lit = texture(shadowMap, shadowPoint);
#endif
    vec3 offCenter = abs(shadowPoint - 0.5);
    return max(lit, clamp(max(max(offCenter.x, offCenter.y), offCenter.z) * 12.0 - 5.0, 0.0, 1.0));
}
#else
float SunReach() {
    return 1.0;
}
#endif
