/*
 * Runs the physics step and keeps Bullet's world in line with the scene. Colliders that change are
 * queued, and Settle gives each its carrier, shape and pose and files it in one of three box
 * trees. Solve settles first, prepares bodies and joints, steps Bullet once, then gathers
 * contacts, moves the nodes, gathers overlaps and raises the events. Bullet itself knows the
 * bodies and only the scenery that a dynamic body has come near. Two callbacks installed by the
 * constructor filter pairs by layer and complete each contact point with the colliders' own
 * values.
 */
#include "engine/physics/internal/simulation.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <algorithm>

namespace engine::physics {
namespace {

constexpr float TreeSlack = 0.5f;        // metres that a carried collider moves before its leaf is reinserted
constexpr float PoseTolerance = 0.004f;  // metres; above the rounding of a position at the world's edge
constexpr std::size_t LargeBatch = 2000;

/// The island of the body that a contact or a joint holds, or -1 if it holds none that moves.
int IslandOf(const btCollisionObject& a, const btCollisionObject& b) {
  return a.getIslandTag() >= 0 ? a.getIslandTag() : b.getIslandTag();
}

/// What a contact is known by whatever else is in the world: where its two objects stand, and where it touches.
std::array<float, 9> KeyOf(const btPersistentManifold& contact) {
  const btVector3 a = contact.getBody0()->getWorldTransform().getOrigin(),
                  b = contact.getBody1()->getWorldTransform().getOrigin();
  const btVector3 at =
      contact.getNumContacts() > 0 ? contact.getContactPoint(0).m_positionWorldOnB : btVector3(0, 0, 0);
  return {a.x(), a.y(), a.z(), b.x(), b.y(), b.z(), at.x(), at.y(), at.z()};
}

/// Solves each island by itself, its contacts in an order of their own: so that how a body moves does not hang on
/// what else is in the world, such as the far scenery that a graphics level switches on.
class IslandByIsland : public btSimulationIslandManager::IslandCallback {
 public:
  IslandByIsland(btConstraintSolver& solver, const btContactSolverInfo& info, btDispatcher& dispatcher,
                 btAlignedObjectArray<btTypedConstraint*>& joints)
      : solver(solver), info(info), dispatcher(dispatcher), joints(joints) {}

  void processIsland(btCollisionObject** bodies, int bodyCount, btPersistentManifold** contacts, int contactCount,
                     int island) override {
    // The solver works through contacts one after another, so their order affects the result.
    // Sorting by position makes it independent of the order in which Bullet found them; the stable
    // sort leaves contacts with equal keys as they came.
    std::stable_sort(
        contacts, contacts + contactCount,
        [](const btPersistentManifold* a, const btPersistentManifold* b) { return KeyOf(*a) < KeyOf(*b); });
    held.clear();
    for (int i = 0; i < joints.size(); ++i) {
      btTypedConstraint* joint = joints[i];
      // A negative island means that Bullet has not split the world and passes everything in one
      // call, so all joints belong to it.
      if (island < 0 || IslandOf(joint->getRigidBodyA(), joint->getRigidBodyB()) == island) held.push_back(joint);
    }
    solver.solveGroup(bodies, bodyCount, contacts, contactCount, held.empty() ? nullptr : held.data(),
                      static_cast<int>(held.size()), info, nullptr, &dispatcher);
  }

 private:
  btConstraintSolver& solver;
  const btContactSolverInfo& info;
  btDispatcher& dispatcher;
  btAlignedObjectArray<btTypedConstraint*>& joints;
  std::vector<btTypedConstraint*> held;
};

/// Kinematic velocities are worked out by the bodies themselves, and nothing is drawn from the solver's own poses.
class PlainWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 private:
  void saveKinematicState(btScalar) override {}
  void synchronizeMotionStates() override {}
  // Gravity is already part of the velocity that each body sets before the step.
  void applyGravity() override {}

