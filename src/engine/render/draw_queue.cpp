/*
 * Gathers what one pass draws and decides what is in view. Begin sets the pass's two sights and
 * empties the lists; views are then tested with MayShow and add meshes, ranges or quads, which
 * become Items pointing to their mesh and material or to a run of Corners. Sight does the
 * geometry, testing spheres against the sides of the view and, when made from a camera, against
 * its layer limits. The queue keeps plain pointers, so sights, meshes and materials must outlive
 * its use. The stock materials at the end live until the program exits.
 */
#include "engine/render/draw_queue.h"

#include "engine/render/camera.h"

namespace engine {

void RenderScene::Add(View& view) {
  view.slot = static_cast<int>(Views.size());
  Views.push_back(&view);
}

// Takes constant time by moving the last view into the gap: of four views, removing slot 1 puts
// the view from slot 3 there. The slot is set to -1 last, which also holds when the view is itself
// the last, and makes a second removal do nothing.
void RenderScene::Remove(View& view) {
  if (view.slot < 0) return;
  Views.back()->slot = view.slot;
  Views[view.slot] = Views.back();
  Views.pop_back();
  view.slot = -1;
}

Sight::Sight(const Pose& pose, float fieldOfView, float orthographicSize, float aspect, float nearClip, float farClip)
    : Eye(pose),
      Right(pose.Rotation * Vec3::Right),
      Up(pose.Rotation * Vec3::Up),
      Forward(pose.Forward()),
      Near(nearClip),
      Far(farClip),
      Orthographic(orthographicSize > 0),
      fieldOfView(fieldOfView) {
  const float half = Orthographic ? orthographicSize : std::tan(fieldOfView * DegToRad / 2);
  Half = {half * aspect, half};
  // One over the cosine of each half angle: how far along an axis a sphere's radius reaches past a
  // slanted side. For 60 degrees, Half.y is 0.577 and this is 1.155.
  secant = {std::sqrt(1 + Square(Half.x)), std::sqrt(1 + Square(Half.y))};
}

Sight::Sight(const Camera& from, const Pose& pose, float aspect)
    : Sight(pose, from.FieldOfView, from.OrthographicSize, aspect, from.NearClip, from.FarClip) {
  // Kept as a pointer, so the camera must outlive this sight and its copies; Reaches reads its
  // mask and distances at the time of the call.
  camera = &from;
}

bool Sight::Holds(const BoundingSphere& sphere) const {
  const Vec3 offset = sphere.Center - Eye.Position;
  const float depth = Dot(offset, Forward);
  if (depth + sphere.Radius < Near || depth - sphere.Radius > Far) return false;
  // A sphere of radius 1 centred 10 m ahead may lie up to 5.77 + 1.155 = 6.93 m above the axis at
  // 60 degrees. Testing side by side can let through a sphere just outside a corner, but does not
  // drop one that overlaps the view.
  const Vec2 reach = Orthographic ? Half + Vec2{sphere.Radius, sphere.Radius} : Half * depth + secant * sphere.Radius;
  return Abs(Dot(offset, Right)) <= reach.x && Abs(Dot(offset, Up)) <= reach.y;
}

bool Sight::HoldsAlong(const BoundingSphere& sphere, const Vec3& path) const {
  const Vec3 from = sphere.Center - Eye.Position, to = from + path;
  // Each side of the view is a plane; the path lies wholly beyond one when both of its ends do.
  const auto beyond = [&](const Vec3& across, float half, float secantOfSide) {
    const auto reach = [&](const Vec3& offset) {
      return Dot(offset, across) - (Orthographic ? half : half * Dot(offset, Forward));
    };
    return Min(reach(from), reach(to)) > (Orthographic ? sphere.Radius : secantOfSide * sphere.Radius);
  };
  const float nearest = Min(Dot(from, Forward), Dot(to, Forward)), farthest = Max(Dot(from, Forward), Dot(to, Forward));
  if (farthest + sphere.Radius < Near || nearest - sphere.Radius > Far) return false;
  // Opposite sides share one half size, with the axis turned round.
  return !beyond(Right, Half.x, secant.x) && !beyond(-Right, Half.x, secant.x) && !beyond(Up, Half.y, secant.y) &&
         !beyond(-Up, Half.y, secant.y);
}

bool Sight::Reaches(const BoundingSphere& sphere, int layer) const {
  if (!camera) return true;
  if (!(camera->CullingMask >> layer & 1)) return false;
  const float limit = camera->LayerCullDistances[layer];
  const Vec3 offset = sphere.Center - Eye.Position;
  // Measured to the sphere's near side: with a limit of 200 and a radius of 10, one centred at 205
  // still counts. A limit of 0 leaves the far clip in Holds to decide.
  return limit <= 0 || (camera->LayerCullSpherical ? offset.Length() : Dot(offset, Forward)) - sphere.Radius <= limit;
}

Mat4 Sight::ViewProjection() const {
  const Mat4 projection = Orthographic ? Mat4::Orthographic(-Half.x, Half.x, -Half.y, Half.y, Near, Far)
                                       : Mat4::Perspective(fieldOfView, Half.x / Half.y, Near, Far);
  // The view matrix is the inverse of the eye's pose: the world's origin as the eye sees it, and
  // the opposite rotation.
  return projection * Mat4::Compose(Eye.ToLocal({}), Eye.Rotation.Inverse());
}

Sight Sight::Widened(float degrees) const {
  if (Orthographic) return *this;
  Sight wider = *this;
  // Added to the angle, not the size: 30 degrees widened by 5 turns 0.577 into tan 35 = 0.700. The
  // sum must stay below 90 degrees, where the tangent changes sign.
  const auto widen = [&](float half) { return std::tan(std::atan(half) + degrees * DegToRad); };
  wider.Half = {widen(Half.x), widen(Half.y)};
  wider.secant = {std::sqrt(1 + Square(wider.Half.x)), std::sqrt(1 + Square(wider.Half.y))};
  return wider;
}

bool DrawQueue::MayShow(const BoundingSphere& sphere) const {
  if (!sight->Holds(sphere)) return false;
  if (!IsShadowPass()) return true;
  // The shadow falls away from the sun, at most to the far end of the shadow map.
  const float left = sight->Far - Dot(sphere.Center - sight->Eye.Position, sight->Forward) + sphere.Radius;
  return viewer->HoldsAlong(sphere, sight->Forward * Max(left, 0));
}

void DrawQueue::Begin(const Sight& seen, const Sight& from, float height, Casters drawn) {
  // IsShadowPass compares these addresses, so an ordinary pass must hand in the same object twice;
  // an equal copy would count as a shadow pass.
  sight = &seen;
  viewer = &from;
  pixelHeight = height;
  casters = drawn;
  Items.clear();
  Corners.clear();
  Bones.clear();
  Lamps.clear();
  Moving.clear();
}

float DrawQueue::PixelsPerMetre(float distance) const {
  // The view is 2 * Half.y * distance high: 1080 pixels at 60 degrees and 10 m give about 94
  // pixels a metre. The floor of 1 cm avoids dividing by zero at the eye.
  return pixelHeight / (2 * viewer->Half.y * (viewer->Orthographic ? 1 : Max(distance, 0.01f)));
}

bool DrawQueue::Item::IsSeenThrough() const { return Look->Blend >= Blending::Alpha || Look->OnTop; }

bool DrawQueue::CastsFrom(size_t first) const {
  // A start beyond the end gives an empty range and so false. Items with no count are runs begun
  // by BeginQuads that received no quad.
  return std::any_of(Items.begin() + static_cast<std::ptrdiff_t>(std::min(first, Items.size())), Items.end(),
                     [](const Item& item) { return item.Count > 0 && !item.IsSeenThrough(); });
}

DrawQueue::Placement DrawQueue::PlacementOf(const Mat4& world) {
  const float* m = world.m;
  // The matrix is stored by columns, so each row takes every fourth element, with the translation
  // last.
  return {m[0], m[4], m[8], m[12], m[1], m[5], m[9], m[13], m[2], m[6], m[10], m[14]};
}

void DrawQueue::AddMesh(const Mesh& mesh, std::span<const MaterialPtr> materials, const Mat4& world,
                        std::span<const Mat4> bones) {
  const int firstBone = static_cast<int>(Bones.size());
  for (const Mat4& bone : bones) Bones.push_back(PlacementOf(bone));
  const Mesh::Section whole{0, static_cast<uint32_t>(mesh.IndexCount())};
  const std::span sections = mesh.Sections.empty() ? std::span(&whole, 1) : std::span(mesh.Sections);
  for (size_t i = 0; i < sections.size(); ++i) {
    // Sections beyond the last material reuse it: three sections with two materials take 0, 1 and
    // 1.
    const Material* look = materials.empty() ? nullptr : materials[std::min(i, materials.size() - 1)].get();
    if (!look) look = &stock::Plain();
    const bool castsNothing = look->Blend > Blending::Cutout || look->Shade != Shading::Lit;
    if (sections[i].Count == 0 || (IsShadowPass() && castsNothing)) continue;
    Item& item = AddRange(mesh, sections[i].First, sections[i].Count, *look, world);
    item.FirstBone = firstBone;
    item.BoneCount = static_cast<int>(bones.size());
    item.Alone = !bones.empty();
  }
}

// The reference holds only until the next item is added, as the list may then move.
DrawQueue::Item& DrawQueue::AddRange(const Mesh& mesh, uint32_t first, uint32_t count, const Material& material,
                                     const Mat4& world) {
  const float distance = DistanceTo(world.Point(mesh.Box.Centre()));
  return Items.emplace_back(Item{&mesh, &material, first, count, distance, PlacementOf(world)});
}

void DrawQueue::BeginQuads(const Material& material, const Vec3& position) {
  // AddQuad extends the newest item, so no mesh or range may be added between this and the run's
  // last quad.
  Items.push_back({nullptr, &material, static_cast<uint32_t>(Corners.size()), 0, DistanceTo(position)});
}

void DrawQueue::AddQuad(const std::array<Corner, 4>& corners) {
  // Two triangles that share the diagonal from 0 to 2, so the corners must come in order around
  // the edge.
  for (const int i : {0, 1, 2, 0, 2, 3}) {
    Corners.push_back({corners[i].Position, Vec3::Up, corners[i].Uv, Rgba::From(corners[i].Tint)});
  }
  Items.back().Count += 6;
}

void DrawQueue::AddSprite(const Vec3& center, const Vec3& right, const Vec3& up, const Color& tint) {
  AddQuad({Corner{center - right - up, {0, 0}, tint}, Corner{center - right + up, {0, 1}, tint},
           Corner{center + right + up, {1, 1}, tint}, Corner{center + right - up, {1, 0}, tint}});
}

namespace stock {
namespace {

/// White, with an alpha that depends on the distance from the middle (1 at the edge).
TexturePtr Radial(float (*alpha)(float)) {
  constexpr int Size = 64;
  auto texture = std::make_shared<Texture>(Size, Size);
  for (int y = 0; y < Size; ++y) {
    for (int x = 0; x < Size; ++x) {
      const float radius = (Vec2(x + 0.5f, y + 0.5f) * (2.f / Size) - Vec2{1, 1}).Length();
      // The scale reaches 1 at a radius of 0.97, so the outermost pixels all take the alpha of the
      // edge.
      texture->At(x, y).a = Rgba::Byte(alpha(Min(radius * 1.03f, 1)));
      // White even where it is clear, so that smoothing between pixels brings in no dark rim.
      texture->At(x, y).r = texture->At(x, y).g = texture->At(x, y).b = 255;
    }
  }
  return texture;
}

}  // namespace

const Material& Plain() {
  static const Material material;
  return material;
}

const Material& Dot() {
  static const Material material{.MainTexture = Radial([](float r) { return Ease((1 - r) * 1.4f); }),
                                 .Shade = Shading::Unlit,
                                 .Blend = Blending::Alpha};
  return material;
}

const Material& Stain() {
  // Shares the image that Dot holds, so no second one is painted.
  static const Material material{.MainTexture = Dot().MainTexture, .Blend = Blending::Alpha, .DepthBias = 3};
  return material;
}

const Material& Glare() {
  static const Material material{
      .MainTexture = Radial([](float r) { return 0.55f * Square(1 - r) * (1 - r) + Ease(1 - r * 3.5f); }),
      .Shade = Shading::Unlit,
      .Blend = Blending::Additive};
  return material;
}

const Material& Ribbon() {
  static const Material material{.Shade = Shading::Unlit, .Blend = Blending::Alpha, .DepthBias = 2};
  return material;
}

}  // namespace stock
}  // namespace engine
