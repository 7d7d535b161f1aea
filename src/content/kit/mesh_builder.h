#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "engine/render/view.h"

namespace content {

using engine::MeshPtr;

/// A closed loop of points: one cross-section of a loft.
using Ring = std::vector<Vec3>;
/// A flat shape, in either winding; it may be concave.
using Outline = std::vector<Vec2>;

/// Cross-sections at depth `center.z`, in the XY plane. Rings lofted together need equal numbers of points.
Ring EllipseRing(const Vec3& center, float width, float height, int points = 12);
/// Eight points: a rectangle with cut corners, whose top is `topScale` as wide as its bottom.
Ring BevelRing(const Vec3& center, float width, float height, float bevel, float topScale = 1);
/// The right half (x >= 0), from bottom to top, mirrored into a whole ring. Edge i of the half is side i of the loft.
Ring SymmetricRing(float z, const Outline& rightHalf);
/// A wing section in the YZ plane, from its leading edge back along -Z. Six points.
Ring AirfoilRing(const Vec3& leadingEdge, float chord, float thickness);

/// Models a mesh from solids, in the current paint and under the current transform. Solids always face outwards.
///
///   MeshBuilder m;
///   m.Paint(palette::Red, finish::Gloss).BevelBox({0, 0.6f, 0}, {1.8f, 0.7f, 4}, 0.1f);
///   m.Mirrored([&] { m.Paint(palette::Tyre).Cylinder({0.7f, 0.3f, 1.3f}, {0.95f, 0.3f, 1.3f}, 0.3f); });
///   Show(node, m.Build());
class MeshBuilder {
 public:
  /// Called before each face of a loft, so that it can change the paint. `side` counts the ring's edges.
  using FacePainter = std::function<void(int segment, int side)>;

  MeshBuilder();

  MeshBuilder& Paint(const Color& color, engine::Finish surface = finish::Matte);
  MeshBuilder& Paint(const Color& color, Pattern pattern) { return Paint(color, finish::Of(pattern)); }
  /// 1 to 4: what follows is also multiplied by that entry of Material::MaskColors. 0: by none.
  MeshBuilder& Mask(int slot);
  /// Curved solids that follow are shaded round (true) or in facets (false, the default).
  MeshBuilder& Smooth(bool on = true);
  /// What follows is drawn with the view's material of that index.
  MeshBuilder& Section(int index);
  /// What follows moves with that bone.
  MeshBuilder& Bone(int index) { return Bones(index, index, 1); }
  MeshBuilder& Bones(int first, int second, float firstWeight);
  /// Or each vertex as `rule` says, given its place in the finished mesh.
  MeshBuilder& Bones(std::function<engine::BoneWeight(const Vec3&)> rule);

  /// Push saves the transform, Pop returns to it.
  MeshBuilder& Push();
  MeshBuilder& Pop();
  MeshBuilder& Move(const Vec3& offset);
  MeshBuilder& Turn(const Vec3& eulerDegrees);
  MeshBuilder& Turn(const Quat& rotation);
  MeshBuilder& Scale(const Vec3& factors);
  /// Runs `model` moved and turned.
  MeshBuilder& At(const Vec3& offset, const Vec3& eulerDegrees, const std::function<void()>& model);
  /// Runs `model` twice: as it is, and mirrored in X.
  MeshBuilder& Mirrored(const std::function<void()>& model);

  /// Single faces show the side from which their corners run clockwise.
  MeshBuilder& Triangle(const Vec3& a, const Vec3& b, const Vec3& c);
  MeshBuilder& Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
  /// With a texture, or that many tiles of a pattern, laid from `a` (bottom left) to `c` (top right).
  MeshBuilder& Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec2& tiles);
  /// A convex face, turned to the side that `towards` points to.
  MeshBuilder& Face(const std::vector<Vec3>& corners, const Vec3& towards);
  /// A convex face seen from both sides.
  MeshBuilder& Sheet(const std::vector<Vec3>& corners);
  /// Level, facing up. `size` is along X and Z.
  MeshBuilder& Floor(const Vec3& center, const Vec2& size);
  MeshBuilder& Disc(const Vec3& center, const Vec3& towards, float radius, int sides = 12);

