/*
 * Builds the GLSL ES 3.00 text of a program's two stages from a mask of feature bits, and compiles
 * nothing itself. Each named bit in the mask becomes a #define at the top, the Frame block shared
 * by both stages follows, and then comes one body, chosen by the same mask. What passes between
 * the stages depends on those defines, so both must be built from the same mask to link. The table
 * of names is checked at compile time, and no state is kept between calls.
 */
#include "engine/render/gl/shaders.h"

#include <bit>

#include "engine/scene/log.h"

namespace engine::gl {
namespace {

/// The name that each feature is defined by in a program's source.
struct FeatureName {
  unsigned Feature;
  // Must match the spelling in the #ifdef lines of the bodies: GLSL takes an unknown macro as
  // merely undefined, so a typo would drop the branch without an error. Striped, for one, is
  // tested as STRIPES.
  const char* Name;
};
// A new feature needs a row here before any shader can test for it. The order of rows sets only
// the order of the #define lines. SKY, INTERFACE and SMOOTHING are tested by no #ifdef: their bits
// choose a whole body instead.
constexpr FeatureName FeatureNames[] = {{Skinned, "SKINNED"},     {Textured, "TEXTURED"},    {Patterned, "PATTERNED"},
                                        {Unlit, "UNLIT"},         {Water, "WATER"},          {Ground, "GROUND"},
                                        {Cutout, "CUTOUT"},       {Shadowed, "SHADOWED"},    {Shiny, "SHINY"},
                                        {Night, "NIGHT"},         {DepthOnly, "DEPTH_ONLY"}, {Sky, "SKY"},
                                        {Interface, "INTERFACE"}, {Smoothing, "SMOOTHING"},  {Lamplit, "LAMPLIT"},
                                        {Tagged, "TAGGED"},       {Striped, "STRIPES"}};
/// Each of them names a feature of its own, and none is left out below the highest.
constexpr unsigned AllNamed = [] {
  unsigned all = 0;
  for (const FeatureName& each : FeatureNames) {
    // The bit count turns away zero and combined values: 0b0110 counts two. The second test turns
    // away a bit that an earlier row has taken. Either way the result is 0, which the assertion
    // below refuses.
    if (std::popcount(each.Feature) != 1 || (all & each.Feature)) return 0u;
    all |= each.Feature;
  }
  // Bits without a gap from the lowest up share none with the next number: 0b0111 & 0b1000 is 0,
  // but 0b1011 & 0b1100 leaves 0b1000, so a missing 0b0100 is found. A feature above the highest
  // named one escapes this test, and is caught only as Preamble runs.
  return (all & (all + 1)) == 0 ? all : 0u;
}();
static_assert(AllNamed != 0, "every feature is one bit of its own, and has a name");

// Colours are lit as the screen shows them, without a trip through linear light: it is cheap, and keeps the palette.
constexpr const char* Common = R"(
precision highp float;
precision highp sampler2DArray;
precision highp sampler2DShadow;
layout(std140) uniform Frame {
  mat4 viewProjection, toShadow;
  vec4 eye;          // w: seconds
  vec4 toSun;        // w: metres to a shadow texel
  vec4 sunColor;     // w: night
  vec4 skyLight;     // w: snow
  vec4 groundLight;  // w: cloud cover
  vec4 zenith, horizon, cloudColor;
  vec4 fog;          // density, mist, 1 / far clip, the mist's thinning at the eye
  vec4 rayRight, rayUp, rayForward;
  vec4 lampPosition[4], lampDirection[4], lampColor[4];  // w: 1 / range, cosine of the cone
  vec4 pixels;                                           // xy: half the picture's width and height
};
)";

// The mist lies low: it thins by e every 150 m up, so from high above the ground shows through it. How much of it a
// sight to `at` goes through, for each metre of its length; its thinning at the eye is the frame's.
constexpr const char* Veil = R"(
float Veil(vec3 at) {
  float rise = at.y - eye.y;
  return abs(rise) > 1.0 ? 150.0 * (fog.w - exp(-max(at.y, 0.0) / 150.0)) / rise : fog.w;
}
)";

