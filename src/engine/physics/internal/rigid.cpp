/*
 * Takes one body through a step: builds its Bullet body, gives it velocities before the solve and
 * brings pose and velocity back to the node afterwards. `Known`, the node pose that the solver
 * last agreed with, links these stages: moves of the node, kinematic speeds and the path checked
 * for tunnelling are all measured from it. Bullet places a body by its centre of mass and the node
 * by its own origin, so poses are shifted by `Centre` on the way in and out. Withdraw discards the
 * Bullet body, and the next BeforeSolve builds it again.
 */
#include "engine/physics/internal/simulation.h"
#include "engine/scene/log.h"

namespace engine::physics {
namespace {

constexpr float TeleportSpeed = 150;  // m/s; a kinematic body that seems faster was put there, and pushes nothing
constexpr float RestingSpeed = 0.08f;

Bounds BoundsOf(const btCollisionShape& shape, const Pose& pose) {
  btVector3 low, high;
  shape.getAabb(ToBullet(pose), low, high);
  return {FromBullet(low), FromBullet(high)};
}

// Bits 0, 1 and 2 stand for X, Y and Z: 5 gives (0, 1, 0), which leaves only Y free.
Vec3 FreeAxes(int frozen) { return {frozen & 1 ? 0.f : 1.f, frozen & 2 ? 0.f : 1.f, frozen & 4 ? 0.f : 1.f}; }

// Lasting modes are spread over time and sudden ones count in full: with a step of 0.02, a lasting
// 10 adds 0.2 and a sudden 10 adds 10.
Vec3 Waiting(const std::array<Vec3, 4>& byMode, ForceMode lasting, ForceMode sudden, float step) {
  return byMode[static_cast<int>(lasting)] * step + byMode[static_cast<int>(sudden)];
}

}  // namespace

void Rigid::Measure() {
  if (Measured) return;
  // While the body is not live the flag stays false, so each call measures afresh.
  Measured = Live;
  Bounds all;
  Vec3 weighted;
  float total = 0, largest = 0;
  CoreRadius = 0;
  for (const Fixture* fixture : Fixtures) {
    if (fixture->IsTrigger()) continue;
    const Bounds box = BoundsOf(*fixture->Form.Solid, fixture->Local);
    // The size is taken without the collider's rotation, which would inflate the box and with it
    // the volume used as weight.
    const Vec3 size = BoundsOf(*fixture->Form.Solid, {}).Size();
    const float volume = size.x * size.y * size.z;
    all.Include(box);
    weighted += box.Centre() * volume;
    total += volume;
    if (volume <= largest) continue;
    largest = volume;
    Core = box.Centre();
    CoreCollider = &fixture->Owner;
    // The radius is less than half the shortest side, so the sphere stays inside the box: sides of
    // 1, 2 and 4 give 0.35. Without a solid collider it stays 0, and CatchTunnelling then does
    // nothing.
    CoreRadius = Min(size.x, Min(size.y, size.z)) * 0.35f;
  }
  // Box centres are weighted by volume: volumes 1 and 3 at x = 0 and x = 4 give x = 3.
  Centre = Owner.ownCentre.value_or(total > 0 ? weighted / total : Vec3{});
  // A body without solid colliders is measured as a unit cube, and thin ones get at least 0.1 a
  // side, so that the inertia does not come near zero and can be divided by.
  const Vec3 size = all.IsEmpty() ? Vec3::One : Max(all.Size(), Vec3::One * 0.1f);
  const Vec3 squared = Scaled(size, size);
  UnitInertia = Vec3{squared.y + squared.z, squared.x + squared.z, squared.x + squared.y} / 12;
}

// Order matters: joints refer to the Bullet body and go first, neighbours are woken while the
// manifolds that name them still exist, and the compound goes last because the body points to it.
void Rigid::Withdraw() {
  Measured = false;
  if (!Solver) return;
  for (Link* link : Sim().Links) {
    if (link->Own == this || link->Other == this) link->Withdraw();
  }
  Sim().WakeBodiesOn(*Solver);
  Sim().Dynamics().removeRigidBody(Solver.get());
  Solver.reset();
  Compound.reset();
}

void Rigid::Assemble() {
  Measure();
  Compound = std::make_unique<btCompoundShape>(true, static_cast<int>(Fixtures.size()));
  for (Fixture* fixture : Fixtures) {
    if (fixture->IsTrigger()) continue;
    // The index is what leads from a contact point back to this fixture. Triggers are left out of
    // the compound and so make no contacts.
    fixture->ChildIndex = Compound->getNumChildShapes();
    if (fixture->ChildIndex == 0) Id = fixture->Id;
    // Bullet takes the compound's origin as the centre of mass, so children are placed relative to
    // `Centre`.
    Compound->addChildShape(ToBullet(Pose{fixture->Local.Position - Centre, fixture->Local.Rotation}),
                            fixture->Form.Solid.get());
  }
  Known = Owner.Object().WorldPose();
  Solver = std::make_unique<btRigidBody>(0, nullptr, Compound.get());
  Solver->setCenterOfMassTransform(ToBullet(Known * Pose{Centre}));
  Solver->setFlags(0);
  Solver->setSleepingThresholds(RestingSpeed, RestingSpeed);
  // Zero differs from the owner's mass, which makes ApplyMass set mass and inertia on the new
  // Bullet body.
  appliedMass = 0;
  if (IsDynamic()) ApplyMass();
  Solver->setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                            (IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT));
  // Bullet needs both sides to accept a pair. Kinematic bodies accept only the default group, the
  // dynamic bodies, and a body without solid colliders accepts nothing.
  const int group = IsDynamic() ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::KinematicFilter;
  const int meets = IsDynamic() ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::DefaultFilter;
  Sim().Dynamics().addRigidBody(Solver.get(), group, Compound->getNumChildShapes() > 0 ? meets : 0);
  Moved = Woken = true;
}

