// The layout of a quad's values; UiRenderer packs them in this order. Lengths are pixels.

uniform vec4 quad[7];

#define CENTER quad[0].xy
#define HALF_SIZE quad[0].zw
#define AXIS_RIGHT quad[1].xy
#define AXIS_UP quad[1].zw
#define TOP_COLOR quad[2]
#define BOTTOM_COLOR quad[3]
#define BORDER_COLOR quad[4]
#define UV_RECT quad[5]
#define RADIUS quad[6].x
#define BORDER quad[6].y
#define SOFTNESS quad[6].z
#define FILL quad[6].w