// The rows of `place` hold a 3x4 transform with the move in w, so normals go through with w 0.
// Bones take three rows each, 48 in all; weights.z of 255 gives the first bone everything, and the
// second gets the rest. Under STRIPES, uv is the offset from the middle line to the corner, and
// corners must alternate sides by index. A stripe 3 pixels wide grows by (3 + 1.5) / 3 = 1.5, so
// vAcross runs from -1.5 to 1.5; with a point behind or too near the eye it is not widened.
constexpr const char* SurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 finish;
layout(location = 5) in float mask;
layout(location = 6) in vec4 weights;
layout(location = 7) in vec4 row0;
layout(location = 8) in vec4 row1;
layout(location = 9) in vec4 row2;
uniform vec4 tints[5];
uniform vec4 uvTransform;
#ifdef SKINNED
uniform vec4 bones[144];
#endif
#ifndef DEPTH_ONLY
// A software renderer readies each output for every triangle, four numbers at a time: the texture's place rides in the
// spare fourth of two others.
out vec4 vWorldAndU;   // from the eye; and the texture's across
out vec4 vNormalAndV;  // and the texture's up
out vec4 vColor;
flat out vec4 vFinish;
#endif
#ifdef STRIPES
out float vAcross;  // from the stripe's middle line, where its edges are at -1 and 1
#endif

void main() {
  vec4 p = vec4(position, 1.0);
  vec3 n = normal;
#ifdef SKINNED
  int a = int(weights.x) * 3, b = int(weights.y) * 3;
  float share = weights.z / 255.0;
  mat3x4 bone = mat3x4(mix(bones[b], bones[a], share), mix(bones[b + 1], bones[a + 1], share),
                       mix(bones[b + 2], bones[a + 2], share));
  p = vec4(p * bone, 1.0);
  n = vec4(n, 0.0) * bone;
#endif
  mat3x4 place = mat3x4(row0, row1, row2);
  vec3 world = p * place;
#ifdef STRIPES
  // A stripe is drawn a pixel and a half wider than it is, so that its edges can be filtered by what each pixel
  // covers of it, however narrow it is: its corners move out from its middle line, from 1 to `grow` of the way.
  vAcross = 0.0;
  vec3 across = vec4(uv.x, 0.0, uv.y, 0.0) * place, onward = cross(vec4(n, 0.0) * place, across);
  vec4 here = viewProjection * vec4(world, 1.0), there = viewProjection * vec4(world - 2.0 * across, 1.0);
  vec4 ahead = viewProjection * vec4(world + onward, 1.0);
  if (dot(uv, uv) > 0.0 && finish.w == 0.0) {
    float grow = 1.0;
    if (min(here.w, min(there.w, ahead.w)) > 0.01) {
      vec2 middle = here.xy / here.w * pixels.xy;
      vec2 gap = there.xy / there.w * pixels.xy - middle, run = ahead.xy / ahead.w * pixels.xy - middle;
      float runLength = length(run);
      float wide = runLength > 0.001 ? abs(gap.x * run.y - gap.y * run.x) / runLength : length(gap);
      grow = clamp((wide + 1.5) / max(wide, 0.001), 1.0, 64.0);
      world += across * (grow - 1.0);
    }
    // The corners of one side of the stripe have the even places.
    vAcross = (gl_VertexID & 1) == 0 ? grow : -grow;
  }
#endif
  gl_Position = viewProjection * vec4(world, 1.0);
#ifndef DEPTH_ONLY
  vec2 at = uv * uvTransform.xy + uvTransform.zw;
  vWorldAndU = vec4(world - eye.xyz, at.x);
  vNormalAndV = vec4(normalize(vec4(n, 0.0) * place), 1.0 - at.y);
  vColor = color * (mask < 0.5 ? tints[0] : mask < 1.5 ? tints[1] : mask < 2.5 ? tints[2] : mask < 3.5 ? tints[3] : tints[4]);
  vFinish = finish;
#endif
}
)";

