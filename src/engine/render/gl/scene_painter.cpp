#include "engine/render/gl/scene_painter.h"

#include "engine/math/random.h"
#include "engine/scene/background.h"
#include "engine/scene/clock.h"
#include "engine/scene/system.h"

namespace engine::gl {
namespace {

using Item = DrawQueue::Item;

struct Vec4 {
  Vec4() = default;
  Vec4(const Vec3& v, float w = 0) : x(v.x), y(v.y), z(v.z), w(w) {}
  Vec4(const Color& c, float w = 0) : x(c.r), y(c.g), z(c.b), w(w) {}
  float x = 0, y = 0, z = 0, w = 0;
};

constexpr int NoiseSize = 256;

/// Smooth noise that tiles, with `period` features to a side.
float TilingNoise(int x, int y, int period) {
  const int cell = NoiseSize / period;
  const auto corner = [&](int dx, int dy) {
    Dice dice(((x / cell + dx) % period * 977 + (y / cell + dy) % period) * 1009 + period);
    return dice.Value();
  };
  const float u = Ease(static_cast<float>(x % cell) / cell), v = Ease(static_cast<float>(y % cell) / cell);
  return Lerp(Lerp(corner(0, 0), corner(1, 0), u), Lerp(corner(0, 1), corner(1, 1), u), v);
}

/// Red is cloud, green is fine grain, blue and alpha are the slopes of waves.
Texture MakeNoise() {
  Texture texture(NoiseSize, NoiseSize);
  texture.Repeat = texture.Mipmaps = true;
  std::vector<float> waves;
  for (int y = 0; y < NoiseSize; ++y) {
    for (int x = 0; x < NoiseSize; ++x) {
      float octaves[6];
      for (int i = 0; i < 6; ++i) octaves[i] = TilingNoise((x + i * 37) % NoiseSize, (y + i * 91) % NoiseSize, 4 << i);
      texture.At(x, y).r = Rgba::Byte(octaves[0] * 0.3f + octaves[1] * 0.33f + octaves[2] * 0.2f + octaves[3] * 0.1f +
                                      octaves[4] * 0.05f + octaves[5] * 0.02f);
      texture.At(x, y).g = Rgba::Byte(octaves[3] * 0.25f + octaves[4] * 0.3f + octaves[5] * 0.45f);
      waves.push_back(octaves[1] * 1.5f + octaves[2] + octaves[3] * 0.5f);
    }
  }
  for (int y = 0; y < NoiseSize; ++y) {
    for (int x = 0; x < NoiseSize; ++x) {
      const float here = waves[y * NoiseSize + x];
      texture.At(x, y).b = Rgba::Byte(0.5f + (waves[y * NoiseSize + (x + 1) % NoiseSize] - here) * 4);
      texture.At(x, y).a = Rgba::Byte(0.5f + (waves[(y + 1) % NoiseSize * NoiseSize + x] - here) * 4);
    }
  }
  return texture;
}

/// The box about what `local` becomes when placed.
Bounds Placed(const DrawQueue::Placement& p, const Bounds& local) {
  const Vec3 centre = local.Centre(), half = local.Size() / 2;
  Bounds placed;
  for (int axis = 0; axis < 3; ++axis) {
    const float* row = &p[axis * 4];
    const float middle = row[0] * centre.x + row[1] * centre.y + row[2] * centre.z + row[3];
    const float reach = std::abs(row[0]) * half.x + std::abs(row[1]) * half.y + std::abs(row[2]) * half.z;
    placed.Low[axis] = middle - reach;
    placed.High[axis] = middle + reach;
  }
  return placed;
}

bool IsMirrored(const DrawQueue::Placement& p) {
  return Dot(Cross({p[0], p[1], p[2]}, {p[4], p[5], p[6]}), Vec3{p[8], p[9], p[10]}) < 0;
}

/// Items with equal keys can be instances of one call.
auto KeyOf(const Item& item) {
  return std::tuple(item.Shape, item.Look, item.First, item.Count, IsMirrored(item.Where));
}

/// Wide flat things are mostly covered, so they come late: first what stands on the ground, then ground, then water.
int TurnOf(const Material& look) { return look.Shade == Shading::Water ? 2 : look.Shade == Shading::Ground ? 1 : 0; }

/// Whether the item is paint in stripes, kept whole by the pass's features.
bool KeepsStripes(const Material& look, unsigned ofPass) { return look.Stripes && (ofPass & Striped); }

unsigned FeaturesOf(const Material& look, unsigned ofMesh, unsigned ofPass) {
  // Stripes drawn fainter are smooth already, and leave the tags of what they lie on.
  const bool seenThrough = look.Blend >= Blending::Alpha, stripes = KeepsStripes(look, ofPass);
  unsigned features = (look.MainTexture ? Textured : 0u) | (look.Blend == Blending::Cutout ? Cutout : 0u) |
                      (seenThrough || stripes ? 0u : ofPass & Tagged) | (stripes ? Striped : 0u);
  switch (look.Shade) {
    case Shading::Unlit: return features | Unlit;
    case Shading::Water: return features | Water | (look.Gloss > 0 ? Shiny | (ofPass & Shadowed) : 0u);
    case Shading::Ground: return features | Ground | (ofPass & Shadowed);
    case Shading::Lit: break;
  }
  if (look.Gloss > 0 || (ofMesh & Shiny)) features |= Shiny;
  if (look.Patterns && (ofMesh & Patterned)) features |= Patterned | (ofPass & Night);
  return seenThrough ? features : features | (ofPass & Shadowed);
}

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

constexpr unsigned ShadowWork = Shadowed | DepthOnly;

/// Degrees beyond the view on each side from which kept shadows are cast, and by which the view may turn before they
/// are drawn again.
constexpr float StillShadowMargin = 5;

/// The features of programs that the current level never draws with.
unsigned Lacking() { return RenderQuality::Current().ShadowResolution > 0 ? 0u : ShadowWork; }

/// The part of the screen, from corner to corner, where rays rise: below the horizon the sky is its colour alone, which
/// a clear gives for far less. `rise` is a ray's height at the middle of the screen and its growth to the right and up.
std::vector<Vec2> WhereTheSkyRises(const Vec3& rise) {
  const auto height = [&](const Vec2& at) { return rise.x + rise.y * at.x + rise.z * at.y; };
  const Vec2 screen[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  std::vector<Vec2> polygon;
  for (size_t i = 0; i < std::size(screen); ++i) {
    const Vec2 &from = screen[i], &to = screen[(i + 1) % std::size(screen)];
    const float a = height(from), b = height(to);
    if (a >= 0) polygon.push_back(from);
    if ((a >= 0) != (b >= 0)) polygon.push_back(Lerp(from, to, a / (a - b)));
  }
  return polygon;
}

}  // namespace

/// The shaders' block `Frame`.
struct ScenePainter::FrameValues {
  Mat4 ViewProjection, ToShadow;
  Vec4 Eye, ToSun, SunColor, SkyLight, GroundLight, Zenith, Horizon, CloudColor, Fog, RayRight, RayUp, RayForward;
  std::array<Vec4, 4> LampPosition, LampDirection, LampColor;
  Vec4 Pixels;

