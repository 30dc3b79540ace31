#include "surface.glsl"

void main() {
    fragment = BaseColor(meshUv) * vertexColor;
}