// vWorld is measured from the eye, so lamp positions must be too. Shadows fade to full sun over
// the map's outer eighth: at 0.9375 of the way out, `edge` is 0.5. Fog closes over the last
// quarter before the far clip. UNLIT wins over WATER, and both over ordinary lighting. Colour
// leaves multiplied by alpha; with emission.w at 0 alpha leaves as 0 and fog fades to black, so
// that premultiplied blending adds light. The tag must be written last, since it replaces the
// alpha that the steps before it have set.
constexpr const char* SurfaceFragment = R"(
in vec4 vWorldAndU;
in vec4 vNormalAndV;
#define vWorld vWorldAndU.xyz
#define vNormal vNormalAndV.xyz
#define vUv vec2(vWorldAndU.w, vNormalAndV.w)
in vec4 vColor;
flat in vec4 vFinish;
#ifdef STRIPES
in float vAcross;
#endif
uniform sampler2D image, noise;
uniform sampler2DArray patterns;
uniform sampler2DShadow shadowMap;
uniform vec4 emission;  // w: 0 to add light, 1 to cover
uniform vec4 surface;   // gloss, ripples or 1 / grain distance, fogged, seen through
uniform int lamps;      // the first lamps of the frame, up to the last that can reach this draw
#ifdef TAGGED
uniform float layer;    // of what is laid on other surfaces, as paving and markings, apart from what they lie on
#endif
out vec4 result;

float Sunlit(vec3 n) {
#ifdef SHADOWED
  vec3 s = (toShadow * vec4(vWorld + eye.xyz + n * toSun.w * 1.6, 1.0)).xyz;
  float edge = clamp(max(abs(s.x), abs(s.y)) * 8.0 - 7.0, 0.0, 1.0);
  return max(texture(shadowMap, vec3(s.xy, min(s.z, 0.999)) * 0.5 + 0.5), edge);
#else
  return 1.0;
#endif
}

// Only lamps that can reach what is drawn are visited, and where none can the program has no loop for them: a
// software renderer pays for the loop even when it goes round no times.
vec3 Lamplight(vec3 n) {
  vec3 sum = vec3(0.0);
#ifdef LAMPLIT
  for (int i = 0; i < lamps; ++i) {
    vec3 to = lampPosition[i].xyz - vWorld;
    float d = length(to) + 0.001;
    float reach = max(1.0 - d * lampPosition[i].w, 0.0);
    float cone = clamp((dot(-to, lampDirection[i].xyz) / d - lampDirection[i].w) * 9.0, 0.0, 1.0);
    sum += lampColor[i].rgb * (reach * cone * clamp(dot(n, to) / d * 0.7 + 0.35, 0.0, 1.0));
  }
#endif
  return sum;
}

vec3 SkyTowards(float height) {
  return height > 0.0 ? mix(horizon.rgb, zenith.rgb, sqrt(height)) : mix(horizon.rgb, groundLight.rgb * 0.6, min(-height * 6.0, 1.0));
}