  explicit FrameValues(const Shot& shot) {
    constexpr float ShortestFadingClip = 500;  // a nearer far clip is a room's, which must not look misty
    constexpr double TimeWrap = 10000;
    const Atmosphere& air = shot.Air;
    const Sight& from = shot.From;
    Eye = {from.Eye.Position, static_cast<float>(std::fmod(Clock::PreciseTime(), TimeWrap))};
    ToSun = air.ToSun.Normalized();
    SunColor = {air.SunColor, air.Night};
    SkyLight = {air.SkyLight, air.Snow};
    GroundLight = {air.GroundLight, air.CloudCover};
    Zenith = air.Zenith, Horizon = air.Horizon, CloudColor = air.CloudColor;
    constexpr float MistHeight = 150;  // metres up in which the mist thins by e
    if (air.Fog && !from.Orthographic)
      Fog = {Vec3{air.FogDensity, air.Mist, from.Far > ShortestFadingClip ? 1 / from.Far : 0},
             std::exp(-Max(from.Eye.Position.y, 0) / MistHeight)};
    RayRight = from.Right * from.Half.x, RayUp = from.Up * from.Half.y, RayForward = from.Forward;
  }
};

ScenePainter::ScenePainter(Device& device, RenderStatistics& statistics)
    : device(device), statistics(statistics), noise(MakeNoise()) {
  for (GLuint* buffer : {&frameBuffer, &instanceBuffer, &cornerBuffer, &skyBuffer}) glGenBuffers(1, buffer);
  glGenVertexArrays(1, &cornerArray);
  glBindVertexArray(cornerArray);
  glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer);
  Device::DescribeVertices();
  glGenVertexArrays(1, &skyArray);
  glBindVertexArray(skyArray);
  glBindBuffer(GL_ARRAY_BUFFER, skyBuffer);
  glEnableVertexAttribArray(PositionIn);
  glVertexAttribPointer(PositionIn, 2, GL_FLOAT, false, sizeof(Vec2), nullptr);
}

void ScenePainter::PrepareAProgram(bool levelApplied, bool smoothed) {
  static const std::vector<unsigned> needed = [] {
    std::vector<unsigned> programs = {Sky,
                                      Sky | Night,
                                      Unlit,
                                      Unlit | Textured,
                                      Textured,
                                      Textured | Water,
                                      DepthOnly,
                                      DepthOnly | Skinned,
                                      Textured | Water | Shiny | Shadowed};
    for (const unsigned light : {0u, Shadowed, Lamplit, Shadowed | Lamplit}) {
      for (const unsigned surface : {0u, Shiny, Skinned, Shiny | Skinned, Patterned, Patterned | Shiny,
                                     Patterned | Night, Patterned | Shiny | Night, Textured | Ground}) {
        programs.push_back(surface | light);
      }
    }
    return programs;
  }();
  // Until the level is known, only what every level draws with.
  unsigned lacking = (levelApplied ? Lacking() : ShadowWork) | Lamplit;
  if (Atmosphere::Current().Night <= 0) lacking |= Night;
  // Where the edges are smoothed afterwards, what is solid tags its faces (the sky, unlit things and plain images are
  // mostly what is seen through, which does not), and paint in stripes has programs of its own.
  static const std::vector<unsigned> stripes = {Striped | Patterned | Shadowed, Striped | Shadowed,
                                                Striped | Patterned | Shadowed | Night};
  const auto wanted = [&](unsigned features) {
    const bool tags = smoothed && !(features & (Sky | Unlit | DepthOnly | Striped)) && features != Textured;
    return tags ? features | Tagged : features;
  };
  const auto missing = [&](unsigned features) { return !(features & lacking) && !device.HasProgram(wanted(features)); };
  if (const auto next = std::ranges::find_if(needed, missing); next != needed.end()) {
    device.Use(wanted(*next));
  } else if (const auto stripe = std::ranges::find_if(stripes, missing); smoothed && stripe != stripes.end()) {
    device.Use(*stripe);
  }
}

void ScenePainter::ReleaseSceneWork() { device.DropPrograms(Lamplit | Night); }

bool ScenePainter::ReleaseWhatTheLevelLacks() {
  const bool changed = levelDrawn && *levelDrawn != RenderQuality::Current();
  levelDrawn = RenderQuality::Current();
  if (changed) {
    // Programs keep what the driver made for the targets and states of the level left, and the maps are of its size:
    // the new level starts as a launch at it would.
    device.DropAllPrograms();
    shadowMap.Release();
    stillShadows.Release();
    kept.reset();
    moversDrawn.reset();
    device.ForgetEarlierFrames();
    Background::ReturnFreedMemory();
    return true;
  }
  const bool lacksShadows = Lacking() != 0;
  if (lacksShadows) {
    device.DropPrograms(ShadowWork);
    shadowMap.Release();
  }
  if (!lacksShadows && RenderQuality::Current().KeepsStillShadows) return false;
  stillShadows.Release();
  kept.reset();
  moversDrawn.reset();
  return false;
}

ScenePainter::~ScenePainter() {
  for (GLuint* buffer : {&frameBuffer, &instanceBuffer, &cornerBuffer, &skyBuffer}) glDeleteBuffers(1, buffer);
  for (GLuint* array : {&cornerArray, &skyArray}) glDeleteVertexArrays(1, array);
  shadowMap.Release();
  stillShadows.Release();
  if (handedOver) glDeleteSync(handedOver);
}

void ScenePainter::Paint(const Shot& shot, const Surface& target, const Rect& area) {
  FrameValues values(shot);
  viewFeatures = 0;
  unsigned features = shot.Air.Night > 0 ? Night : 0u;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_BLEND);
  glDepthMask(true);
  if (shot.ShadowRadius > 0) {
    PaintShadows(shot, values, area.height);
    features |= Shadowed;
  }
  if (shot.Smoothed) features |= Tagged | Striped;
  viewFeatures = features;

