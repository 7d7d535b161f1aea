/*
 * Models meshes in code. Shapes come down to flat faces, which AddFace turns into vertices and
 * triangles under the current frame, brush, section and bone rule; these apply to what is added
 * after they are set. Round and extruded shapes are stacks of rings that Loft joins, finding out
 * by itself which way is outwards. Build and BuildPacked hand over the result and leave the
 * builder as new. CachedMesh keeps finished meshes by name for all threads to share, and Show puts
 * one on a node.
 */
#include "content/kit/mesh_builder.h"

#include <mutex>
#include <numeric>

#include "engine/scene/resources.h"

namespace content {
namespace {

/// Twice the area of a face, along its normal.
Vec3 AreaOf(std::span<const Vec3> corners) {
  // A fan from the first corner. Where a face is concave, the triangles that lie outside it count
  // negatively, so the sum still holds. Fewer than three corners give zero.
  Vec3 sum;
  for (size_t i = 2; i < corners.size(); ++i) sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  return sum;
}

/// Unlike Normalized, it keeps the direction of a very short vector: the faces of a trigger guard are tiny.
Vec3 Unit(const Vec3& v) { return v.LengthSquared() > 0 ? v / v.Length() : v; }

Vec3 MiddleOf(const Ring& ring) { return std::accumulate(ring.begin(), ring.end(), Vec3{}) / ring.size(); }

Ring Circle(const Vec3& center, const Quat& facing, float radius, int sides) {
  Ring ring;
  for (int i = 0; i < sides; ++i) {
    // The half step turns flat sides to the axes: with 4 sides the corners lie at 45, 135, 225 and
    // 315 degrees, so a four-sided cylinder stands square like a box.
    const float angle = 360.f * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
    ring.push_back(center + facing * Vec3{SinDeg(angle) * radius, CosDeg(angle) * radius, 0});
  }
  return ring;
}

// Look needs an up that is not parallel to the axis, so a nearly vertical axis takes Forward
// instead.
Quat Along(const Vec3& axis) { return Quat::Look(Unit(axis), Abs(Unit(axis).y) > 0.999f ? Vec3::Forward : Vec3::Up); }

/// Whether the faces (r[i][j], r[i][j + 1], r[i + 1][j + 1], r[i + 1][j]) look away from the rings' middles.
bool FacesOutwards(const std::vector<Ring>& rings) {
  // Adds up the signed volumes of the pyramids from a point inside to each face. The sum is
  // positive when the faces look outwards, even if some of them, as in a bent tube, look towards
  // that point.
  float sum = 0;
  const Vec3 origin = MiddleOf(rings[rings.size() / 2]);
  for (size_t i = 0; i + 1 < rings.size(); ++i) {
    const Ring &a = rings[i], &b = rings[i + 1];
    for (size_t j = 0, n = a.size(); j < n; ++j) {
      sum +=
          Dot(AreaOf(std::array{a[j], a[(j + 1) % n], b[(j + 1) % n], b[j]}), a[j] + b[(j + 1) % n] - origin * 2) / 2;
    }
  }
  // The end rings close the volume. Both are wound the same way, so the first looks into the shape
  // when the last looks out of it, and is subtracted.
  return sum - Dot(AreaOf(rings.front()), rings.front()[0] - origin) +
             Dot(AreaOf(rings.back()), rings.back()[0] - origin) >=
         0;
}

/// Metres to a tile, across and up.
Vec2 TileSize(Pattern pattern) {
  // Relies on the order of the enum: everything from Windows on is a facade.
  if (pattern >= Pattern::Windows) return {BayWidth, StoreyHeight};
  return pattern == Pattern::Grain ? Vec2{6, 6} : pattern == Pattern::Paving ? Vec2{4, 4} : Vec2{2, 2};
}

/// Lays a pattern on a face: upright on walls and roofs, by the compass on the level. A facade gets whole bays and
/// whole storeys.
void LayPattern(std::span<Vertex> face) {
  const auto pattern = static_cast<Pattern>(face[0].Surface.Pattern);
  const Vec3 normal = face[0].Normal;
  // Level means within about 14 degrees. Grain has no direction to keep, so it is laid from above
  // on slopes up to about 45 degrees and runs on unbroken from the flat ground.
  const bool level = Abs(normal.y) > 0.97f || (pattern == Pattern::Grain && Abs(normal.y) > 0.7f);
  // On a level face this cross product would shrink to nothing, which is why such faces take fixed
  // axes.
  const Vec3 across = level ? Vec3::Right : Unit(Cross(normal, Vec3::Up));
  const Vec3 up = level ? Vec3::Forward : Cross(across, normal);
  const Vec2 tile = TileSize(pattern);
  Bounds span;
  for (Vertex& vertex : face) {
    // Taken from the position in the mesh, not in the face, so a pattern runs on across
    // neighbouring faces that look the same way.
    vertex.Uv = {Dot(vertex.Position, across) / tile.x, Dot(vertex.Position, up) / tile.y};
    span.Include(Vec3{vertex.Uv.x, vertex.Uv.y, 0});
  }
  if (pattern < Pattern::Windows) return;
  for (Vertex& vertex : face) {
    // The flat roof of a building painted with a facade gets plain grain instead of windows.
    if (level) vertex.Surface.Pattern = static_cast<uint8_t>(Pattern::Grain);
    // Stretches the face to a whole number of tiles, at least one: a wall of 10 metres is 3.33
    // bays and gets 3, one of 1 metre gets 1. The start is rounded and wrapped at 64, which leaves
    // the pattern as it is and the coordinates small.
    const auto fit = [&](float v, int axis) {
      return Repeat(Round(span.Low[axis]), 64) +
             InverseLerp(span.Low[axis], span.High[axis], v) * Max(Round(span.Size()[axis]), 1);
    };
    vertex.Uv = {fit(vertex.Uv.x, 0), fit(vertex.Uv.y, 1)};
  }
}

/// Cuts a flat, maybe concave, face into triangles by clipping its ears.
std::vector<uint32_t> Triangulate(std::span<const Vec3> points, const Vec3& normal) {
  std::vector<uint32_t> left(points.size()), triangles;
  std::iota(left.begin(), left.end(), 0);
  // Positive where a, b, c turn the same way as the whole face, negative at a concave corner.
  const auto turn = [&](uint32_t a, uint32_t b, uint32_t c) {
    return Dot(Cross(points[b] - points[a], points[c] - points[a]), normal);
  };
  for (size_t i = 1, misses = 0; left.size() >= 3;) {
    const size_t n = left.size();
    const uint32_t a = left[(i + n - 1) % n], b = left[i % n], c = left[(i + 1) % n];
    // Strictly inside, so the ear's own corners, and points that coincide with them, do not block
    // it.
    const auto inside = [&](uint32_t p) { return turn(a, b, p) > 0 && turn(b, c, p) > 0 && turn(c, a, p) > 0; };
    // An ear is a corner that is not concave and has no other point inside it. After more than n
    // misses in a row, none is left, as in an outline that crosses itself; the corner is then cut
    // regardless, so that the loop ends.
    if (misses > n || (turn(a, b, c) >= 0 && std::ranges::none_of(left, inside))) {
      triangles.insert(triangles.end(), {a, b, c});
      // With b gone, i points at the next corner, so it need not move on.
      left.erase(left.begin() + static_cast<int>(i % n));
      misses = 0;
    } else {
      ++i, ++misses;
    }
  }
  return triangles;
}

std::vector<Ring> Prism(const Outline& outline, const std::function<Vec3(const Vec2&, float)>& place, float from,
                        float to) {
  std::vector<Ring> rings(2);
  for (const Vec2& point : outline) {
    rings[0].push_back(place(point, from));
    rings[1].push_back(place(point, to));
  }
  return rings;
}

}  // namespace

// The circle has a diameter of 1, so width and height are full extents, not radii.
Ring EllipseRing(const Vec3& center, float width, float height, int points) {
  Ring ring = Circle({}, {}, 0.5f, points);
  for (Vec3& point : ring) point = center + Scaled(point, {width, height, 0});
  return ring;
}

Ring BevelRing(const Vec3& center, float width, float height, float bevel, float topScale) {
  // The bevel stops at the shortest half side. Points may then coincide but not cross, and the
  // ring keeps its 8 points, as Loft needs.
  const float x = width / 2, y = height / 2, top = x * topScale, cut = Min(bevel, Min(Min(x, top), y));
  Ring ring = SymmetricRing(0, {{x - cut, -y}, {x, cut - y}, {top, y - cut}, {top - cut, y}});
  for (Vec3& point : ring) point += center;
  return ring;
}

// Goes along the right half in the order given and back along its mirror image. A point at x = 0
// comes out twice, which Loft and AddCap allow for.
Ring SymmetricRing(float z, const Outline& rightHalf) {
  Ring ring;
  for (const Vec2& point : rightHalf) ring.push_back({point.x, point.y, z});
  for (size_t i = rightHalf.size(); i-- > 0;) ring.push_back({-rightHalf[i].x, rightHalf[i].y, z});
  return ring;
}

// The chord runs from the leading edge towards -Z. The upper side rises to 0.6 and the lower drops
// to 0.4 of the thickness, which together make the whole.
Ring AirfoilRing(const Vec3& leadingEdge, float chord, float thickness) {
  Ring ring;
  for (const Vec2 p : {Vec2{0, 0}, {0.12f, 0.5f}, {0.42f, 0.6f}, {1, 0}, {0.45f, -0.4f}, {0.12f, -0.35f}}) {
    ring.push_back(leadingEdge + Vec3{0, p.y * thickness, -p.x * chord});
  }
  return ring;
}

MeshBuilder::MeshBuilder() : sections(1) {}

MeshBuilder& MeshBuilder::Paint(const Color& color, Finish surface) {
  brush.Tint = Rgba::From(color);
  brush.Surface = surface;
  return *this;
}

MeshBuilder& MeshBuilder::Mask(int slot) {
  brush.Mask = static_cast<uint8_t>(slot);
  return *this;
}

MeshBuilder& MeshBuilder::Smooth(bool on) {
  smooth = on;
  return *this;
}

MeshBuilder& MeshBuilder::Section(int index) {
  section = index;
  // Skipping a number leaves empty sections in between, so that indices keep their meaning.
  if (sections.size() <= section) sections.resize(section + 1);
  return *this;
}

MeshBuilder& MeshBuilder::Bones(int first, int second, float firstWeight) {
  const BoneWeight weight{static_cast<uint8_t>(first), static_cast<uint8_t>(second), Rgba::Byte(firstWeight)};
  return Bones([weight](const Vec3&) { return weight; });
}

// The rule is given positions in the mesh, after the frame is applied. An empty function ends the
// weighting.
MeshBuilder& MeshBuilder::Bones(std::function<BoneWeight(const Vec3&)> rule) {
  boneRule = std::move(rule);
  return *this;
}

// Saves the frame alone: paint, smoothing, section and bones carry on through Pop.
MeshBuilder& MeshBuilder::Push() {
  saved.push_back(frame);
  return *this;
}

// Needs a Push before it, since there is no check for an empty stack.
MeshBuilder& MeshBuilder::Pop() {
  frame = saved.back();
  saved.pop_back();
  return *this;
}

// The offset is measured in the current frame: after a Scale by 2, moving by 1 shifts the origin
// by 2.
MeshBuilder& MeshBuilder::Move(const Vec3& offset) {
  frame.Origin += Direction(offset);
  return *this;
}

MeshBuilder& MeshBuilder::Turn(const Vec3& eulerDegrees) { return Turn(Quat::Euler(eulerDegrees)); }

MeshBuilder& MeshBuilder::Turn(const Quat& rotation) {
  frame = {Direction(rotation * Vec3::Right), Direction(rotation * Vec3::Up), Direction(rotation * Vec3::Forward),
           frame.Origin};
  return *this;
}

MeshBuilder& MeshBuilder::Scale(const Vec3& factors) {
  frame = {frame.X * factors.x, frame.Y * factors.y, frame.Z * factors.z, frame.Origin};
  return *this;
}

MeshBuilder& MeshBuilder::At(const Vec3& offset, const Vec3& eulerDegrees, const std::function<void()>& model) {
  // Moves before it turns, so the offset follows the outer axes and the model turns about its own
  // origin.
  Push().Move(offset).Turn(eulerDegrees);
  model();
  return Pop();
}

// Runs the model twice, so whatever it leaves set after the first pass, such as a colour, still
// holds at the start of the second.
MeshBuilder& MeshBuilder::Mirrored(const std::function<void()>& model) {
  for (const float side : {1.f, -1.f}) {
    Push().Scale({side, 1, 1});
    model();
    Pop();
  }
  return *this;
}

Vec3 MeshBuilder::Direction(const Vec3& v) const { return frame.X * v.x + frame.Y * v.y + frame.Z * v.z; }
bool MeshBuilder::IsMirrored() const { return Dot(Cross(frame.X, frame.Y), frame.Z) < 0; }

Vec3 MeshBuilder::Normal(const Vec3& n) const {
  // Crossing the axes keeps normals at right angles to their surface under uneven scales, where
  // turning them like positions would tilt them. With a Scale of {2, 1, 1}, the normal (1, 1, 0)
  // comes out along (1, 2, 0). A mirrored frame flips the products, hence the sign below.
  const Vec3 turned = Cross(frame.Y, frame.Z) * n.x + Cross(frame.Z, frame.X) * n.y + Cross(frame.X, frame.Y) * n.z;
  return Unit(IsMirrored() ? -turned : turned);
}

uint32_t MeshBuilder::AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
  vertices.push_back({frame.Origin + Direction(position), Normal(normal), uv, brush.Tint, brush.Surface, brush.Mask});
  if (boneRule) {
    // Also fills in blank weights for vertices added before there was a rule, so that the two
    // lists stay in step.
    weights.resize(vertices.size());
    weights.back() = boneRule(vertices.back().Position);
  }
  return static_cast<uint32_t>(vertices.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  const Vec3 &pa = vertices[a].Position, &pb = vertices[b].Position, &pc = vertices[c].Position;
  // Faces at a tip have two corners in one place; the triangle that would have no area is dropped
  // here.
  if (pa == pb || pb == pc || pa == pc) return;
  // A mirrored frame reverses the winding, and swapping two corners turns the triangle outwards
  // again.
  if (IsMirrored()) std::swap(b, c);
  sections[section].insert(sections[section].end(), {a, b, c});
}

void MeshBuilder::AddFace(std::span<const Vec3> corners, std::span<const Vec3> normals) {
  const Vec3 normal = Unit(AreaOf(corners));
  // A face without area, such as the cap of a pointed end, has no direction and adds nothing.
  if (normal == Vec3::Zero) return;
  const auto first = static_cast<uint32_t>(vertices.size());
  // Without a pattern, the corners of a quad go round the unit square: (0, 0), (0, 1), (1, 1), (1,
  // 0).
  for (size_t i = 0; i < corners.size(); ++i) AddVertex(corners[i], normal, Vec2(i / 2 % 2, (i + 1) / 2 % 2));
  if (brush.Surface.Pattern) LayPattern(std::span(vertices).subspan(first));
  // Must follow LayPattern, which reads the flat normal from the first vertex to choose its axes.
  // A zero normal leaves the flat one in place.
  for (size_t i = 0; i < normals.size(); ++i) {
    if (normals[i] != Vec3::Zero) vertices[first + i].Normal = Normal(normals[i]);
  }
  // A quad may be split from its first corner only if both halves look the same way as the whole;
  // otherwise it goes through Triangulate, like all larger faces.
  if (corners.size() == 3 || (corners.size() == 4 && Dot(AreaOf(corners.first(3)), normal) >= 0 &&
                              Dot(AreaOf(std::array{corners[0], corners[2], corners[3]}), normal) >= 0)) {
    for (uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
    return;
  }
  const std::vector<uint32_t> cut = Triangulate(corners, normal);
  for (size_t i = 0; i < cut.size(); i += 3) AddTriangle(first + cut[i], first + cut[i + 1], first + cut[i + 2]);
}

void MeshBuilder::AddCap(const Ring& ring, const Vec3& towards) {
  Ring corners = ring;
  // Repeated neighbours would make edges without length. The first and last points are neighbours
  // too, but unique does not compare them.
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
  // The caller need not care about winding: the corners are reversed if they look away from
  // `towards`.
  if (Dot(AreaOf(corners), towards) < 0) std::ranges::reverse(corners);
  AddFace(corners);
}

MeshBuilder& MeshBuilder::Triangle(const Vec3& a, const Vec3& b, const Vec3& c) {
  AddFace(std::array{a, b, c});
  return *this;
}

MeshBuilder& MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
  AddFace(std::array{a, b, c, d});
  return *this;
}

// Goes round AddFace so that LayPattern does not replace the tile counts given here: from a to b
// runs tiles.y, from a to d tiles.x.
MeshBuilder& MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec2& tiles) {
  const Vec3 normal = Unit(AreaOf(std::array{a, b, c, d}));
  const uint32_t first = AddVertex(a, normal, {0, 0});
  AddVertex(b, normal, {0, tiles.y});
  AddVertex(c, normal, tiles);
  AddVertex(d, normal, {tiles.x, 0});
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
  return *this;
}