void main() {
  float distance = length(vWorld);
  vec3 sight = vWorld / distance, n = vNormal, at = vWorld + eye.xyz;
  vec4 base = vColor;
  float gloss = vFinish.x + surface.x, night = sunColor.w;
  vec3 glow = emission.rgb;
#ifdef TEXTURED
  base *= texture(image, vUv);
#endif
#ifdef CUTOUT
  if (base.a < 0.5) discard;
#endif
#ifdef PATTERNED
  vec4 tile = texture(patterns, vec3(vUv, vFinish.w * 255.0));
  float window = 1.0 - tile.a;
  base.rgb = mix(base.rgb * tile.rgb * 2.0, tile.rgb, window);
  gloss += window * 0.8;
#ifdef SHADOWED
  // Where shadows can be afforded, so can the stains that keep wide floors from looking flat.
  base.rgb *= 1.0 + (texture(noise, at.xz * 0.013).x - 0.5) * 0.3 * step(0.6, n.y);
#endif
  base.rgb = mix(base.rgb, vec3(0.93, 0.95, 1.0), skyLight.w * step(0.6, n.y) * step(0.001, vFinish.w) * 0.55);
#ifdef NIGHT
  vec2 room = floor(vUv);
  float pick = fract(fract(dot(room, vec2(0.7548, 0.5698)) + dot(vColor.rgb, vec3(3.1, 5.7, 9.3))) * (17.3 + fract(room.x * 0.37) * 11.0));
  glow += mix(vec3(1.0, 0.76, 0.38), vec3(0.75, 0.8, 0.75), step(pick, 0.1)) * (window * step(pick, night * 0.5) * (0.55 + pick * 0.7));
#endif
#endif

#if defined(UNLIT)
  vec3 color = base.rgb;
  base.a *= mix(1.0, night, vFinish.z);
#elif defined(WATER)
  vec2 drift = vec2(eye.w * 0.012, eye.w * 0.007);
  vec4 swell = texture(noise, at.xz * 0.011 + drift);
  vec2 slope = swell.zw - 0.5;
#ifdef SHINY
  slope += texture(noise, at.zx * 0.047 - drift * 2.3).zw - 0.5;
#endif
  n = normalize(vec3(slope.x * surface.y * 0.3, 1.0, slope.y * surface.y * 0.3));
  vec3 mirrored = reflect(sight, n), light = skyLight.rgb + sunColor.rgb * toSun.y * Sunlit(n);
  float grazing = 1.0 - abs(dot(sight, n));
  grazing *= grazing;
  vec3 color = mix(base.rgb * light * (0.92 + slope.x * 0.25), SkyTowards(abs(mirrored.y) * 0.8 + 0.1), 0.06 + grazing * grazing * 0.6);
  color += sunColor.rgb * pow(max(dot(mirrored, toSun.xyz), 0.0), 120.0) * 1.6;
  float wash = abs(fract(base.a * 2.0 + eye.w * 0.12) - 0.5);
  color = mix(color, light, clamp((base.a + (swell.y - 0.5) * 0.9 - wash * 0.8 - 0.35) * 4.0, 0.0, 0.75) * min(base.a * 4.0, 1.0));
  base.a = 1.0;
#else
#ifdef GROUND
  // Steep ground breaks into facets, and its grain runs across the slope.
  float steep = clamp(6.0 - n.y * 7.0, 0.0, 1.0);
  vec3 facet = normalize(cross(dFdy(vWorld), dFdx(vWorld)));
  n = normalize(mix(n, facet, steep * 0.85));
    base.rgb *= 1.0 + steep * (0.16 * abs(fract(at.y * 0.028 + at.x * 0.002 + facet.x * 0.3) - 0.5) - 0.04 + 0.04 + 0.16 * (abs(fract(dot(facet, vec3(2.3, 3.1, 1.7))) * 2.0 - 1.0) - 0.5));
  vec4 grain = texture(noise, at.xz * 0.045 + at.y * vec2(0.05, -0.04));
  base.rgb *= 1.0 + (grain.y * 0.26 + grain.x * 0.14 - 0.2) * clamp(2.0 - 2.0 * distance * surface.y, 0.0, 1.0);
  base.rgb = mix(base.rgb, vec3(0.93, 0.95, 1.0), clamp(skyLight.w * (n.y * 2.0 - 1.2 + grain.x * 0.3), 0.0, 0.92));
  base.a = 1.0;
#endif
  float facing = dot(n, toSun.xyz);
  float sun = clamp(facing, 0.0, 1.0) * Sunlit(n);
  // Walls in the shade still differ by the way they face.
  vec3 light = mix(groundLight.rgb, skyLight.rgb, n.y * 0.5 + 0.5) * (1.0 + n.x * 0.07 + facing * 0.04);
  vec3 color = base.rgb * (light + sunColor.rgb * sun + Lamplight(n));
#ifdef SHINY
  vec3 mirrored = reflect(sight, normalize(n));
  float grazing = 1.0 - min(abs(dot(sight, n)), 1.0);
  float mirror = min(gloss * gloss, 1.0) * (0.2 + 0.5 * grazing * grazing * grazing);
  float glint = pow(max(dot(mirrored, toSun.xyz), 0.0), 36.0) * gloss * min(sun * 4.0, 1.0);
  color = mix(color, SkyTowards(mirrored.y), mirror) + sunColor.rgb * glint;
  base.a = min(base.a + (mirror + glint) * 0.5 * base.a, 1.0);
#endif
  color = mix(color, base.rgb, min(vFinish.y + vFinish.z * night, 1.0));
#endif

  float depth = distance * fog.x;
  float clear = exp(-depth * depth - distance * fog.y * Veil(at)) * clamp(4.0 - 4.0 * distance * fog.z, 0.0, 1.0);
  color = mix(horizon.rgb * emission.w, color + glow, max(clear, 1.0 - surface.z));
  float alpha = mix(1.0, base.a, surface.w);
  result = vec4(color * alpha, alpha * emission.w);
#ifdef STRIPES
  float reach = max(fwidth(vAcross), 0.0001);
  result *= clamp((min(vAcross + reach * 0.5, 1.0) - max(vAcross - reach * 0.5, -1.0)) / reach, 0.0, 1.0);
#endif
#ifdef TAGGED
  // What is solid leaves in alpha a tag of the plane that it lies in, for the pass that smooths edges afterwards: the
  // same all over a flat face, whatever is painted on it, and most likely another on any other plane or layer.
  result.a = fract(dot(vNormal, vWorld) * 4.1 + dot(vNormal, vec3(0.21, 0.43, 0.67)) + layer);
#endif
}
)";