  queue.Begin(shot.From, shot.From, area.height);
  shot.Gather(queue);
  ChooseLamps(values);
  values.ViewProjection = shot.From.ViewProjection();
  values.Pixels = Vec3{area.width / 2, area.height / 2, 0};
  Send(values);
  DrawBlockers(shot.From);
  hidingOn = !hiding.IsEmpty();
  MakeBatches();

  glBindFramebuffer(GL_FRAMEBUFFER, target.Id);
  const int x = RoundToInt(area.x), y = RoundToInt(area.y), width = RoundToInt(area.width),
            height = RoundToInt(area.height);
  glViewport(x, y, width, height);
  glScissor(x, y, width, height);
  Switch(GL_SCISSOR_TEST, width < target.Width || height < target.Height);
  // Whatever no solid covers gets the sky, which is the horizon's colour wherever rays do not rise.
  const std::optional<Color> fill = shot.WithSky ? shot.Air.Horizon.WithAlpha(1) : shot.Fill;
  if (fill) glClearColor(fill->r * fill->a, fill->g * fill->a, fill->b * fill->a, fill->a);
  glClear(GL_DEPTH_BUFFER_BIT | (fill ? GL_COLOR_BUFFER_BIT : 0));
  const auto givesWay = [](const Batch& batch) { return batch.Item->Look->GivesWayToInterface; };
  labelsGiveWay = (std::ranges::any_of(solid, givesWay) || std::ranges::any_of(seenThrough, givesWay)) &&
                  MarkCovered(shot.Covered, {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                                             static_cast<float>(height)});
  glDisable(GL_SCISSOR_TEST);
  device.Bind(NoiseUnit, noise);