void Rigid::ApplyMass() {
  if (appliedMass == Owner.Mass) return;
  appliedMass = Owner.Mass;
  Solver->setMassProps(appliedMass, ToBullet(Inertia()));
  // setMassProps changes only the local inertia; the world tensor that the solver reads has to be
  // refreshed.
  Solver->updateInertiaTensor();
  Woken = true;
}

void Rigid::FollowNode(float step) {
  const Pose now = Owner.Object().WorldPose();
  if (now.Position == Known.Position && now.Rotation == Known.Rotation) return;
  Solver->setCenterOfMassTransform(ToBullet(now * Pose{Centre}));
  Solver->setInterpolationWorldTransform(Solver->getWorldTransform());
  // The speed is that of the centre of mass, so turning about a distant origin counts too. With a
  // step of 0.02, a move of 0.1 m gives 5 m/s; one of 4 m would give 200 and leaves the velocity
  // at the zero set in BeforeSolve.
  const Vec3 velocity = (now.ToWorld(Centre) - Known.ToWorld(Centre)) / step;
  if (!IsDynamic() && velocity.Length() < TeleportSpeed) {
    const Vec3 spin = (now.Rotation * Known.Rotation.Inverse()).AxisTimesAngle() * DegToRad / step;
    Solver->setLinearVelocity(ToBullet(velocity));
    Solver->setAngularVelocity(ToBullet(ClampLength(spin, Owner.MaxAngularSpeed)));
  }
  Known = now;
  Woken = true;
}

void Rigid::BeforeSolve(float step) {
  if (!Solver) Assemble();
  // A kinematic body that has stopped would otherwise keep the velocity of its last move and go on
  // pushing things.
  if (!IsDynamic()) {
    Solver->setLinearVelocity({0, 0, 0});
    Solver->setAngularVelocity({0, 0, 0});
  }
  if (std::exchange(Moved, false)) FollowNode(step);
  if (IsDynamic()) {
    ApplyMass();
    if (Woken || !Wheels.empty()) Solver->activate();
    if (Solver->isActive()) Accelerate(step);
  } else {
    Solver->forceActivationState(Woken ? ACTIVE_TAG : ISLAND_SLEEPING);
    Solver->setDeactivationTime(0);
    if (Woken) std::ranges::for_each(Wheels, [&](Wheel* wheel) { Suspension::Probe(*this, *wheel); });
  }
  Woken = false;
  // Read last, so that it includes the forces, gravity, drag and wheels of this step; contact
  // events take their relative velocity from it.
  VelocityBefore = FromBullet(Solver->getLinearVelocity());
}