  // Bullet's own version may merge small islands into one batch, which would let unrelated bodies
  // share a solve. Here each island reaches the solver by itself.
  void solveConstraints(btContactSolverInfo& info) override {
    btDispatcher& dispatcher = *getDispatcher();
    IslandByIsland islands(*m_constraintSolver, info, dispatcher, m_constraints);
    m_constraintSolver->prepareSolve(getNumCollisionObjects(), dispatcher.getNumManifolds());
    m_islandManager->buildAndProcessIslands(&dispatcher, this, &islands);
    m_constraintSolver->allSolved(info, nullptr);
  }
};

Fixture* FixtureOf(const btCollisionShape* shape) { return static_cast<Fixture*>(shape->getUserPointer()); }

// The part that touches may be a single triangle without a fixture, so the search climbs to the
// shape that has one. It relies on there being one in the chain.
Fixture* FixtureOf(const btCollisionObjectWrapper* part) {
  while (!FixtureOf(part->getCollisionShape())) part = part->m_parent;
  return FixtureOf(part->getCollisionShape());
}

// A shape without a fixture, such as a compound, is let through, as its layers can only be judged
// child by child.
bool ShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
  return !FixtureOf(a) || !FixtureOf(b) || Sim().Collide(FixtureOf(a)->Owner.Layer(), FixtureOf(b)->Owner.Layer());
}

/// The edges between the ground's triangles are not real: a contact there takes the normal of the face.
void UseFaceNormal(btManifoldPoint& point, const btCollisionObjectWrapper* ground, float side) {
  btVector3 normal;
  static_cast<const btTriangleShape*>(ground->getCollisionShape())->calcNormal(normal);
  // The face normal is first turned upwards. `side` then makes it point towards the first object,
  // as Bullet expects: downwards if the ground is the first, upwards if it is the second.
  normal *= Sign(normal.y()) * side;
  // The depth is measured along the old normal and has to be projected on the new one: -0.1 with a
  // dot product of 0.8 becomes -0.08.
  point.m_distance1 *= point.m_normalWorldOnB.dot(normal);
  point.m_normalWorldOnB = normal;
}

bool CompleteContact(btManifoldPoint& point, const btCollisionObjectWrapper* partA, int, int,
                     const btCollisionObjectWrapper* partB, int, int) {
  const Fixture& a = *FixtureOf(partA);
  const Fixture& b = *FixtureOf(partB);
  // Bullet's own indices are replaced by the place in the carrier's compound, which is what
  // FixtureAt expects when events are gathered.
  point.m_index0 = a.ChildIndex;
  point.m_index1 = b.ChildIndex;
  // Friction is the geometric mean, so 0.4 and 0.9 give 0.6, and one frictionless side makes the
  // whole contact frictionless. For bounce the livelier side wins.
  point.m_combinedFriction = std::sqrt(a.Owner.Friction * b.Owner.Friction);
  point.m_combinedRestitution = Max(a.Owner.Bounce, b.Owner.Bounce);
  if (a.Form.Ground) UseFaceNormal(point, partA, -1);
  if (b.Form.Ground) UseFaceNormal(point, partB, 1);
  return true;
}

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  // Contacts beyond the pool are still possible: Bullet then allocates them one by one.
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

// The absolute value is needed because a quaternion and its negative are the same rotation. The
// limit is about half a degree.
bool Differs(const Pose& a, const Pose& b) {
  return (a.Position - b.Position).LengthSquared() > Square(PoseTolerance) ||
         Abs(Dot(a.Rotation, b.Rotation)) < 0.99999f;
}

}  // namespace

// The index matters only for a body's compound; scenery has a single shape, which is its own
// answer.
Fixture* FixtureAt(const btCollisionObject* object, int index) {
  const btCollisionShape* shape = object->getCollisionShape();
  return FixtureOf(shape->isCompound() ? static_cast<const btCompoundShape*>(shape)->getChildShape(index) : shape);
}