// With z equal to w the sky lands at the greatest depth, so a depth test keeps it behind what is
// already drawn, provided that it lets equal depth pass where the buffer is clear. The ray is left
// unnormalised to interpolate in a straight line; the fragment stage normalises it.
constexpr const char* SkyVertex = R"(
layout(location = 0) in vec2 corner;
out vec3 vRay;
void main() {
  vRay = rayForward.xyz + rayRight.xyz * corner.x + rayUp.xyz * corner.y;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Rays below the horizon count as height 0, where `lift` is 1 and the colour is wholly the
// horizon's; at height 0.5 it is about 9 percent. `open` fades sun and stars in over the lowest
// fourteenth, and the 0.22 keeps the cloud lookup from dividing by zero there. Cloud begins where
// the mixed noise passes 0.83 under a cover of 0, but 0.13 under a cover of 1, which also puts out
// the sun's disc.
constexpr const char* SkyFragment = R"(
in vec3 vRay;
uniform sampler2D noise;
out vec4 result;
void main() {
  vec3 ray = normalize(vRay);
  float height = max(ray.y, 0.0), cover = groundLight.w, lift = 1.0 - height;
  lift *= lift;
  vec3 color = mix(zenith.rgb, horizon.rgb, lift * lift * 0.85 + lift * 0.15);
  float sun = max(dot(ray, toSun.xyz), 0.0);
  float open = min(height * 14.0, 1.0);
  color += sunColor.rgb * open * (pow(sun, 24.0) * 0.4 * (1.0 - sunColor.w * 0.6) + clamp((sun - 0.9993) * 9000.0, 0.0, 4.0) * (1.0 - cover * cover));
#ifdef NIGHT
  vec3 cell = ray * 130.0, seed = fract(floor(cell) * vec3(0.1031, 0.1030, 0.0973));
  seed += dot(seed, seed.yzx + 33.33);
  color += max(fract((seed.x + seed.y) * seed.z) - 0.975, 0.0) * 130.0 * max(0.36 - length(fract(cell) - 0.5), 0.0) * sunColor.w * open;
#endif
  vec2 above = ray.xz / (height + 0.22) * 0.26 + eye.w * vec2(0.0016, 0.0006) + eye.xz * 0.00005;
  float thickness = textureLod(noise, above, 0.0).x * 0.86 + textureLod(noise, above * 4.3, 0.0).x * 0.14 + cover * 0.7 - 0.83;
  float shade = clamp(thickness * 1.5 - 0.06, 0.0, 0.5);
  vec3 cloud = mix(cloudColor.rgb, mix(cloudColor.rgb * 0.6, zenith.rgb, 0.25), shade * 1.5);
  color = mix(color, cloud, smoothstep(0.0, 0.045, thickness) * min(height * 6.0, 0.96));
  result = vec4(mix(color, horizon.rgb, min(fog.y * 220.0, 0.85)), 1.0);
}
)";

// Here uvTransform.xy scales positions, not uv. Position 0 goes to -1, the lower left of clip
// space, so a width of 800 needs a scale of 2 / 800 to bring 800 to 1. Location 1 is skipped
// because the attributes keep the slots they have in SurfaceVertex.
constexpr const char* InterfaceVertex = R"(
layout(location = 0) in vec2 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform vec4 uvTransform;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = uv;
  vColor = color;
  gl_Position = vec4(position * uvTransform.xy - 1.0, 0.0, 1.0);
}
)";

// Multiplies by alpha as the surface shader does, so one premultiplied blend suits both: orange
// (1, 0.5, 0) at alpha 0.5 leaves as (0.5, 0.25, 0, 0.5).
constexpr const char* InterfaceFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D image;
out vec4 result;
void main() {
  vec4 color = vColor * texture(image, vUv);
  result = vec4(color.rgb * color.a, color.a);
}
)";