  DrawSolid(features);
  glDepthMask(false);
  // The sky and what is seen through leave the tags of what is solid behind them.
  glColorMask(true, true, true, !shot.Smoothed);
  if (shot.WithSky) PaintSky(values, features & Night);
  glEnable(GL_BLEND);
  // Stripes drawn fainter, over what they lie on: the filtered edges of one must not hide another that they overlap.
  for (const Batch& batch : solid) {
    if (KeepsStripes(*batch.Item->Look, features)) Draw(batch, features);
  }
  for (const Batch& batch : seenThrough) Draw(batch, features);
  glDepthMask(true);
  glColorMask(true, true, true, true);
  glDisable(GL_STENCIL_TEST);
  labelsGiveWay = false;
  viewFeatures = 0;
  hidingOn = false;
}

void ScenePainter::DrawBlockers(const Sight& from) {
  hiding.Begin(toClip, from.Eye.Position);
  if (from.Orthographic) return;
  // Each hides only where it is drawn: whole and opaque, with depth.
  const auto serves = [](const Material& look) {
    return look.Blend == Blending::Opaque && !look.OnTop && look.DepthBias == 0 && !look.GivesWayToInterface;
  };
  blockers.clear();
  for (const Item& item : queue.Items) {
    if (!item.Shape || item.Shape->Blockers.empty() || item.BoneCount > 0 || item.First != 0 ||
        item.Count != item.Shape->IndexCount() || !serves(*item.Look) || device.Upload(*item.Shape).Hollow)
      continue;
    const DrawQueue::Placement& p = item.Where;
    const auto point = [&](const Vec3& v) {
      return Vec3{p[0] * v.x + p[1] * v.y + p[2] * v.z + p[3], p[4] * v.x + p[5] * v.y + p[6] * v.z + p[7],
                  p[8] * v.x + p[9] * v.y + p[10] * v.z + p[11]};
    };
    const auto place = [&](const TurnedBox& box) {
      const Vec3 centre = point(box.Centre);
      return TurnedBox{centre,
                       {point(box.Centre + box.Half[0]) - centre, point(box.Centre + box.Half[1]) - centre,
                        point(box.Centre + box.Half[2]) - centre}};
    };
    for (const Blocker& local : item.Shape->Blockers) {
      const Blocker placed{place(local.Core), place(local.Hull)};
      if (!hiding.Serves(placed)) continue;
      const TurnedBox& core = placed.Core;
      // The nearest hide the most.
      const float reach = core.Half[0].Length() + core.Half[1].Length() + core.Half[2].Length();
      blockers.emplace_back(Distance(core.Centre, from.Eye.Position) - reach, placed);
    }
  }
  constexpr size_t MostBlockers = 48;
  const auto drawn = blockers.begin() + static_cast<std::ptrdiff_t>(std::min(blockers.size(), MostBlockers));
  std::partial_sort(blockers.begin(), drawn, blockers.end(),
                    [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto it = blockers.begin(); it != drawn; ++it) hiding.Draw(it->second);
}

bool ScenePainter::IsHidden(const Item& item) const {
  if (!hidingOn || !item.Shape || item.BoneCount > 0 || item.Look->OnTop || item.Look->DepthBias != 0 ||
      item.Shape->Box.IsEmpty())
    return false;
  return hiding.Hides(toClip, Placed(item.Where, item.Shape->Box));
}

bool ScenePainter::MarkCovered(const std::vector<Rect>& covered, const Rect& area) {
  if (covered.empty()) return false;
  glStencilMask(0xFF);
  glClearStencil(0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.width), RoundToInt(area.height));
  glClear(GL_STENCIL_BUFFER_BIT);
  glClearStencil(1);
  const auto inside = [](const Rect& small, const Rect& large) {
    return small.x >= large.x && small.y >= large.y && small.High().x <= large.High().x &&
           small.High().y <= large.High().y;
  };
  std::vector<Rect> marked;
  for (const Rect& rect : covered) {
    // Most of what shows lies on a panel that is marked already.
    if (std::ranges::any_of(marked, [&](const Rect& large) { return inside(rect, large); })) continue;
    marked.push_back(rect);
    const int left = FloorToInt(rect.x), bottom = FloorToInt(rect.y);
    glScissor(left, bottom, CeilToInt(rect.x + rect.width) - left, CeilToInt(rect.y + rect.height) - bottom);
    glClear(GL_STENCIL_BUFFER_BIT);
  }
  glStencilMask(0);
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  return true;
}