Simulation::Simulation()
    : configuration(SmallPools()),
      dispatcher(&configuration),
      dynamics(std::make_unique<PlainWorld>(&dispatcher, &broadphase, &solver, &configuration)) {
  CollidesWith.fill(AllLayers);
  // These hooks are global in Bullet, not part of one world.
  gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = ShapesMayTouch;
  gContactAddedCallback = CompleteContact;
  // Without the relative threshold, a contact with the whole island is as precise as one with a crate.
  dispatcher.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
  dynamics->setGravity({0, 0, 0});
  // Bullet now refreshes the boxes of active objects only, so Place has to update the box of moved
  // scenery itself.
  dynamics->setForceUpdateAllAabbs(false);
  dynamics->getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

Simulation::~Simulation() = default;

void Simulation::Add(Fixture& fixture) {
  // The Id comes first, because Queue ignores a collider whose Id is 0.
  fixture.Id = ++lastId;
  Queue(fixture);
}

void Simulation::Remove(Fixture& fixture) {
  // The slot is emptied and not erased, since other fixtures hold their own indices into the same
  // vectors. Whoever walks these vectors must skip nulls.
  if (fixture.QueueIndex >= 0) queue[std::exchange(fixture.QueueIndex, -1)] = nullptr;
  if (fixture.FreshIndex >= 0) Fresh[std::exchange(fixture.FreshIndex, -1)] = nullptr;
  Attach(fixture, nullptr);
  DropScenery(fixture);
  if (fixture.Leaf) fixture.Tree->remove(fixture.Leaf);
  fixture.Leaf = nullptr;
  fixture.Tree = nullptr;
  fixture.Id = 0;
}

void Simulation::Add(Rigid& rigid) {
  rigid.Live = rigid.Moved = true;
  Rigids.push_back(&rigid);
  rigidOnNode[&rigid.Owner.Object()] = &rigid;
  // Colliders at or below the node may have been scenery or belonged to a body further up;
  // settling them again finds the new carrier.
  QueueBelow(rigid.Owner.Object());
}

void Simulation::Remove(Rigid& rigid) {
  rigid.Withdraw();
  rigid.Live = false;
  std::erase(Rigids, &rigid);
  // The node must be forgotten before the colliders are settled, so that they find the next body
  // above or become scenery.
  rigidOnNode.erase(&rigid.Owner.Object());
  for (Fixture* fixture : std::exchange(rigid.Fixtures, {})) {
    fixture->Carrier = nullptr;
    Queue(*fixture);
  }
}

void Simulation::QueueBelow(const Node& node) {
  for (const auto& collider : node.GetAllInChildren<Collider>(Search::ActiveOnly)) Queue(*Fixture::Of(*collider));
}

void Simulation::Queue(Fixture& fixture) {
  if (!fixture.IsLive() || fixture.QueueIndex >= 0) return;
  fixture.QueueIndex = static_cast<int>(queue.size());
  queue.push_back(&fixture);
}

void Simulation::Freshen(Fixture& fixture) {
  if (fixture.FreshIndex >= 0) return;
  fixture.FreshIndex = static_cast<int>(Fresh.size());
  Fresh.push_back(&fixture);
}

void Simulation::Settle() {
  if (queue.size() > LargeBatch) {
    // Scenery arrives street by street, and a tree filled in that order would be little better than a list.
    Dice dice;
    for (int i = static_cast<int>(queue.size()) - 1; i > 0; --i) std::swap(queue[i], queue[dice.Int(0, i + 1)]);
  }
  // The loop walks the queue itself, so nothing that Place calls may add to it.
  for (Fixture* fixture : queue) {
    if (!fixture) continue;
    fixture->QueueIndex = -1;
    Place(*fixture);
  }
  queue.clear();
}

// The search starts at the node itself and goes up, so the nearest body wins where bodies are
// nested.
Rigid* Simulation::CarrierOf(const Node& node) const {
  for (const Node* above = &node; above; above = above->Parent().Get()) {
    if (const auto found = rigidOnNode.find(above); found != rigidOnNode.end()) return found->second;
  }
  return nullptr;
}

void Simulation::Place(Fixture& fixture) {
  const Node& node = fixture.Owner.Object();
  // A shape is made for one scale. Before it is replaced, the compound and the scenery object that
  // point to it have to go, which is what Attach and DropScenery see to.
  if (fixture.Form.Solid && (node.WorldScale() - fixture.Scale).LengthSquared() > 1e-6f) {
    Attach(fixture, nullptr);
    DropScenery(fixture);
    fixture.Form = {};
  }
  if (!fixture.Form.Solid) fixture.MakeForm();
  const Pose pose = node.WorldPose() * Pose{fixture.Form.Offset};
  fixture.World = ToBullet(pose);
  // The carrier has to be known before Index runs, as it decides the tree.
  Attach(fixture, CarrierOf(node));
  Index(fixture);
  if (fixture.Carrier || fixture.IsTrigger()) Freshen(fixture);

  if (Rigid* carrier = fixture.Carrier; carrier && !fixture.IsTrigger()) {
    const Pose local = Relative(carrier->Owner.Object().WorldPose(), pose);
    // When a body moves as a whole, its colliders keep their local pose and stop here. `Local` is
    // left as it was, so small shifts add up until they pass the tolerance.
    if (carrier->Solver && !Differs(local, fixture.Local)) return;
    fixture.Local = local;
    if (!carrier->Solver) return;
    // Only the child moves; the centre of mass and the inertia stay as they were measured.
    carrier->Compound->updateChildTransform(fixture.ChildIndex,
                                            ToBullet(Pose{local.Position - carrier->Centre, local.Rotation}));
    carrier->Woken = true;
  } else if (fixture.Scenery) {
    fixture.Scenery->setWorldTransform(fixture.World);
    dynamics->updateSingleAabb(fixture.Scenery.get());
  }
}

void Simulation::Attach(Fixture& fixture, Rigid* carrier) {
  if (fixture.Carrier == carrier) return;
  // Both the old and the new carrier lose their compound, as its set of children changes. A
  // trigger is not part of it, so it can change carriers without a rebuild.
  for (Rigid* changed : {fixture.Carrier, carrier}) {
    if (changed && !fixture.IsTrigger()) changed->Withdraw();
  }
  if (fixture.Carrier) std::erase(fixture.Carrier->Fixtures, &fixture);
  fixture.Carrier = carrier;
  if (!carrier) return;
  carrier->Fixtures.push_back(&fixture);
  DropScenery(fixture);
}

void Simulation::Index(Fixture& fixture) {
  btVector3 low, high;
  fixture.Form.Solid->getAabb(fixture.World, low, high);
  fixture.Box = btDbvtVolume::FromMM(low, high);
  // Bullet enlarges the volume that is passed to `update` by the slack. The copy keeps
  // `fixture.Box` exact for the overlap tests, while small moves stay within the enlarged leaf.
  btDbvtVolume box = fixture.Box;
  btDbvt* tree = fixture.Carrier ? &Carried : (fixture.IsTrigger() ? &TriggerScenery : &SolidScenery);
  if (tree == fixture.Tree) {
    tree->update(fixture.Leaf, box, TreeSlack);
    return;
  }
  if (fixture.Leaf) fixture.Tree->remove(fixture.Leaf);
  fixture.Tree = tree;
  fixture.Leaf = tree->insert(box, &fixture);
}

// The solver walks all its objects several times a step, so scenery only gets a proxy and never joins that list.
void Simulation::WakeScenery(const btDbvtVolume& box) {
  Within(SolidScenery.m_root, box, [&](Fixture& fixture) {
    if (fixture.Scenery) return;
    auto& object = *(fixture.Scenery = std::make_unique<btCollisionObject>());
    object.setCollisionShape(fixture.Form.Solid.get());
    object.setWorldTransform(fixture.World);
    object.forceActivationState(ISLAND_SLEEPING);
    // The filters let scenery meet only dynamic bodies. Later calls for the same fixture return at
    // the top, so the proxy is made once and lasts until DropScenery.
    object.setBroadphaseHandle(
        broadphase.createProxy(fixture.Box.Mins(), fixture.Box.Maxs(), fixture.Form.Solid->getShapeType(), &object,
                               btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter, &dispatcher));
  });
}

void Simulation::DropScenery(Fixture& fixture) {
  if (!fixture.Scenery) return;
  // Bodies are woken first, because destroying the proxy also removes the manifolds by which they
  // are found.
  WakeBodiesOn(*fixture.Scenery);
  broadphase.destroyProxy(fixture.Scenery->getBroadphaseHandle(), &dispatcher);
  fixture.Scenery.reset();
}

void Simulation::WakeBodiesOn(const btCollisionObject& object) {
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    if (manifold.getBody0() == &object) manifold.getBody1()->activate();
    if (manifold.getBody1() == &object) manifold.getBody0()->activate();
  }
}

