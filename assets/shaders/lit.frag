#include "surface.glsl"

uniform float _Smoothness;
uniform float _Metallic;
uniform float _Emission;
uniform sampler2D _PrintMap;

// Light that comes up from the ground, as a share of that from the sky.
const vec3 Bounce = vec3(0.74, 0.62, 0.5);

void main() {
    vec4 base = BaseColor(meshUv) * vertexColor;
#ifdef PRINTED
    vec4 print = texture(_PrintMap, meshUv);
    base.rgb = mix(base.rgb, print.rgb, print.a);
#endif
    vec3 albedo = base.rgb * base.rgb;
    vec3 normal = normalize(worldNormal);
    float distanceSquared = dot(toEye, toEye);
    vec3 view = toEye * inversesqrt(distanceSquared);
    float facing = max(dot(normal, view), 0.0);

    vec3 sun = sunLight * (max(dot(normal, toSun), 0.0) * SunReach());
    // Faces turned to the viewer get a little more, so that form shows on the shaded side too.
    vec3 ambient = ambientLight * mix(Bounce, vec3(1.0), normal.y * 0.5 + 0.5) * (0.8 + 0.55 * facing);
    vec3 light = albedo * (sun + ambient + _Emission);

    float mirroredHeight = 2.0 * facing * normal.y - view.y;
    vec3 mirrored = mix(vec3(0.2), hazeColor * hazeColor, clamp(mirroredHeight * 2.0 + 0.7, 0.0, 1.0));
    light = mix(light, albedo * mirrored, 0.6 * _Metallic);
    light += mirrored * (Square(Square(1.0 - facing)) * 0.45 * _Smoothness);

    float roughness = Square(mix(0.6, 0.12, _Smoothness));
    float aligned = max(dot(normal, normalize(view + toSun)), 0.0);
    light += sun * (Square(_Smoothness) * Square(roughness / (aligned * aligned * (roughness - 1.0) + 1.0)));

    fragment = vec4(ColorThroughHaze(light, distanceSquared), base.a);
}