void ScenePainter::ShadowMap::Prepare(int resolution) {
  if (!Texture) {
    glGenTextures(1, &Texture);
    glGenFramebuffers(1, &Target);
  }
  glActiveTexture(GL_TEXTURE0 + ShadowUnit);
  glBindTexture(GL_TEXTURE_2D, Texture);
  glBindFramebuffer(GL_FRAMEBUFFER, Target);
  glViewport(0, 0, resolution, resolution);
  if (std::exchange(Resolution, resolution) == resolution) return;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, resolution, resolution, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Texture, 0);
}

void ScenePainter::ShadowMap::Release() {
  if (!Texture) return;
  glDeleteFramebuffers(1, &Target);
  glDeleteTextures(1, &Texture);
  Texture = Target = 0;
  Resolution = 0;
}

Sight ScenePainter::ShadowWindow::Sun() const {
  const float reach = Radius * 4;  // how far towards the sun, and away from it, things cast and take shadows
  return {{Turn * Center, Turn}, 0, Radius, 1, 0, reach * 2};
}

bool ScenePainter::KeptShadowsServe(const ShadowWindow& wanted) const {
  constexpr float LargestShift = 0.1f;  // of the radius: the far edge of the shadows steps by no more
  constexpr float LongestWait = 5;      // seconds for which what stands still may cast from the other map
  if (!kept || kept->Resolution != wanted.Resolution || kept->Radius != wanted.Radius || kept->ToSun != wanted.ToSun)
    return false;
  const RenderScene& scene = World<RenderScene>();
  if (scene.KeptShadowsStale || (scene.StillShadowsLeftOut && Clock::RealTime() - kept->DrawnAt > LongestWait))
    return false;
  return Distance(kept->Center, wanted.Center) <= wanted.Radius * LargestShift &&
         Dot(kept->Forward, wanted.Forward) >= std::cos(StillShadowMargin * DegToRad);
}

void ScenePainter::PaintStillShadows(const Shot& shot, const ShadowWindow& window, FrameValues& values,
                                     float pixelHeight) {
  RenderScene& scene = World<RenderScene>();
  ++scene.KeptShadowMap;
  scene.KeptShadowsStale = scene.StillShadowsLeftOut = false;
  kept = window;
  kept->DrawnAt = Clock::RealTime();
  // The viewer may turn a little before they are drawn again, and would see shadows of things just out of sight.
  const Sight sun = window.Sun(), wider = shot.From.Widened(StillShadowMargin);
  queue.Begin(sun, wider, pixelHeight * wider.Half.y / shot.From.Half.y, DrawQueue::Casters::Still);
  shot.Gather(queue);
  Send(values);
  MakeBatches();
  stillShadows.Prepare(window.Resolution);
  PaintCasters(DepthOnly);
}

void ScenePainter::PaintCasters(unsigned features) {
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1, 3);
  for (const Batch& batch : solid) Draw(batch, features);
}

void ScenePainter::PaintShadows(const Shot& shot, FrameValues& values, float pixelHeight) {
  ShadowWindow window{.Turn = Quat::Look(-shot.Air.ToSun, Vec3::Forward),
                      .Radius = shot.ShadowRadius,
                      .Resolution = RenderQuality::Current().ShadowResolution,
                      .Forward = shot.From.Forward,
                      .ToSun = shot.Air.ToSun};
  const float texel = 2 * window.Radius / static_cast<float>(window.Resolution);
  // The map moves by whole texels, or its edges would crawl.
  const Vec3 center = window.Turn.Inverse() * (shot.From.Eye.Position + shot.From.Forward * (window.Radius * 0.75f));
  window.Center = {Round(center.x / texel) * texel, Round(center.y / texel) * texel, center.z - window.Radius * 4};
  values.ToSun.w = texel;

  const bool keeps = shot.KeepsShadows, drewStill = keeps && !KeptShadowsServe(window);
  if (drewStill) {
    values.ViewProjection = values.ToShadow = window.Sun().ViewProjection();
    PaintStillShadows(shot, window, values, pixelHeight);
  }
  // What moves is drawn over a copy of what stands still, in the same window.
  if (keeps) window = *kept;
  const Sight sun = window.Sun();
  queue.Begin(sun, shot.From, pixelHeight, keeps ? DrawQueue::Casters::Moving : DrawQueue::Casters::All);
  shot.Gather(queue);
  values.ViewProjection = values.ToShadow = sun.ViewProjection();
  Send(values);
  MakeBatches();
  shadowMap.Prepare(window.Resolution);
  if (!keeps) {
    moversDrawn.reset();
    return PaintCasters(DepthOnly);
  }
  // Only where what moves was drawn last is the copy put back, unless the kept shadows are new.
  const int size = window.Resolution;
  std::vector<TexelBox> movers;
  for (const BoundingSphere& sphere : queue.Moving) {
    constexpr int Margin = 2;  // texels, for filtering
    const Vec3 at = (values.ToShadow.Point(sphere.Center) * 0.5f + Vec3{0.5f, 0.5f, 0}) * static_cast<float>(size);
    const float reach = sphere.Radius / window.Radius * static_cast<float>(size) / 2 + Margin;
    movers.push_back({ClampInt(FloorToInt(at.x - reach), 0, size), ClampInt(FloorToInt(at.y - reach), 0, size),
                      ClampInt(CeilToInt(at.x + reach), 0, size), ClampInt(CeilToInt(at.y + reach), 0, size)});
  }
  const std::vector<TexelBox> whole{{0, 0, size, size}};
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, stillShadows.Target);
  for (const TexelBox& box : drewStill || !moversDrawn ? whole : *moversDrawn) {
    if (box.X1 > box.X0 && box.Y1 > box.Y0)
      glBlitFramebuffer(box.X0, box.Y0, box.X1, box.Y1, box.X0, box.Y0, box.X1, box.Y1, GL_DEPTH_BUFFER_BIT,
                        GL_NEAREST);
  }
  moversDrawn = std::move(movers);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1, 3);
  for (const Batch& batch : solid) Draw(batch, DepthOnly);
}