// ShapesMayTouch keeps new pairs of ignored layers apart, but a manifold made before the layers
// were changed can outlast that. Both bodies are woken so that something resting on the other
// starts to fall. The first point stands for the whole manifold.
void Simulation::DropIgnoredContacts() {
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    if (manifold.getNumContacts() == 0) continue;
    const btManifoldPoint& point = manifold.getContactPoint(0);
    if (Collide(FixtureAt(manifold.getBody0(), point.m_index0)->Owner.Layer(),
                FixtureAt(manifold.getBody1(), point.m_index1)->Owner.Layer())) {
      continue;
    }
    manifold.clearManifold();
    manifold.getBody0()->activate();
    manifold.getBody1()->activate();
  }
}

// Parents go first, or they would drag along the bodies below them that have already been placed.
void Simulation::MoveNodes() {
  moving.clear();
  for (Rigid* rigid : Rigids) {
    // A body that has just fallen asleep but still has a velocity is taken once more, so that
    // AfterSolve can set it to zero.
    if (rigid->IsDynamic() && (rigid->IsAwake() || rigid->Owner.Velocity() != Vec3::Zero)) moving.push_back(rigid);
  }
  std::ranges::stable_sort(moving, {}, &Rigid::Depth);
  for (Rigid* rigid : moving) rigid->AfterSolve();
  // The casts in CatchTunnelling do not settle by themselves, so the trees must hold the new poses
  // first. `Known` is updated only after the casts, which start from the old pose, and the second
  // Settle takes in what was pulled back.
  Settle();
  for (Rigid* rigid : moving) rigid->CatchTunnelling();
  for (Rigid* rigid : moving) rigid->Known = rigid->Owner.Object().WorldPose();
  Settle();
}

void Simulation::Solve() {
  const float step = Clock::Step();
  Settle();
  // Wheels are handed to their carriers anew in each step and cleared once used, so a wheel may
  // change bodies between steps.
  for (Wheel* wheel : Wheels) {
    if (Rigid* carrier = CarrierOf(wheel->Object())) carrier->Wheels.push_back(wheel);
  }
  for (Rigid* rigid : Rigids) {
    rigid->BeforeSolve(step);
    rigid->Wheels.clear();
  }
  // Joints come after the bodies, since BeforeSolve may just have rebuilt the Bullet bodies that
  // they connect.
  for (Link* link : Links) link->Refresh();
  DropIgnoredContacts();
  // With 0 substeps Bullet advances exactly once by the given step, without dividing or saving up
  // time.
  dynamics->stepSimulation(step, 0);
  // Contacts are read before the nodes move, while the child indices in the manifolds still match
  // the compounds. Overlaps need the new poses and come after. Events go last, because a callback
  // may switch off or destroy what the earlier stages work on.
  events.GatherContacts(dispatcher);
  MoveNodes();
  events.GatherOverlaps();
  events.Raise();
}

}  // namespace engine::physics