  MeshBuilder& Box(const Vec3& center, const Vec3& size);
  MeshBuilder& BevelBox(const Vec3& center, const Vec3& size, float bevel);
  /// Stands on `base` and has no underside. Sizes are along X and Z; the top may be smaller, and shifted.
  MeshBuilder& Block(const Vec3& base, const Vec3& size) {
    return Taper(base, {size.x, size.z}, {size.x, size.z}, size.y);
  }
  MeshBuilder& Taper(const Vec3& base, const Vec2& bottom, const Vec2& top, float height, const Vec2& shift = {0, 0});
  /// A square bar between two points.
  MeshBuilder& Beam(const Vec3& from, const Vec3& to, float width, float height = 0);
  MeshBuilder& Cylinder(const Vec3& from, const Vec3& to, float radius, int sides = 10);
  MeshBuilder& Cone(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, int sides = 10,
                    bool caps = true);
  MeshBuilder& Sphere(const Vec3& center, float radius, int sides = 10);
  MeshBuilder& Ellipsoid(const Vec3& center, const Vec3& radii, int sides = 10);
  MeshBuilder& Capsule(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, int sides = 8);
  /// A ring about `axis`; `thickness` is the radius of its tube.
  MeshBuilder& Torus(const Vec3& center, const Vec3& axis, float radius, float thickness, int segments = 16,
                     int sides = 6);
  MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, int sides = 6);
  /// Turns a profile of (radius, height) about the Y axis. Its ends stay open unless their radius is 0.
  MeshBuilder& Lathe(const Outline& profile, int sides = 12, const FacePainter& painter = {});
  /// A skin over rings. The end caps are painted as segments -1 and `rings.size() - 1`, side 0.
  MeshBuilder& Loft(const std::vector<Ring>& rings, bool caps = true, const FacePainter& painter = {});
  /// A side view of (z, y) points, given width from `x0` to `x1`.
  MeshBuilder& ExtrudeX(const Outline& side, float x0, float x1);
  /// A plan of (x, z) points, raised from `y0` to `y1`.
  MeshBuilder& ExtrudeY(const Outline& plan, float y0, float y1);
  /// A front view of (x, y) points, given depth from `z0` to `z1`.
  MeshBuilder& ExtrudeZ(const Outline& front, float z0, float z1);
  /// Another mesh, with its own paint, sections and blockers.
  MeshBuilder& Append(const engine::Mesh& mesh);
  /// Says that the faces modelled here wrap the box `core` on every side but its underside, that they reach down to
  /// its underside, and that none of them lies outside `hull`: what stands behind the core is hidden from an eye
  /// outside the hull and above its underside. Both boxes stand on their bases; sizes are along X, Y and Z.
  MeshBuilder& Hides(const Vec3& coreBase, const Vec3& coreSize, const Vec3& hullBase, const Vec3& hullSize);

  bool Empty() const { return vertices.empty(); }
  /// Hands over the mesh and starts afresh.
  MeshPtr Build();
  /// The same with its vertices packed, for a mesh that waits long to be drawn; `finish` may change it first.
  MeshPtr BuildPacked(void (*finish)(engine::Mesh&) = nullptr);

 private:
  std::shared_ptr<engine::Mesh> Made();

  struct Frame {
    Vec3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1}, Origin{0, 0, 0};
  };

  Vec3 Direction(const Vec3& v) const;
  Vec3 Normal(const Vec3& n) const;
  bool IsMirrored() const;
  uint32_t AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  void AddFace(std::span<const Vec3> corners, std::span<const Vec3> normals = {});
  void AddCap(const Ring& ring, const Vec3& towards);
  MeshBuilder& Extrude(const std::vector<Ring>& rings);

  std::vector<engine::Vertex> vertices;
  std::vector<engine::BoneWeight> weights;
  std::vector<engine::Blocker> blockers;
  std::vector<std::vector<uint32_t>> sections;
  std::vector<Frame> saved;
  Frame frame;
  engine::Vertex brush;
  std::function<engine::BoneWeight(const Vec3&)> boneRule;
  size_t section = 0;
  bool smooth = false;
};

/// The mesh of that name, modelled on first use and then kept for the process.
MeshPtr CachedMesh(const std::string& name, const std::function<void(MeshBuilder&)>& model);

/// Puts a mesh on a node.
engine::MeshView& Show(Node& node, MeshPtr mesh, engine::MaterialPtr material = materials::Standard());

}  // namespace content
