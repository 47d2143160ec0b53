#include "engine/render/shaders.h"

namespace eng::detail::shaders {

// Lighting and fog are worked out per vertex: every face has its own vertices, so it still reads
// flat, and fog is linear in distance, so it interpolates across a face (long parts are split into
// rows anyway, to bend). That leaves a pixel nothing to do but take its colour, and for textured
// surfaces one texture read; on a software renderer the pixels are what costs.
// The world's bend moves vertices in camera space: x sideways, y down, by bend x max(0, z - bias)^2.
const std::string_view meshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;

uniform mat4 uView;
uniform mat4 uProjection;
uniform vec4 uBend;        // bend x, bend y (already times the unit), bias x, bias y
uniform vec3 uToLight;     // world direction towards the sun
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uColor;
uniform float uLit;
uniform vec3 uFog;         // start, end, 1 when fog is on
uniform vec3 uFogColor;

out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
out float vClear;
#endif

void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 view = uView * (model * vec4(aPosition, 1.0));
  float d = view.z;
  vec2 past = max(vec2(0.0), vec2(d) - uBend.zw);
  view.x += uBend.x * past.x * past.x;
  view.y -= uBend.y * past.y * past.y;
  gl_Position = uProjection * view;

  // The normal through the model's rotation and scale (inverse transpose of rotation x scale).
  mat3 m = mat3(model);
  vec3 inverseScale2 = 1.0 / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
  vec3 n = normalize(m * (aNormal * inverseScale2));
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 light = ambient + uLightColor * max(dot(n, uToLight), 0.0);
  vec3 shade = mix(vec3(1.0), light, uLit);
  vec4 c = vec4(aColor.rgb * uColor.rgb * shade, aColor.a * uColor.a);

  float clear = clamp((uFog.y - d) / max(uFog.y - uFog.x, 0.0001), 0.0, 1.0);
  clear = mix(1.0, clear, uFog.z);
#ifdef TEXTURED
  vColor = c;
  vUv = vec2(aUv.x, 1.0 - aUv.y);
  vClear = clear;
#else
  vColor = vec4(mix(uFogColor, c.rgb, clear), c.a);
#endif
}
)";

const std::string_view meshFragment = R"(
precision mediump float;
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
in float vClear;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
#endif

out vec4 fragColor;

void main() {
#ifdef TEXTURED
  vec4 c = vColor * texture(uTexture, vUv);
  fragColor = vec4(mix(uFogColor, c.rgb, vClear), c.a);
#else
  fragColor = vColor;
#endif
}
)";

// A grid at the far plane over the part of the viewport above the horizon (below it the sky is
// the horizon colour the camera cleared to), so only pixels no mesh covered are shaded. The
// colour is worked out at the grid's corners: the gradient and the glow are smooth.
const std::string_view skyVertex = R"(
layout(location = 0) in vec2 aGrid;  // -1..1 both ways

uniform mat3 uCameraRotation;  // camera space to world
uniform vec3 uRayScale;         // x, y per unit of NDC, and 1 for perspective (0: orthographic)
uniform float uBottom;          // NDC y where the grid starts
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uToSun;
uniform vec3 uSunColor;

out vec3 vColor;

void main() {
  vec2 ndc = vec2(aGrid.x, mix(uBottom, 1.0, aGrid.y * 0.5 + 0.5));
  vec3 ray = vec3(ndc * uRayScale.xy, 1.0);
  if (uRayScale.z < 0.5) ray = vec3(0.0, ndc.y * 0.35, 1.0);
  vec3 dir = normalize(uCameraRotation * ray);
  // A warm band along the horizon that gives way to the top colour within about 20 degrees.
  float up = clamp(dir.y * 3.0, 0.0, 1.0);
  vec3 c = mix(uHorizon, uTop, up * (2.0 - up));
  // A glow towards the sun, fading out at the horizon so the sky meets the cleared colour there.
  float sun = max(dot(dir, uToSun), 0.0);
  float s2 = sun * sun;
  float s8 = s2 * s2 * s2 * s2;
  vColor = c + uSunColor * (0.3 * s8 + 0.35 * s8 * s8 * s8) * clamp(dir.y * 20.0, 0.0, 1.0);
  gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

const std::string_view skyFragment = R"(
precision mediump float;
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

// Put before the interface's vertex shaders: the depth, in clip space, of place `order` among
// places.x of them, all nearer than places.y, where scenes begin. Later places are nearer.
const std::string_view interfaceDepth = R"(
float interfaceDepth(float order, vec2 places) {
  return 2.0 * places.y * (places.x - order) / (places.x + 1.0) - 1.0;
}
)";

const std::string_view canvasVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aOrder;
uniform vec2 uScreen;
uniform vec2 uOrder;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, interfaceDepth(aOrder, uOrder), 1.0);
  vUv = vec2(aUv.x, 1.0 - aUv.y);
  vColor = aColor;
}
)";

// With PLAIN (batches of plain quads only) it reads no texture: a software renderer reads the
// texture for every pixel of a batch, whichever way the branch goes.
const std::string_view canvasFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
#ifdef PLAIN
void main() { fragColor = vColor; }
#else
uniform sampler2D uTexture;
void main() {
  if (vUv.x < -1.0)
    fragColor = vColor;
  else
    fragColor = texture(uTexture, vUv) * vColor;
}
#endif
)";

// Opaque interface rectangles, drawn before the scene with the depth of their place in the order.
const std::string_view opaqueVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aOrder;
uniform vec2 uScreen;
uniform vec2 uOrder;
flat out vec4 vColor;
void main() {
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, interfaceDepth(aOrder, uOrder), 1.0);
  vColor = aColor;
}
)";

const std::string_view opaqueFragment = R"(
precision mediump float;
flat in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace eng::detail::shaders
