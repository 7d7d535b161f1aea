#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics {
struct Fixture;
struct Shape;
}  // namespace physics

/// A solid or a trigger volume. It belongs to the nearest body on its node or above; without one it is scenery, which
/// costs nothing until it moves or something comes near. It follows its node's pose and scale.
///
/// Triggers report once per pair of colliders, to both sides, provided that one of them belongs to a body. A trigger
/// meets solid scenery only if its own body is dynamic. Switching a collider off ends its overlaps without an exit;
/// switching it on enters them again.
class Collider : public EngineComponent {
 public:
  ~Collider() override;

  float Friction = 0.6f;  // a pair uses the geometric mean, so 0 slides on anything
  float Bounce = 0;       // 0 to 1; a pair uses the greater

  bool IsTrigger() const { return trigger; }
  Collider& SetTrigger(bool on = true);
  /// Call it after changing the size fields of a collider that is already in play.
  void Reshape();

  /// Those of its own node.
  int Layer() const;
  const std::string& Tag() const;
  bool HasTag(std::string_view tag) const { return Tag() == tag; }

  /// Empty for scenery.
  Ref<Body> AttachedBody() const;
  /// Empty while it is switched off.
  Bounds WorldBounds() const;

 protected:
  Collider();

 private:
  friend struct physics::Fixture;
  virtual physics::Shape MakeShape(Vec3 scale) const = 0;
  void OnEnable() override;
  void OnDisable() override;
  void OnNodeChanged(NodeChange change) override;

  std::unique_ptr<physics::Fixture> fixture;
  bool trigger = false;
};

/// Keep its sides under about 500 m: contacts with a larger box lose precision.
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3::One, Vec3 centre = {}) : Size(size), Centre(centre) {}

  Vec3 Size;
  Vec3 Centre;

 private:
  physics::Shape MakeShape(Vec3 scale) const override;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 centre = {}) : Radius(radius), Centre(centre) {}

  float Radius;
  Vec3 Centre;

 private:
  physics::Shape MakeShape(Vec3 scale) const override;
};

class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 centre = {}, int axis = 1)
      : Radius(radius), Height(height), Centre(centre), Axis(axis) {}

  float Radius;
  float Height;  // from tip to tip
  Vec3 Centre;
  int Axis;  // 0 along X, 1 along Y, 2 along Z

 private:
  physics::Shape MakeShape(Vec3 scale) const override;
};

/// The convex hull of a few points.
class ConvexCollider : public Collider {
 public:
  explicit ConvexCollider(std::vector<Vec3> points = {}) : Points(std::move(points)) {}

  std::vector<Vec3> Points;

 private:
  physics::Shape MakeShape(Vec3 scale) const override;
};

struct TriangleList {
  std::vector<Vec3> Positions;
  std::vector<std::uint32_t> Indices;  // three per triangle
};

/// Two-sided triangles, for scenery and kinematic bodies.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<const TriangleList> triangles) : Triangles(std::move(triangles)) {}

  std::shared_ptr<const TriangleList> Triangles;

 private:
  physics::Shape MakeShape(Vec3 scale) const override;
};

/// A grid of heights. Each cell is split along the diagonal from (x + 1, z) to (x, z + 1).
struct HeightField {
  int Columns = 0;             // samples along X
  int Rows = 0;                // samples along Z
  float Spacing = 1;           // metres between samples
  std::vector<float> Heights;  // index: z * Columns + x

  /// Metres from the first sample; beyond the grid, the height of its edge.
  float HeightAt(float x, float z) const;
  Vec3 NormalAt(float x, float z) const;
};

/// Ground. The first sample lies at its node, which must be neither turned nor scaled.
class HeightFieldCollider : public Collider {
 public:
  explicit HeightFieldCollider(std::shared_ptr<const HeightField> field) : Field(std::move(field)) {}

  std::shared_ptr<const HeightField> Field;

  /// The world height of the ground under or over a point.
  float HeightAt(Vec3 worldPoint) const;

 private:
  physics::Shape MakeShape(Vec3 scale) const override;
};

}  // namespace engine