MeshBuilder& MeshBuilder::Face(const std::vector<Vec3>& corners, const Vec3& towards) {
  AddCap(corners, towards);
  return *this;
}

// Both sides get their own vertices, since their normals are opposite.
MeshBuilder& MeshBuilder::Sheet(const std::vector<Vec3>& corners) {
  return Face(corners, AreaOf(corners)).Face(corners, -AreaOf(corners));
}

MeshBuilder& MeshBuilder::Floor(const Vec3& center, const Vec2& size) {
  const Vec3 x{size.x / 2, 0, 0}, z{0, 0, size.y / 2};
  return Quad(center - x - z, center - x + z, center + x + z, center + x - z);
}

MeshBuilder& MeshBuilder::Disc(const Vec3& center, const Vec3& towards, float radius, int sides) {
  return Face(Circle(center, Along(towards), radius, sides), towards);
}

MeshBuilder& MeshBuilder::Box(const Vec3& center, const Vec3& size) {
  const Vec3 half = Max(size, -size) / 2, base = center - Vec3{0, half.y, 0}, x{half.x, 0, 0}, z{0, 0, half.z};
  // The added quad looks down and forms the underside.
  return Block(base, half * 2).Quad(base - x - z, base + x - z, base + x + z, base - x + z);
}

MeshBuilder& MeshBuilder::BevelBox(const Vec3& center, const Vec3& size, float bevel) {
  const Vec3 whole = Max(size, -size);
  // Just under half the shortest side, so that opposite bevels do not meet: a side of 0.1 allows
  // 0.049.
  const float cut = Min(bevel, Min(whole.x, Min(whole.y, whole.z)) * 0.49f);
  const auto ring = [&](float z, float inset) {
    // At the ends the inset equals the cut and leaves no bevel, so corners coincide in pairs while
    // the ring keeps its 8 points.
    return BevelRing(center + Vec3{0, 0, z}, whole.x - 2 * inset, whole.y - 2 * inset, cut - inset);
  };
  const float end = whole.z / 2;
  const bool wasSmooth = std::exchange(smooth, false);
  return Loft({ring(-end, cut), ring(cut - end, 0), ring(end - cut, 0), ring(end, cut)}).Smooth(wasSmooth);
}

