/*
 * Builds Bullet shapes for the collider components and tells the simulation when they change. Each
 * Collider owns a Fixture, which calls back through MakeShape for a solid at the node's world
 * scale. Enabling adds the fixture, disabling removes it, and node changes only queue it until the
 * simulation settles. A Shape also carries the solid's offset from the node and shares ownership
 * of mesh or height data, which Bullet reads in place.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/physics/internal/simulation.h"

namespace engine {

using namespace physics;

namespace {

// A floor for sizes, so that a zero size or scale still gives a solid with some thickness.
constexpr float Thinnest = 0.005f;  // m
constexpr float HullMargin = 0.01f;

// Mirrored nodes have negative scales, but extents and radii must be positive.
Vec3 Magnitudes(Vec3 v) { return {Abs(v.x), Abs(v.y), Abs(v.z)}; }

/// The triangle of a height field over one point, as its height there and its rise per cell along each axis.
struct Facet {
  // The rises are per cell, not per metre, so a slope also needs the field's spacing.
  float Height, RiseX, RiseZ;
};

Facet FacetAt(const HeightField& field, float x, float z) {
  const float gridX = Clamp(x / field.Spacing, 0, field.Columns - 1.f);
  const float gridZ = Clamp(z / field.Spacing, 0, field.Rows - 1.f);
  // Stops one short of the last sample so that its neighbour exists. With 5 columns, a point past
  // the edge has gridX 4, column 3 and u 1. The grid needs at least two samples each way.
  const int column = std::min(static_cast<int>(gridX), field.Columns - 2);
  const int row = std::min(static_cast<int>(gridZ), field.Rows - 2);
  const float u = gridX - column, v = gridZ - row;
  const float* near = &field.Heights[row * field.Columns + column];
  const float* far = near + field.Columns;
  // The diagonal u + v = 1 divides the cell. This side is measured from near[0], the other back
  // from far[1]. With near heights 0 and 1, far heights 2 and 5, and u = v = 0.75, the height is 5
  // - 0.75 - 1 = 3.25.
  if (u + v <= 1)
    return {near[0] + (near[1] - near[0]) * u + (far[0] - near[0]) * v, near[1] - near[0], far[0] - near[0]};
  return {far[1] + (far[1] - far[0]) * (u - 1) + (far[1] - near[1]) * (v - 1), far[1] - far[0], far[1] - near[1]};
}

}  // namespace

void Fixture::MakeForm() {
  Scale = Owner.Object().WorldScale();
  Form = Owner.MakeShape(Scale);
  // Leads from a Bullet shape back to its fixture.
  Form.Solid->setUserPointer(this);
}

Collider::Collider() : fixture(std::make_unique<Fixture>(*this)) {}
Collider::~Collider() = default;

void Collider::OnEnable() {
  WatchNode();
  Sim().Add(*fixture);
}

void Collider::OnDisable() { Sim().Remove(*fixture); }
void Collider::OnNodeChanged(NodeChange) { Sim().Queue(*fixture); }

Collider& Collider::SetTrigger(bool on) {
  if (on == trigger) return *this;
  // The fixture leaves under the old flag and returns under the new one. If it is not live, the
  // flag simply waits for the next time it is added.
  const bool live = fixture->IsLive();
  if (live) Sim().Remove(*fixture);
  trigger = on;
  if (live) Sim().Add(*fixture);
  return *this;
}

void Collider::Reshape() {
  // The id is saved before the removal and put back afterwards, so the rebuilt fixture keeps its
  // identity. The form is dropped only once the simulation has let go of it.
  const std::uint64_t id = fixture->Id;
  if (id) Sim().Remove(*fixture);
  fixture->Form = {};
  fixture->Id = id;
  Sim().Queue(*fixture);
}

int Collider::Layer() const { return Object().Layer(); }
const std::string& Collider::Tag() const { return Object().Tag; }

Ref<Body> Collider::AttachedBody() const {
  Rigid* carrier = Sim().CarrierOf(Object());
  return carrier ? &carrier->Owner : nullptr;
}

Bounds Collider::WorldBounds() const {
  if (!fixture->IsLive()) return {};
  // Queued moves have to be applied before the box is read.
  Sim().Settle();
  return {FromBullet(fixture->Box.Mins()), FromBullet(fixture->Box.Maxs())};
}

Shape BoxCollider::MakeShape(Vec3 scale) const {
  // Bullet takes half extents: a side of 2 at scale -3 gives 3.
  const Vec3 half = Max(Magnitudes(Scaled(Size, scale)) / 2, Vec3::One * Thinnest);
  return {std::make_unique<btBoxShape>(ToBullet(half)), Scaled(Centre, scale)};
}

Shape SphereCollider::MakeShape(Vec3 scale) const {
  const Vec3 size = Magnitudes(scale);
  // A sphere cannot be stretched, so the largest scale wins: radius 0.5 at scale (1, 2, 1) becomes
  // 1.
  return {std::make_unique<btSphereShape>(Max(Thinnest, Radius * Max(size.x, Max(size.y, size.z)))),
          Scaled(Centre, scale)};
}

Shape CapsuleCollider::MakeShape(Vec3 scale) const {
  const Vec3 size = Magnitudes(scale);
  // The remainders pick the two axes across the capsule; for Axis 1 they are 2 and 0.
  const float radius = Max(Thinnest, Radius * Max(size[(Axis + 1) % 3], size[(Axis + 2) % 3]));
  // Bullet wants the length between the cap centres, not tip to tip: height 2 with radius 0.5
  // gives 1. A capsule shorter than its caps becomes a sphere.
  const float straight = Max(0, Height * size[Axis] - 2 * radius);
  Shape shape{nullptr, Scaled(Centre, scale)};
  if (Axis == 0) shape.Solid = std::make_unique<btCapsuleShapeX>(radius, straight);
  if (Axis == 1) shape.Solid = std::make_unique<btCapsuleShape>(radius, straight);
  if (Axis == 2) shape.Solid = std::make_unique<btCapsuleShapeZ>(radius, straight);
  return shape;
}

Shape ConvexCollider::MakeShape(Vec3 scale) const {
  auto hull = std::make_unique<btConvexHullShape>();
  // Passing false puts off the bounding box, which is computed once at the end. The margin must be
  // set before that, as the box includes it.
  for (const Vec3 point : Points) hull->addPoint(ToBullet(Scaled(point, scale)), false);
  hull->setMargin(HullMargin);
  hull->recalcLocalAabb();
  return {std::move(hull)};
}

Shape MeshCollider::MakeShape(Vec3 scale) const {
  // MakeForm needs a solid to mark, so a mesh without triangles becomes a tiny sphere.
  if (Triangles->Indices.empty()) return {std::make_unique<btSphereShape>(Thinnest)};
  btIndexedMesh mesh;
  mesh.m_numTriangles = static_cast<int>(Triangles->Indices.size() / 3);
  mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(Triangles->Indices.data());
  mesh.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
  mesh.m_numVertices = static_cast<int>(Triangles->Positions.size());
  mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(Triangles->Positions.data());
  mesh.m_vertexStride = sizeof(Vec3);
  auto list = std::make_unique<btTriangleIndexVertexArray>();
  list->addIndexedMesh(mesh);
  // The scale has to be set before the shape is made, because its tree is built from the scaled
  // vertices.
  list->setScaling(ToBullet(scale));
  auto solid = std::make_unique<btBvhTriangleMeshShape>(list.get(), true);
  return {std::move(solid), {}, std::move(list), Triangles};
}

float HeightField::HeightAt(float x, float z) const { return FacetAt(*this, x, z).Height; }

Vec3 HeightField::NormalAt(float x, float z) const {
  const Facet facet = FacetAt(*this, x, z);
  // This is the slope normal (-rise/spacing, 1, -rise/spacing) multiplied by the spacing. A rise
  // of 2 over a spacing of 2 tilts it by 45 degrees.
  return Vec3{-facet.RiseX, Spacing, -facet.RiseZ}.Normalized();
}

float HeightFieldCollider::HeightAt(Vec3 worldPoint) const {
  const Vec3 origin = Object().Position();
  return origin.y + Field->HeightAt(worldPoint.x - origin.x, worldPoint.z - origin.z);
}

Shape HeightFieldCollider::MakeShape(Vec3) const {
  const auto [low, high] = std::ranges::minmax(Field->Heights);
  // Widening both limits by 1 gives flat ground some thickness and leaves their midpoint
  // unchanged: heights 2 to 6 become 1 to 7, still centred on 4.
  auto solid = std::make_unique<btHeightfieldTerrainShape>(Field->Columns, Field->Rows, Field->Heights.data(), low - 1,
                                                           high + 1, 1, false);
  solid->setLocalScaling({Field->Spacing, 1, Field->Spacing});
  // Bullet centres a height field on its origin, so this offset brings the first sample back to
  // the node. Five columns 2 m apart shift it by 4 m.
  const Vec3 middle{(Field->Columns - 1) * Field->Spacing / 2, (low + high) / 2,
                    (Field->Rows - 1) * Field->Spacing / 2};
  return {std::move(solid), middle, nullptr, Field, Field.get()};
}

}  // namespace engine