void ScenePainter::ChooseLamps(FrameValues& values) {
  std::ranges::stable_sort(queue.Lamps, std::greater{}, &DrawQueue::Lamp::Weight);
  const size_t count =
      std::min({queue.Lamps.size(), values.LampColor.size(), size_t(RenderQuality::Current().MaxLights)});
  for (size_t i = 0; i < count; ++i) {
    const DrawQueue::Lamp& lamp = queue.Lamps[i];
    values.LampPosition[i] = {lamp.Position - queue.Viewer().Eye.Position, 1 / lamp.Range};
    values.LampDirection[i] = {lamp.Direction, lamp.ConeCosine};
    // By day a lamp adds little.
    values.LampColor[i] = lamp.Tint.Shaded(Lerp(0.3f, 1, values.SunColor.w));
  }
  lampsInUse = static_cast<int>(count);
}

int ScenePainter::LampsReaching(const Batch& batch, const DeviceMesh* mesh) const {
  const Item& item = *batch.Item;
  if (item.Look->Blend >= Blending::Alpha) return 0;  // what is seen through takes no lamplight
  // Bent or loose corners may lie anywhere.
  if (!mesh || item.BoneCount > 0 || mesh->Box.IsEmpty()) return lampsInUse;
  Bounds box;
  for (int i = 0; i < batch.Instances; ++i) box.Include(Placed(instances[batch.FirstInstance + i], mesh->Box));
  int reaching = lampsInUse;
  const auto reaches = [&](const DrawQueue::Lamp& lamp) {
    return Distance(Max(box.Low, Min(box.High, lamp.Position)), lamp.Position) <= lamp.Range;
  };
  while (reaching > 0 && !reaches(queue.Lamps[reaching - 1])) --reaching;
  return reaching;
}

void ScenePainter::Send(const FrameValues& values) {
  toClip = values.ViewProjection;
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameBuffer);
  glBufferData(GL_UNIFORM_BUFFER, sizeof values, &values, GL_STREAM_DRAW);
}

void ScenePainter::MakeBatches() {
  std::vector<const Item*> items;
  for (const Item& item : queue.Items) {
    if (item.Count > 0 && !IsHidden(item)) items.push_back(&item);
  }
  const auto blended =
      std::ranges::stable_partition(items, [](const Item* item) { return !item->IsSeenThrough(); }).begin();
  std::sort(items.begin(), blended, [](const Item* a, const Item* b) {
    return std::pair(KeyOf(*a), a->Distance) < std::pair(KeyOf(*b), b->Distance);
  });
  // Light adds up in any order, so all of it that shares a material can be one call.
  std::stable_sort(blended, items.end(), [](const Item* a, const Item* b) {
    const auto order = [](const Item& item) {
      const bool adds = item.Look->Blend == Blending::Additive;
      return std::tuple(item.Look->OnTop, adds, adds ? item.Look : nullptr, adds ? item.Shape : nullptr,
                        -item.Distance);
    };
    return order(*a) < order(*b);
  });

  solid.clear();
  seenThrough.clear();
  corners.clear();
  instances.assign(1, DrawQueue::PlacementOf({}));  // loose corners are already in the world
  for (const Item* item : items) {
    std::vector<Batch>& batches = item->IsSeenThrough() ? seenThrough : solid;
    Batch* last = batches.empty() ? nullptr : &batches.back();
    if (!item->Shape) {
      if (!last || last->Item->Shape || last->Item->Look != item->Look) {
        last = &batches.emplace_back(Batch{item, static_cast<uint32_t>(corners.size()), 0, 0, 1});
      }
      last->Count += item->Count;
      corners.insert(corners.end(), queue.Corners.begin() + item->First,
                     queue.Corners.begin() + item->First + item->Count);
      continue;
    }
    if (!last || item->Alone || last->Item->Alone || KeyOf(*last->Item) != KeyOf(*item)) {
      last = &batches.emplace_back(Batch{item, item->First, item->Count, static_cast<int>(instances.size()), 0});
    }
    ++last->Instances;
    instances.push_back(item->Where);
  }
  // What is laid on something comes after what stands: a tower hides far more of the paving about it than the paving
  // hides of anything. Among what is laid, what wins is drawn before what it covers.
  // Stripes drawn fainter come last, over what they lie on.
  std::ranges::sort(solid, {}, [&](const Batch& b) {
    const int bias = b.Item->Look->DepthBias;
    return std::tuple(KeepsStripes(*b.Item->Look, viewFeatures), TurnOf(*b.Item->Look), bias > 0, -bias,
                      b.Item->Distance, b.Item);
  });

  glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer);
  glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(Vertex), corners.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  glBufferData(GL_ARRAY_BUFFER, instances.size() * sizeof(DrawQueue::Placement), instances.data(), GL_STREAM_DRAW);
}

