// A touch zone of the HUD: a pane of dark glass with a glowing rim, and guides that follow the controls.
in vec2 uv;
in vec4 tint;
out vec4 fragColor;

uniform vec4 _RectSize;
uniform vec4 _GlowColor;
uniform float _GlowIntensity;
uniform float _ShowTargetX;
uniform float _ShowTargetY;
uniform float _TargetX;
uniform float _TargetY;
uniform float _SliderValue;

const float CornerRadius = 44.0;
const float GuideInset = 14.0;
const vec3 Glass = vec3(0.08, 0.14, 0.25);

float Line(float offset, float halfWidth) {
    return clamp(halfWidth - abs(offset), 0.0, 1.0);
}

void main() {
    vec2 size = _RectSize.xy;
    vec2 point = uv * size;
    vec2 corner = abs(point - size * 0.5) - size * 0.5 + CornerRadius;
    float depth = CornerRadius - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);

    vec2 fromTarget = point - mix(vec2(GuideInset), size - GuideInset, vec2(_TargetX, _TargetY));
    float glow = max(1.0 - depth / 60.0, 0.0);
    float light = 0.45 * Line(depth - 2.0, 2.0) + 2.0 * _GlowIntensity * glow * glow;
    light += _ShowTargetY * (0.85 * Line(fromTarget.y, 3.5) + 0.14 * _SliderValue * step(0.0, fromTarget.y));
    light += _ShowTargetX * 0.4 * Line(fromTarget.x, 2.0);
    light = min(light, 1.0);

    float alpha = mix(0.34, 1.0, light);
    fragColor = vec4(mix(Glass, _GlowColor.rgb, light / alpha), alpha * clamp(depth, 0.0, 1.0)) * tint;
}