void Rigid::Accelerate(float step) {
  using enum ForceMode;
  const Quat turn = Known.Rotation;
  // Torque is turned into the body's own frame, where the inertia is given per axis, divided there
  // and turned back.
  Vec3 velocity = Owner.velocity + Waiting(Forces, Force, Impulse, step) / Owner.Mass +
                  Waiting(Forces, Acceleration, VelocityChange, step);
  Vec3 spin = Owner.angularVelocity + Waiting(Torques, Acceleration, VelocityChange, step) +
              turn * Divided(turn.Inverse() * Waiting(Torques, Force, Impulse, step), Inertia());
  if (Owner.UseGravity) velocity.y -= Physics::Gravity * step;
  Forces = Torques = {};
  if (!velocity.IsFinite() || !spin.IsFinite()) {
    Log::Error(Format("The velocity of {} is not a number", Owner.Object().Path()));
    velocity = spin = {};
  }

  // The rotation bits lie three places above those for movement: a value of 8 becomes 1 and stops
  // turning about X.
  const Vec3 moves = FreeAxes(Owner.FrozenAxes), turns = FreeAxes(Owner.FrozenAxes >> 3);
  Solver->setLinearFactor(ToBullet(moves));
  Solver->setAngularFactor(ToBullet(turns));
  Solver->setLinearVelocity(ToBullet(velocity));
  Solver->setAngularVelocity(ToBullet(spin));
  // Drive works on the solver's velocities, so they are set before it and read back after it for
  // drag. The floor of 0 keeps strong drag from reversing the motion: drag 60 at a step of 0.02
  // would give -0.2.
  if (!Wheels.empty()) Suspension::Drive(*this, step);
  velocity = Scaled(FromBullet(Solver->getLinearVelocity()), moves) * Max(0, 1 - Owner.Drag * step);
  spin = Scaled(FromBullet(Solver->getAngularVelocity()), turns) * Max(0, 1 - Owner.AngularDrag * step);
  Solver->setLinearVelocity(ToBullet(velocity));
  Solver->setAngularVelocity(ToBullet(ClampLength(spin, Owner.MaxAngularSpeed)));

  Depth = 0;
  for (Ref<Node> above = Owner.Object().Parent(); above; above = above->Parent()) ++Depth;
  btVector3 low, high;
  Solver->getAabb(low, high);
  // Scenery must be known to Bullet before the solve. At 30 m/s and a step of 0.02 the box grows
  // by 0.2 + 0.6 = 0.8 m on each side.
  const btVector3 reach = btVector3(1, 1, 1) * (0.2f + velocity.Length() * step);
  Sim().WakeScenery(btDbvtVolume::FromMM(low - reach, high + reach));
}

void Rigid::AfterSolve() {
  const bool awake = Solver->isActive();
  Owner.velocity = awake ? FromBullet(Solver->getLinearVelocity()) : Vec3{};
  Owner.angularVelocity = awake ? ClampLength(FromBullet(Solver->getAngularVelocity()), Owner.MaxAngularSpeed) : Vec3{};
  const btTransform& centre = Solver->getWorldTransform();
  // Reading a frozen rotation back through the solver's matrix would let it drift.
  const bool frozen = (Owner.FrozenAxes & FrozenRotation) == FrozenRotation;
  const Quat rotation = frozen ? Known.Rotation : FromBullet(centre.getRotation()).Normalized();
  Owner.Object().SetPose({FromBullet(centre.getOrigin()) - rotation * Centre, rotation});
}

// Follows the core sphere from `Known` to the new pose, so it must run before MoveNodes updates
// `Known`. The ray is longer by the radius to allow for the front of the sphere. A hit on another
// body is ignored if the two close in by less than the radius per step, as when they travel
// together.
void Rigid::CatchTunnelling() {
  Node& node = Owner.Object();
  const Vec3 from = Known.ToWorld(Core);
  const Vec3 path = node.WorldPose().ToWorld(Core) - from;
  const float length = path.Length();
  if (CoreRadius == 0 || length <= CoreRadius) return;
  const Vec3 direction = path / length;
  const auto hit =
      CastRay({from, direction}, length + CoreRadius, {Sim().CollidesWith[CoreCollider->Layer()], false, &Owner});
  if (!hit ||
      (hit->OtherBody && Dot(Owner.velocity - hit->OtherBody->Velocity(), direction) * Clock::Step() < CoreRadius))
    return;
  // The collider is left a little inside what it hit, so that the next step finds the contact.
  const Vec3 back = direction * (Max(0, hit->Distance - CoreRadius) - length);
  // With a hit at 2, a radius of 0.35 and a path of 3, the body goes back by 1.35. Node and solver
  // are shifted alike so that they still agree.
  node.Move(back);
  Solver->translate(ToBullet(back));
}

}  // namespace engine::physics
