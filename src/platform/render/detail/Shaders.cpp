/*
 * GLSL source strings for the renderer, used as vertex and fragment pairs. The vertex stages do
 * the lighting, gradient and fog arithmetic and pass on colours and a fog factor, so most fragment
 * stages only sample, mix and write. Outputs of one stage must match the inputs of its partner in
 * name and type. Attribute locations are fixed here, so the vertex array setup in the C++ passes
 * has to use the same numbers.
 */
#include "platform/render/detail/Shaders.h"

namespace ws::gfx::shaders {

// The matrix aModel fills locations 4 to 7, which is why aTint sits at 8. Ambient light goes by
// the normal's height: n.y = 1 gives the sky colour, -1 the ground colour, 0 an even mix. Fog is
// the share of own colour that remains: at distance 100 and density 0.01, f = 1 and vFog is about
// 0.37. FACETED must be defined for both stages, since the flat qualifier has to agree.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aTint;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec4 uMaterialColor;
uniform float uLit;
uniform float uTwoSided;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform float uFogDensity;
#ifdef FACETED
flat out vec4 vColor;
#else
out vec4 vColor;
#endif
out vec2 vUV;
out float vFog;
invariant gl_Position;
void main() {
    vec4 world = aModel * vec4(aPos, 1.0);
    vec3 n = normalize(mat3(aModel) * aNormal);
    vec4 base = aColor * aTint * uMaterialColor;
    vec3 light = vec3(1.0);
    if (uLit > 0.5) {
        float d = dot(n, uSunDir);
        float ndl = uTwoSided > 0.5 ? abs(d) : max(d, 0.0);
        light = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5) + uSunColor * ndl;
    }
    vColor = vec4(base.rgb * light, base.a);
    vUV = aUV;
    float f = length(world.xyz - uCameraPos) * uFogDensity;
    vFog = exp(-f * f);
    gl_Position = uViewProj * world;
}
)";

// The cutoff test comes after the texture fetch so that texture alpha counts. Fog changes only
// rgb; alpha passes through for blending.
const char* const kMeshFragment = R"(
#ifdef FACETED
flat in vec4 vColor;
#else
in vec4 vColor;
#endif
in vec2 vUV;
in float vFog;
uniform vec3 uFogColor;
#ifdef TEXTURED
uniform sampler2D uTexture;
#endif
#ifdef CUTOUT
uniform float uAlphaCutoff;
#endif
layout(location = 0) out vec4 oColor;
void main() {
    vec4 c = vColor;
#ifdef TEXTURED
    c *= texture(uTexture, vUV);
#endif
#ifdef CUTOUT
    if (c.a < uAlphaCutoff) discard;
#endif
    oColor = vec4(mix(uFogColor, c.rgb, vFog), c.a);
}
)";

// Multiplying the offset by w cancels the perspective divide, so the shift on screen is the same
// at any depth: offset 0.01 at w = 20 adds 0.2, which divides back to 0.01. The position is
// computed as in kMeshVertex and both are invariant, so depths agree.
const char* const kOutlineVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
uniform vec2 uOffset;
invariant gl_Position;
void main() {
    vec4 world = aModel * vec4(aPos, 1.0);
    gl_Position = uViewProj * world;
    gl_Position.xy += uOffset * gl_Position.w;
}
)";

// Reads no varyings, so it fits a vertex stage that outputs none, such as kOutlineVertex.
const char* const kFlatFragment = R"(
uniform vec4 uColor;
layout(location = 0) out vec4 oColor;
void main() { oColor = uColor; }
)";

// For unit directions t is the sine of the elevation. The ground colour is complete at t = -1/6,
// about 10 degrees down, and haze is full at and below the horizon, fading out by t = 0.3.
// Renderer::Impl::skyBelow repeats that end colour, so change them together. Depth lands exactly
// on the far plane, hence GL_LEQUAL in drawSky.
const char* const kSkyVertex = R"(
layout(location = 0) in vec3 aDir;
uniform mat4 uViewRotProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform float uSunGlow;
uniform vec3 uFogColor;
uniform float uHaze;
out vec3 vColor;
void main() {
    float t = aDir.y;
    vec3 c = t > 0.0 ? mix(uHorizon, uTop, pow(t, 0.6)) : mix(uHorizon, uGround, min(-t * 6.0, 1.0));
    float s = max(dot(aDir, uSunDir), 0.0);
    c += uSunColor * (pow(s, 14.0) * 0.22) * uSunGlow;
    vColor = mix(c, uFogColor, uHaze * (1.0 - smoothstep(0.0, 0.3, t)));
    // Directions only (w = 0), pinned to the far plane (z = w).
    gl_Position = (uViewRotProj * vec4(aDir, 0.0)).xyww;
}
)";

// The gradient arrives interpolated, so its smoothness depends on the ring spacing in createSky.
const char* const kSkyFragment = R"(
in vec3 vColor;
layout(location = 0) out vec4 oColor;
void main() { oColor = vec4(vColor, 1.0); }
)";