MeshBuilder& MeshBuilder::Taper(const Vec3& base, const Vec2& bottom, const Vec2& top, float height,
                                const Vec2& shift) {
  std::array<Vec3, 4> low, high;
  for (int i = 0; i < 4; ++i) {
    const float x = i < 2 ? -0.5f : 0.5f, z = i == 1 || i == 2 ? 0.5f : -0.5f;
    low[i] = base + Vec3{x * bottom.x, 0, z * bottom.y};
    high[i] = base + Vec3{x * top.x + shift.x, height, z * top.y + shift.y};
  }
  // Adds the four walls, and the top after them. The underside stays open, so it needs a face of
  // its own where it can be seen.
  for (int i = 0; i < 4; ++i) Quad(low[(i + 1) % 4], high[(i + 1) % 4], high[i], low[i]);
  AddFace(high);
  return *this;
}

MeshBuilder& MeshBuilder::Beam(const Vec3& from, const Vec3& to, float width, float height) {
  // Without a length there is no direction to turn to.
  if (from == to) return *this;
  return Push()
      .Move((from + to) / 2)
      .Turn(Along(to - from))
      .Box({}, {width, height > 0 ? height : width, Distance(from, to)})
      .Pop();
}

MeshBuilder& MeshBuilder::Cylinder(const Vec3& from, const Vec3& to, float radius, int sides) {
  return Cone(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Cone(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, int sides,
                               bool caps) {
  const Quat facing = Along(to - from);
  return Loft({Circle(from, facing, fromRadius, sides), Circle(to, facing, toRadius, sides)}, caps);
}

MeshBuilder& MeshBuilder::Sphere(const Vec3& center, float radius, int sides) {
  return Ellipsoid(center, Vec3::One * radius, sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(const Vec3& center, const Vec3& radii, int sides) {
  // Half as many bands as sides, as they span half a turn, but at least 2: with a single band both
  // rings would be poles.
  const int bands = std::max((sides + 1) / 2, 2);
  Outline profile;
  for (int i = 0; i <= bands; ++i)
    profile.push_back({i % bands ? SinDeg(180.f * i / bands) : 0, -CosDeg(180.f * i / bands)});
  return Push().Move(center).Scale(radii).Lathe(profile, sides).Pop();
}

MeshBuilder& MeshBuilder::Capsule(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, int sides) {
  // The ends bulge past `from` and `to` by their radii: from 0 to 1 with radii of 0.2, the capsule
  // is 1.4 long. The rings at 0.7 out and 0.7 wide lie close to the round, as 0.49 + 0.49 is
  // almost 1.
  const Quat facing = Along(to - from);
  const Vec3 axis = facing * Vec3::Forward;
  const auto ring = [&](const Vec3& end, float radius, float out, float width) {
    return Circle(end + axis * (radius * out), facing, radius * width, sides);
  };
  return Loft({ring(from, fromRadius, -1, 0), ring(from, fromRadius, -0.7f, 0.7f), ring(from, fromRadius, 0, 1),
               ring(to, toRadius, 0, 1), ring(to, toRadius, 0.7f, 0.7f), ring(to, toRadius, 1, 0)},
              false);
}

MeshBuilder& MeshBuilder::Torus(const Vec3& center, const Vec3& axis, float radius, float thickness, int segments,
                                int sides) {
  std::vector<Ring> rings;
  for (int i = 0; i <= segments; ++i) {
    // The remainder gives the last ring the angle 0 rather than 360, so it matches the first
    // exactly and leaves no crack.
    const Quat turn = Along(axis) * Quat::AngleAxis(360.f * (i % segments) / segments, Vec3::Forward);
    rings.push_back(Circle(center + turn * Vec3{0, radius, 0}, turn * Quat::Yaw(90), thickness, sides));
  }
  return Loft(rings, false);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides) {
  if (path.size() < 2) return *this;
  std::vector<Ring> rings;
  Quat facing = Along(path[1] - path[0]);
  for (size_t i = 0; i < path.size(); ++i) {
    // The sum of the directions into and out of the point, so a ring at a bend halves the angle.
    // At either end one of them is zero and the other decides.
    const Vec3 ahead = Unit(path[std::min(i + 1, path.size() - 1)] - path[i]) + Unit(path[i] - path[i ? i - 1 : 0]);
    // Turns the previous ring by no more than the bend needs, so the tube does not twist along its
    // way, as it could if each ring were set up afresh.
    facing = Quat::FromTo(facing * Vec3::Forward, ahead) * facing;
    rings.push_back(Circle(path[i], facing, radius, sides));
  }
  return Loft(rings);
}

MeshBuilder& MeshBuilder::Lathe(const Outline& profile, int sides, const FacePainter& painter) {
  std::vector<Ring> rings;
  for (const Vec2& point : profile) rings.push_back(Circle({0, point.y, 0}, Along(Vec3::Up), point.x, sides));
  return Loft(rings, false, painter);
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Ring>& rings, bool caps, const FacePainter& painter) {
  if (rings.size() < 2 || rings[0].size() < 2) return *this;
  const size_t n = rings[0].size(), last = rings.size() - 1;
  // Points are joined by their place in the ring, so the numbers must agree; if not, nothing is
  // added.
  if (std::ranges::any_of(rings, [&](const Ring& ring) { return ring.size() != n; })) {
    Log::Error("The rings of a loft differ in their numbers of points");
    return *this;
  }
  const bool outwards = FacesOutwards(rings);
  // Numbers points as ring * n + place. If the rings are wound inwards, a and b change places,
  // which turns each face round.
  const auto cornersOf = [&](size_t i, size_t j) {
    const size_t a = outwards ? j : (j + 1) % n, b = outwards ? (j + 1) % n : j;
    return std::array{i * n + a, i * n + b, (i + 1) * n + b, (i + 1) * n + a};
  };
  const auto gather = [](const std::array<size_t, 4>& corners, const auto& lookUp) {
    return std::array{lookUp(corners[0]), lookUp(corners[1]), lookUp(corners[2]), lookUp(corners[3])};
  };
  const auto pointOf = [&](size_t index) { return rings[index / n][index % n]; };

  // Points that coincide in a ring (a tip, the seam of a symmetric ring) share one normal.
  const auto owner = [&](size_t index) {
    // The index of the first point in the same ring at the same place, so that all the faces round
    // a tip add to one normal.
    return index - index % n + (std::ranges::find(rings[index / n], pointOf(index)) - rings[index / n].begin());
  };
  std::vector<Vec3> normals(smooth ? rings.size() * n : 0);
  for (size_t face = 0; smooth && face < last * n; ++face) {
    const auto corners = cornersOf(face / n, face % n);
    // Each face counts the same whatever its area, and one without area adds nothing.
    for (const size_t corner : corners) normals[owner(corner)] += Unit(AreaOf(gather(corners, pointOf)));
  }
  for (size_t face = 0; face < last * n; ++face) {
    // Called before each face with its band and its side, so it can change the paint for that
    // face. The caps come last, as -1 and the number of the last ring.
    if (painter) painter(static_cast<int>(face / n), static_cast<int>(face % n));
    const auto corners = cornersOf(face / n, face % n);
    if (smooth) {
      AddFace(gather(corners, pointOf), gather(corners, [&](size_t index) { return Unit(normals[owner(index)]); }));
    } else {
      AddFace(gather(corners, pointOf));
    }
  }
  if (!caps) return *this;
  if (painter) painter(-1, 0);
  // The first cap looks back along the stack and the last looks forward; for rings wound the other
  // way both signs flip.
  AddCap(rings.front(), AreaOf(rings.front()) * (outwards ? -1.f : 1.f));
  if (painter) painter(static_cast<int>(last), 0);
  AddCap(rings.back(), AreaOf(rings.back()) * (outwards ? 1.f : -1.f));
  return *this;
}

// The edges of an outline stay hard whatever Smooth was set to, and the setting is put back
// afterwards.
MeshBuilder& MeshBuilder::Extrude(const std::vector<Ring>& rings) {
  const bool wasSmooth = std::exchange(smooth, false);
  return Loft(rings).Smooth(wasSmooth);
}

// The outline's x runs along Z and its y upwards. The two ends may come in either order, as Loft
// finds the outside by itself.
MeshBuilder& MeshBuilder::ExtrudeX(const Outline& side, float x0, float x1) {
  return Extrude(Prism(
      side,
      [](const Vec2& p, float x) {
        return Vec3{x, p.y, p.x};
      },
      x0, x1));
}

MeshBuilder& MeshBuilder::ExtrudeY(const Outline& plan, float y0, float y1) {
  return Extrude(Prism(
      plan,
      [](const Vec2& p, float y) {
        return Vec3{p.x, y, p.y};
      },
      y0, y1));
}

MeshBuilder& MeshBuilder::ExtrudeZ(const Outline& front, float z0, float z1) {
  return Extrude(Prism(
      front,
      [](const Vec2& p, float z) {
        return Vec3{p.x, p.y, z};
      },
      z0, z1));
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
  const Vertex ownBrush = brush;
  const size_t ownSection = section;
  const auto first = static_cast<uint32_t>(vertices.size());
  for (const Vertex& vertex : mesh.Vertices) {
    // AddVertex takes tint, surface and mask from the brush, so borrowing each vertex as the brush
    // keeps the mesh's own paint. The caller's brush and section come back below.
    brush = vertex;
    AddVertex(vertex.Position, vertex.Normal, vertex.Uv);
  }
  // A bone rule set here wins over the mesh's own weights. Without one they are copied, after
  // blanks for the vertices that came before.
  if (!mesh.Weights.empty() && !boneRule) {
    weights.resize(first);
    weights.insert(weights.end(), mesh.Weights.begin(), mesh.Weights.end());
  }
  // Moves to the next section once i reaches its first index, passing over empty ones. Sections
  // join those of the same number here; a mesh without any goes into the current one.
  for (uint32_t i = 0, part = 0; i < mesh.Indices.size(); i += 3) {
    while (part < mesh.Sections.size() && i >= mesh.Sections[part].First) Section(static_cast<int>(part++));
    AddTriangle(first + mesh.Indices[i], first + mesh.Indices[i + 1], first + mesh.Indices[i + 2]);
  }
  brush = ownBrush;
  section = ownSection;
  const auto place = [&](const TurnedBox& box) {
    return TurnedBox{frame.Origin + Direction(box.Centre),
                     {Direction(box.Half[0]), Direction(box.Half[1]), Direction(box.Half[2])}};
  };
  for (const Blocker& blocker : mesh.Blockers) blockers.push_back({place(blocker.Core), place(blocker.Hull)});
  return *this;
}

// Each box is given by the middle of its underside and stored by its centre and three half axes,
// so it follows the frame's turns and scales.
MeshBuilder& MeshBuilder::Hides(const Vec3& coreBase, const Vec3& coreSize, const Vec3& hullBase,
                                const Vec3& hullSize) {
  const auto standing = [&](const Vec3& base, const Vec3& size) {
    return TurnedBox{frame.Origin + Direction(base + Vec3{0, size.y / 2, 0}),
                     {Direction({size.x / 2, 0, 0}), Direction({0, size.y / 2, 0}), Direction({0, 0, size.z / 2})}};
  };
  blockers.push_back({standing(coreBase, coreSize), standing(hullBase, hullSize)});
  return *this;
}

MeshPtr MeshBuilder::Build() { return Made(); }

MeshPtr MeshBuilder::BuildPacked(void (*finish)(Mesh&)) {
  const std::shared_ptr<Mesh> mesh = Made();
  // Runs while the vertices are still unpacked, so it can change them freely.
  if (finish) finish(*mesh);
  mesh->PackVertices();
  return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Made() {
  auto mesh = std::make_shared<Mesh>();
  // Vertices added after a bone rule ended have no weights yet; blanks make the lists equally
  // long.
  if (!weights.empty()) weights.resize(vertices.size());
  mesh->Vertices.assign(vertices.begin(), vertices.end());
  mesh->Weights = std::move(weights);
  mesh->Blockers = std::move(blockers);
  for (const std::vector<uint32_t>& indices : sections) {
    // With a single section no table is written, and the indices stand for the whole mesh.
    if (sections.size() > 1)
      mesh->Sections.push_back({static_cast<uint32_t>(mesh->Indices.size()), static_cast<uint32_t>(indices.size())});
    mesh->Indices.insert(mesh->Indices.end(), indices.begin(), indices.end());
  }
  mesh->RecalculateBounds();
  *this = {};
  return mesh;
}

namespace {

/// Meshes by name. Those that nothing shows can go when memory runs short; they are modelled again when asked for.
struct MeshCache {
  MeshCache() {
    Assets::OnReleaseUnused([this] {
      // CachedMesh copies its pointers under the same lock, so a mesh cannot be handed out between
      // the count and the removal. A count of 1 means that only the cache holds it.
      const std::scoped_lock guard(lock);
      std::erase_if(meshes, [](const auto& entry) { return entry.second.use_count() == 1; });
    });
  }

  std::mutex lock;
  std::unordered_map<std::string, MeshPtr> meshes;
};

}  // namespace

// The name alone decides: if it is known, the model is not run, so whatever changes the shape must
// be part of the name.
MeshPtr CachedMesh(const std::string& name, const std::function<void(MeshBuilder&)>& model) {
  static MeshCache cache;
  {
    const std::scoped_lock guard(cache.lock);
    if (const auto found = cache.meshes.find(name); found != cache.meshes.end()) return found->second;
  }
  // Modelled without the lock, so others need not wait and a model may itself ask for cached
  // parts; holding the mutex, that would lock up.
  MeshBuilder builder;
  model(builder);
  const std::scoped_lock guard(cache.lock);
  // Two threads may have modelled the same name at once. The first to get here is kept and both
  // return it; the other mesh is dropped.
  return cache.meshes.try_emplace(name, builder.Build()).first->second;
}

// The node gets pointers only, so however many show a cached mesh, its vertices exist once.
MeshView& Show(Node& node, MeshPtr mesh, MaterialPtr material) {
  auto& view = node.Add<MeshView>();
  view.Shape = std::move(mesh);
  view.Materials = {std::move(material)};
  return view;
}

}  // namespace content
