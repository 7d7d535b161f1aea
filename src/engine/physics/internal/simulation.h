#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/random.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/system.h"

/// What stands behind the physics components. Only this folder's sources include it.
namespace engine::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(const Pose& pose) {
  const Quat q = pose.Rotation;
  return btTransform({q.x, q.y, q.z, q.w}, ToBullet(pose.Position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline Pose Relative(const Pose& frame, const Pose& pose) {
  return {frame.ToLocal(pose.Position), frame.Rotation.Inverse() * pose.Rotation};
}
inline Vec3 Divided(Vec3 a, Vec3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }

/// A collider's geometry at one scale.
struct Shape {
  std::unique_ptr<btCollisionShape> Solid;
  Vec3 Offset{};  // from the node to the shape's own origin
  std::unique_ptr<btStridingMeshInterface> Triangles{};
  std::shared_ptr<const void> Source{};  // the data that the shape points into
  const HeightField* Ground = nullptr;
};

/// A collider's place in the simulation.
struct Fixture {
  explicit Fixture(Collider& owner) : Owner(owner) {}

  static Fixture* Of(const Collider& collider) { return collider.fixture.get(); }
  bool IsLive() const { return Id != 0; }
  bool IsTrigger() const { return Owner.trigger; }
  /// Makes the shape at the node's present scale.
  void MakeForm();

  Collider& Owner;
  std::uint64_t Id = 0;  // new each time it is switched on; 0 while off
  Shape Form;
  Vec3 Scale;
  btTransform World;
  Rigid* Carrier = nullptr;
  Pose Local;           // of the shape, relative to the carrier's node
  int ChildIndex = -1;  // within the carrier's compound
  btDbvt* Tree = nullptr;
  btDbvtNode* Leaf = nullptr;
  btDbvtVolume Box;
  std::unique_ptr<btCollisionObject> Scenery;  // exists once a dynamic body has come near
  int QueueIndex = -1, FreshIndex = -1;
};

/// A body's place in the simulation.
struct Rigid {
  explicit Rigid(Body& owner) : Owner(owner) {}

  static Rigid& Of(const Body& body) { return *body.rigid; }
  bool IsDynamic() const { return !Owner.kinematic; }
  bool IsAwake() const { return !Solver || Solver->isActive(); }
  /// Measures the centre of mass, the inertia and the core, if the colliders have changed.
  void Measure();
  Vec3 Inertia() const { return Owner.ownInertia.value_or(UnitInertia * Owner.Mass); }
  /// Takes the body out of the solver, to be put together again before the next step.
  void Withdraw();
  void BeforeSolve(float step);
  void AfterSolve();
  /// Stops a body short of what its last step went through.
  void CatchTunnelling();

  Body& Owner;
  bool Live = false, Measured = false, Moved = true, Woken = false;
  std::vector<Fixture*> Fixtures;
  std::vector<Wheel*> Wheels;
  std::unique_ptr<btCompoundShape> Compound;
  std::unique_ptr<btRigidBody> Solver;
  Pose Known;  // the node's pose when the solver last agreed with it
  Vec3 Centre, UnitInertia;
  Vec3 Core;  // a sphere well inside the largest collider, relative to the node
  float CoreRadius = 0;
  const Collider* CoreCollider = nullptr;
  Vec3 VelocityBefore;                      // going into the solve
  std::array<Vec3, 4> Forces{}, Torques{};  // waiting, by `ForceMode`
  std::uint64_t Id = 0;                     // of its first collider
  int Depth = 0;                            // in the hierarchy

 private:
  void Assemble();
  void FollowNode(float step);
  void ApplyMass();
  void Accelerate(float step);

  float appliedMass = 0;
};

/// A joint's place in the simulation.
struct Link {
  explicit Link(Joint& owner) : Owner(owner) {}

  /// Remembers how the two bodies stand to each other.
  void Capture();
  void Refresh();
  void Withdraw();

  Joint& Owner;
  Pose OwnFrame, OtherFrame;  // relative to each body's node, with X along the axis
  Rigid* Own = nullptr;
  Rigid* Other = nullptr;
  std::unique_ptr<btTypedConstraint> Constraint;

 private:
  std::unique_ptr<btTypedConstraint> Make(const btTransform& own, const btTransform& other) const;
};

/// The wheels of one body, for one step.
class Suspension {
 public:
  /// Finds the ground under each wheel.
  static void Probe(const Rigid& rigid, Wheel& wheel);
  /// Applies the springs and the tyres to the solver's velocities.
  static void Drive(Rigid& rigid, float step);
};

/// Works out which colliders touch or overlap, and tells their components.
class Events {
 public:
  void GatherOverlaps();
  void GatherContacts(btDispatcher& dispatcher);
  void Raise();

 private:
  /// A collider as it was when an event was found.
  struct Party {
    Party() = default;
    explicit Party(const Fixture& fixture) : Who(fixture.Owner), Id(fixture.Id) {}
    /// Null if it has been switched off since.
    Fixture* Current() const;

    Ref<Collider> Who;
    std::uint64_t Id = 0;
  };
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  enum class Stage { Begin, Stay, End };

  struct Overlap {
    Party A, B;
    bool Found = true, New = true;
  };
  struct Touch {
    Party A, B;
    Vec3 Point, Normal, RelativeVelocity;  // as A sees them
    Key Bodies;
  };

  void FindOverlapsOf(const Fixture& fixture);
  static void Tell(Stage stage, const Party& own, const Party& other);
  static void Tell(Stage stage, const Touch& touch, bool mirrored);

  std::map<Key, Overlap> overlaps;
  std::map<Key, Touch> touches;
  std::vector<std::pair<Stage, Overlap>> overlapEvents;
  std::vector<std::pair<Stage, Touch>> touchEvents;
};

class Simulation : public System {
 public:
  Simulation();
  ~Simulation() override;

  void Add(Fixture& fixture);
  void Remove(Fixture& fixture);
  void Add(Rigid& rigid);
  void Remove(Rigid& rigid);
  /// Notes that a collider has moved or changed; `Settle` deals with it before anything looks.
  void Queue(Fixture& fixture);
  void Settle();
  /// Has the next step look for its trigger overlaps again.
  void Freshen(Fixture& fixture);
  Rigid* CarrierOf(const Node& node) const;
  /// Lets the solver know of the solid scenery inside `box`.
  void WakeScenery(const btDbvtVolume& box);
  /// Wakes whatever rests on something that is about to go.
  void WakeBodiesOn(const btCollisionObject& object);

  bool Collide(int layerA, int layerB) const { return CollidesWith[layerA] >> layerB & 1; }
  void Solve() override;

  btDiscreteDynamicsWorld& Dynamics() { return *dynamics; }

  // Casts and triggers search these trees. The solver only knows the bodies and the scenery near them.
  btDbvt SolidScenery, TriggerScenery, Carried;
  std::array<LayerMask, 32> CollidesWith;
  std::vector<Rigid*> Rigids;
  std::vector<Link*> Links;
  std::vector<Wheel*> Wheels;
  std::vector<Fixture*> Fresh;  // moved since the last search for overlaps; may hold nulls

 private:
  void Place(Fixture& fixture);
  void Attach(Fixture& fixture, Rigid* carrier);
  void Index(Fixture& fixture);
  void DropScenery(Fixture& fixture);
  void QueueBelow(const Node& node);
  void DropIgnoredContacts();
  void MoveNodes();

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
  std::unordered_map<const Node*, Rigid*> rigidOnNode;
  std::vector<Fixture*> queue;
  std::vector<Rigid*> moving;
  std::uint64_t lastId = 0;
  Events events;
};

inline Simulation& Sim() { return World<Simulation>(); }

/// The collider of one side of a contact point.
Fixture* FixtureAt(const btCollisionObject* object, int index);
/// Whether a convex shape touches a collider.
bool Touches(const btConvexShape& shape, const btTransform& at, const Fixture& fixture);
/// The nearest hit along a ray with a unit direction, without settling first.
std::optional<Hit> CastRay(const Ray& ray, float length, const Filter& filter);

/// Calls `visit` with each collider of `tree` whose box meets `box`.
template <class Visit>
void Within(const btDbvtNode* node, const btDbvtVolume& box, const Visit& visit) {
  if (!node || !Intersect(node->volume, box)) return;
  if (node->isleaf()) return visit(*static_cast<Fixture*>(node->data));
  Within(node->childs[0], box, visit);
  Within(node->childs[1], box, visit);
}

}  // namespace engine::physics