// Corners run from -1 to 1, hence the half size: size 2 puts an edge 1 unit from the centre.
// Rotation turns the corner but not the UV, so the image turns with the quad. V is flipped, giving
// 0 at the top.
const char* const kBillboardVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterSize;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aRotation;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uRight;
uniform vec3 uUp;
uniform float uFogDensity;
out vec2 vUV;
out vec4 vColor;
out float vFog;
void main() {
    float c = cos(aRotation), s = sin(aRotation);
    vec2 k = vec2(aCorner.x * c - aCorner.y * s, aCorner.x * s + aCorner.y * c) * (aCenterSize.w * 0.5);
    vec3 world = aCenterSize.xyz + uRight * k.x + uUp * k.y;
    vUV = vec2(aCorner.x * 0.5 + 0.5, 0.5 - aCorner.y * 0.5);
    vColor = aColor;
    float f = length(world - uCameraPos) * uFogDensity;
    vFog = exp(-f * f);
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// With fog density 0, as drawSky sets for the sun, vFog is 1 and uFogColor has no effect.
const char* const kBillboardFragment = R"(
in vec2 vUV;
in vec4 vColor;
in float vFog;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
layout(location = 0) out vec4 oColor;
void main() {
    vec4 c = texture(uTexture, vUV) * vColor;
    oColor = vec4(mix(uFogColor, c.rgb, vFog), c.a);
}
)";

// The cross product is perpendicular to both line and view, so the ribbon turns its width to the
// camera. Looking straight along the line makes it zero, and the fixed up vector avoids dividing
// by that. Sides of -1 and 1 with width 0.2 give edges 0.1 either way.
const char* const kLineVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aDir;
layout(location = 2) in vec2 aSideWidth;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform float uFogDensity;
out vec4 vColor;
out float vFog;
void main() {
    vec3 toCamera = uCameraPos - aPos;
    vec3 side = cross(aDir, toCamera);
    float len = length(side);
    side = len > 1e-6 ? side / len : vec3(0.0, 1.0, 0.0);
    vec3 world = aPos + side * (aSideWidth.x * aSideWidth.y * 0.5);
    vColor = aColor;
    float f = length(world - uCameraPos) * uFogDensity;
    vFog = exp(-f * f);
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

const char* const kLineFragment = R"(
in vec4 vColor;
in float vFog;
uniform vec3 uFogColor;
layout(location = 0) out vec4 oColor;
void main() { oColor = vec4(mix(uFogColor, vColor.rgb, vFog), vColor.a); }
)";

// Maps pixels with y down from the top left to clip space: on an 800 x 600 screen, (400, 150)
// becomes (0, 0.5). For rounded shapes aLocal must be measured from the centre, as the fragment
// stage compares its absolute value with half extents in params.yz: with extents 50 x 20 and
// radius 8, the point (50, 0) gives distance 0 and half coverage.
const char* const kCanvasVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aParams;
uniform vec2 uScreen;
out vec2 vUV;
out vec2 vLocal;
out vec4 vColor;
out vec4 vParams;
void main() {
    vUV = aUV;
    vLocal = aLocal;
    vColor = aColor;
    vParams = aParams;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// One fragment shader per kind of shape (CanvasShader), chosen by a define; params.x is
// the shape kind, yzw its parameters. See Canvas.cpp.
const char* const kCanvasFragment = R"(
in vec2 vUV;
in vec2 vLocal;
in vec4 vColor;
in vec4 vParams;
uniform sampler2D uImage;
uniform sampler2D uFont;
layout(location = 0) out vec4 oColor;
void main() {
    vec4 c = vColor;
#if defined(SHAPE_SOLID)
    // Nothing to sample.
#elif defined(SHAPE_FLAT)
    // Solid (x = 0) or image (x = 1): a solid quad in an image's batch ignores the image.
    c *= mix(vec4(1.0), texture(uImage, vUV), vParams.x);
#elif defined(SHAPE_TEXT)
    float d = texture(uFont, vUV).r;
    float w = max(fwidth(d) * 0.7, 1e-4);
    c.a *= smoothstep(vParams.y - w, vParams.y + w, d);
#elif defined(SHAPE_ROUNDED)
    vec2 q = abs(vLocal) - vParams.yz + vParams.w;
    float dist = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vParams.w;
    float a = clamp(0.5 - dist, 0.0, 1.0);
    if (vUV.x > 0.0) a *= clamp(0.5 + dist + vUV.x, 0.0, 1.0);
    c.a *= a;
#elif defined(SHAPE_RADIAL)
    float amount = abs(vParams.y) * 6.2831853;
    float rel = mod((atan(vLocal.x, -vLocal.y) - vParams.z) * sign(vParams.y), 6.2831853);
    if (rel > amount) discard;
    c *= mix(vec4(1.0), texture(uImage, vUV), vParams.w);
#endif
    oColor = c;
}
)";

}  // namespace ws::gfx::shaders