void ScenePainter::ApplyMaterial(const Material& look, const Program& program, unsigned features, bool twoSided) {
  const Color tints[] = {look.Tint, look.Tint * look.MaskColors[0], look.Tint * look.MaskColors[1],
                         look.Tint * look.MaskColors[2], look.Tint * look.MaskColors[3]};
  glUniform4fv(program.Tints, 5, &tints[0].r);
  glUniform4f(program.UvTransform, look.TextureScale.x, look.TextureScale.y, look.TextureOffset.x,
              look.TextureOffset.y);
  glUniform4f(program.Emission, look.Emission.r, look.Emission.g, look.Emission.b, look.Blend != Blending::Additive);
  glUniform4f(program.Surface, look.Gloss, look.Shade == Shading::Ground ? 1 / look.GrainDistance : look.Ripples,
              look.Fogged, look.Blend >= Blending::Alpha);
  // Laid things differ from what they lie on by their bias, as tags go round by more than the lift between them.
  if (features & Tagged) glUniform1f(program.Layer, static_cast<float>(look.DepthBias) * 0.382f);
  if (features & Textured) device.Bind(ImageUnit, *look.MainTexture);
  if (features & Patterned) device.Bind(PatternUnit, *look.Patterns);
  Switch(GL_CULL_FACE, !twoSided);
  Switch(GL_DEPTH_TEST, !look.OnTop);
  Switch(GL_STENCIL_TEST, labelsGiveWay && look.GivesWayToInterface);
  Switch(GL_POLYGON_OFFSET_FILL, look.DepthBias != 0);
  // Only the ground gives way by whole pixels: what is laid on it must not rise over wheels and feet.
  const auto bias = static_cast<float>(look.DepthBias);
  glPolygonOffset(bias < 0 ? -bias : -bias * 0.1f, -bias * 2);
}

void ScenePainter::DrawSolid(unsigned passFeatures) {
  // Only the view's solid things gain by it: a shadow map is handed over whole as the view's target is bound, and is
  // shaded while the view is issued; what is seen through is a few hundred triangles.
  // A piece is handed over only once the one before it has been shaded: pieces that queue up behind each other gain
  // nothing, and the device keeps memory for each piece it has had waiting at once.
  int unsent = 0;
  for (const Batch& batch : solid) {
    if (KeepsStripes(*batch.Item->Look, passFeatures)) return;  // they come last, over the sky too
    unsent += Draw(batch, passFeatures);
    if (device.HandoverTriangles == 0 || unsent < device.HandoverTriangles) continue;
    if (handedOver) {
      GLint status = GL_UNSIGNALED;
      glGetSynciv(handedOver, GL_SYNC_STATUS, 1, nullptr, &status);
      if (status != GL_SIGNALED) continue;
      glDeleteSync(handedOver);
    }
    // The fence follows what is issued, and the flush hands both over: making a fence need not.
    handedOver = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    ++statistics.Handovers;
    unsent = 0;
  }
}

