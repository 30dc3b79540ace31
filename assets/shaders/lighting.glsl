// Sunlight, ambient light and haze. Colours are sRGB; light is the square of a colour, and is what gets added up.

uniform vec3 toSun;
uniform vec3 sunLight;
uniform vec3 ambientLight;
uniform vec3 zenithColor;
uniform vec3 hazeColor;
uniform float hazeDensity;

float Square(float value) {
    return value * value;
}

// `height` is the y of a unit direction.
vec3 SkyColor(float height) {
    float low = Square(1.0 - max(height, 0.0));
    return mix(zenithColor, hazeColor, low * low);
}

vec3 ColorThroughHaze(vec3 light, float distanceSquared) {
    return mix(hazeColor, sqrt(light), 1.0 / (1.0 + distanceSquared * hazeDensity));
}