// Needs no vertex buffer, only a draw of three vertices. They fall at (-1, -1), (-1, 3) and (3,
// -1), one triangle that covers the screen, with uv from 0 to 1 over the visible part. They run
// clockwise, so back-face culling with GL's default winding would drop it.
constexpr const char* SmoothingVertex = R"(
out vec2 vUv;
void main() {
  vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
  vUv = corner * 0.5 + 0.5;
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Where brightness steps between neighbours there is an edge: two looks along it, either side, blend it. Only where
// faces meet, by their tags: what is painted within a face, as window bands, stays as crisp as it was drawn.
constexpr const char* SmoothingFragment = R"(
in vec2 vUv;
uniform sampler2D image;
uniform vec4 uvTransform;  // xy: one pixel of the image
out vec4 result;
vec4 At(ivec2 at) {
  return texelFetch(image, clamp(at, ivec2(0), textureSize(image, 0) - 1), 0);
}
float Brightness(vec4 color) {
  return dot(color.rgb, vec3(0.299, 0.587, 0.114));
}
// Tags go round: 0 and 1 are the same.
float Apart(float tag, float other) {
  float d = abs(tag - other);
  return min(d, 1.0 - d);
}
void main() {
  vec2 pixel = uvTransform.xy;
  ivec2 at = ivec2(vUv / pixel);
  vec4 middle = At(at), upLeft = At(at + ivec2(-1, 1)), upRight = At(at + ivec2(1, 1));
  vec4 downLeft = At(at - ivec2(1, 1)), downRight = At(at + ivec2(1, -1));
  float apart = max(max(Apart(middle.a, upLeft.a), Apart(middle.a, upRight.a)),
                    max(Apart(middle.a, downLeft.a), Apart(middle.a, downRight.a)));
  if (apart < 1.5 / 255.0) {
    result = vec4(middle.rgb, 1.0);
    return;
  }
  float ul = Brightness(upLeft), ur = Brightness(upRight), dl = Brightness(downLeft), dr = Brightness(downRight);
  vec2 along = vec2(dl + dr - ul - ur, ul + dl - ur - dr);
  float damping = max((ul + ur + dl + dr) * 0.03125, 1.0 / 128.0);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -8.0, 8.0) * pixel;
  result = vec4(0.5 * (texture(image, vUv - along / 6.0).rgb + texture(image, vUv + along / 6.0).rgb), 1.0);
}
)";

// The order is fixed by GLSL: #version must come first, the defines must precede the bodies that
// test them, and the precision lines in Common must precede the floats and samplers that rely on
// them.
std::string Preamble(unsigned features) {
  std::string text = "#version 300 es\n";
  // An unnamed bit does not stop the build: it is logged, and the program is made as if the bit
  // were not set.
  if (features & ~AllNamed) Log::Error(Format("Shader features {} have no name", features & ~AllNamed));
  for (const auto& [feature, name] : FeatureNames) {
    // Textured | Night, for example, adds "#define TEXTURED" and "#define NIGHT", each on its own
    // line.
    if (features & feature) text += std::string("#define ") + name + "\n";
  }
  return text + Common;
}

}  // namespace

std::string VertexSource(unsigned features) {
  // The first match wins if several of these bits are set. DepthOnly has no case of its own: it
  // takes the surface body, so that skinning and placing stay the same as in the colour pass, and
  // only the outputs are left out.
  return Preamble(features) + (features & Sky         ? SkyVertex
                               : features & Interface ? InterfaceVertex
                               : features & Smoothing ? SmoothingVertex
                                                      : SurfaceVertex);
}

std::string FragmentSource(unsigned features) {
  // Depth is written without any fragment code. This must return before the surface body is
  // chosen, whose inputs the vertex stage does not provide under DEPTH_ONLY. Cutout's discard has
  // no part here, so whole triangles leave their depth.
  if (features & DepthOnly) return Preamble(features) + "void main() {}";
  // Veil goes ahead of the surface body because GLSL needs a function declared before its call,
  // and the other bodies do not call it. The choices must mirror those in VertexSource, or the
  // stages would not fit together.
  return Preamble(features) + (features & Sky         ? SkyFragment
                               : features & Interface ? InterfaceFragment
                               : features & Smoothing ? SmoothingFragment
                                                      : Veil + std::string(SurfaceFragment));
}

}  // namespace engine::gl