int ScenePainter::Draw(const Batch& batch, unsigned passFeatures) {
  const Item& item = *batch.Item;
  const DeviceMesh* mesh = item.Shape ? &device.Upload(*item.Shape) : nullptr;
  if (mesh && mesh->Hollow) return 0;
  // The driver shades every corner that a call names, in sight or not.
  const bool inRuns = mesh && batch.Instances == 1 && !mesh->Pieces.empty();
  if (inRuns && RunsInSight(batch, *mesh).empty()) return 0;
  const bool depthOnly = passFeatures & DepthOnly;
  unsigned features = depthOnly ? passFeatures : FeaturesOf(*item.Look, mesh ? mesh->Features : 0, passFeatures);
  if (item.BoneCount > 0) features |= Skinned;
  const int lamps = depthOnly || (features & (Unlit | Water)) ? 0 : LampsReaching(batch, mesh);
  if (lamps > 0) features |= Lamplit;
  const Program& program = device.Use(features);
  if (item.BoneCount > 0) glUniform4fv(program.Bones, item.BoneCount * 3, queue.Bones[item.FirstBone].data());
  if (depthOnly) {
    Switch(GL_CULL_FACE, !item.Look->TwoSided);
  } else {
    ApplyMaterial(*item.Look, program, features, item.Look->TwoSided || !mesh);
    if (lamps > 0) glUniform1i(program.Lamps, lamps);
  }
  glFrontFace(IsMirrored(item.Where) ? GL_CCW : GL_CW);

  glBindVertexArray(mesh ? mesh->Array : cornerArray);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  for (size_t row = 0; row < 3; ++row) {
    const size_t offset = batch.FirstInstance * sizeof(DrawQueue::Placement) + row * 4 * sizeof(float);
    glVertexAttribPointer(PlacementIn + row, 4, GL_FLOAT, false, sizeof(DrawQueue::Placement),
                          reinterpret_cast<void*>(offset));
  }
  int sent = 0;
  const auto draw = [&](uint32_t first, uint32_t count) {
    if (mesh) {
      glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), mesh->IndexType,
                              reinterpret_cast<void*>(static_cast<uintptr_t>(first) * mesh->IndexSize),
                              batch.Instances);
    } else {
      glDrawArraysInstanced(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count), 1);
    }
    ++statistics.DrawCalls;
    sent += static_cast<int>(count / 3) * batch.Instances;
  };
  if (inRuns) {
    for (const auto& [first, count] : runs) draw(first, count);
  } else {
    draw(batch.First, batch.Count);
  }
  statistics.Triangles += sent;
  return sent;
}

const std::vector<std::pair<uint32_t, uint32_t>>& ScenePainter::RunsInSight(const Batch& batch,
                                                                            const DeviceMesh& mesh) {
  const DrawQueue::Placement& place = instances[batch.FirstInstance];
  Mat4 world;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) world.m[column * 4 + row] = place[row * 4 + column];
  }
  const Mat4 clip = toClip * world;
  // A box is out of sight when it lies wholly beyond one of the six planes of the clip volume.
  const auto rowOf = [&](int row) {
    return std::array{clip.m[row], clip.m[4 + row], clip.m[8 + row], clip.m[12 + row]};
  };
  const std::array<float, 4> w = rowOf(3);
  std::array<std::array<float, 4>, 6> planes;
  for (int axis = 0; axis < 3; ++axis) {
    const std::array<float, 4> along = rowOf(axis);
    for (int i = 0; i < 4; ++i) {
      planes[axis * 2][i] = w[i] + along[i];
      planes[axis * 2 + 1][i] = w[i] - along[i];
    }
  }
  const auto inSight = [&](const Bounds& box) {
    const Vec3 centre = box.Centre(), half = box.Size() / 2;
    return std::ranges::none_of(planes, [&](const std::array<float, 4>& p) {
      return p[0] * centre.x + p[1] * centre.y + p[2] * centre.z + p[3] + std::abs(p[0]) * half.x +
                 std::abs(p[1]) * half.y + std::abs(p[2]) * half.z <
             0;
    });
  };
  const Item& item = *batch.Item;
  const bool mayHide = hidingOn && item.BoneCount == 0 && !item.Look->OnTop && item.Look->DepthBias == 0;
  constexpr uint32_t PieceIndices = DeviceMesh::PieceTriangles * 3;
  const uint32_t end = batch.First + batch.Count;
  runs.clear();
  for (uint32_t piece = batch.First / PieceIndices; piece * PieceIndices < end; ++piece) {
    if (!inSight(mesh.Pieces[piece]) || (mayHide && hiding.Hides(clip, mesh.Pieces[piece]))) continue;
    const uint32_t from = std::max(piece * PieceIndices, batch.First), to = std::min((piece + 1) * PieceIndices, end);
    if (!runs.empty() && runs.back().first + runs.back().second == from) {
      runs.back().second += to - from;
    } else {
      runs.emplace_back(from, to - from);
    }
  }
  return runs;
}

void ScenePainter::PaintSky(const FrameValues& values, unsigned features) {
  const std::vector<Vec2> polygon = WhereTheSkyRises({values.RayForward.y, values.RayRight.y, values.RayUp.y});
  if (polygon.size() < 3) return;
  device.Use(Sky | features);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindVertexArray(skyArray);
  glBindBuffer(GL_ARRAY_BUFFER, skyBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(polygon.size() * sizeof(Vec2)), polygon.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLE_FAN, 0, static_cast<GLsizei>(polygon.size()));
  ++statistics.DrawCalls;
  statistics.Triangles += static_cast<int>(polygon.size()) - 2;
}

}  // namespace engine::gl
