#include "engine/physics/wheel.h"

#include "engine/physics/internal/simulation.h"

namespace engine {

using namespace physics;

namespace {

constexpr int TyreIterations = 5;
constexpr float SteepestGround = 0.3f;  // the cosine of the steepest slope that a wheel stands on
constexpr float BumpStopRate = 8;       // 1/s at which a bottomed-out wheel is pushed back
constexpr float FreeSpinDrag = 0.5f;    // 1/s
constexpr float SpinPerExcess = 8;      // m/s of wheel spin when the motor pushes twice what the tyre can take
constexpr float HardestLanding = 8;     // the most load that adds grip, in resting loads

/// A tyre rolls over a loose body lighter than that, which it would crush or knock aside, rather than stand on it: the
/// wheel pushes nothing, so it would ride up on a bin or a piece of debris as on a rock and kick its vehicle over.
bool IsTooLightToStandOn(const Collider& collider) {
  const Ref<Body> body = collider.AttachedBody();
  return body && !body->IsKinematic() && body->Mass < Wheel::LightestFooting;
}

/// One direction in which a wheel pushes its body, with the impulse given so far in this step.
struct Push {
  Push() = default;
  Push(const btRigidBody& body, Vec3 arm, Vec3 direction, Vec3 groundVelocity)
      : direction(ToBullet(direction)),
        lever(ToBullet(Cross(arm, direction))),
        turn(body.getInvInertiaTensorWorld() * lever * body.getAngularFactor()),
        groundSpeed(Dot(groundVelocity, direction)),
        Response(body.getInvMass() + lever.dot(turn)) {}

  float Speed(const btRigidBody& body) const {
    return body.getLinearVelocity().dot(direction) + body.getAngularVelocity().dot(lever) - groundSpeed;
  }
  void SetImpulse(btRigidBody& body, float impulse) {
    const float change = impulse - std::exchange(Impulse, impulse);
    body.setLinearVelocity(body.getLinearVelocity() + direction * (change * body.getInvMass()));
    body.setAngularVelocity(body.getAngularVelocity() + turn * change);
  }

 private:
  btVector3 direction{0, 0, 0}, lever{0, 0, 0}, turn{0, 0, 0};
  float groundSpeed = 0;

 public:
  float Response = 1;  // m/s gained per N s
  float Impulse = 0;
};

struct Tyre {
  Wheel* Of;
  Push Up, Along, Across;
  float Spring;     // N s from the spring and the damper
  float Overshoot;  // m past the top of the travel, or below 0 the travel left
  float MostLoad;   // N s
  float Softness;   // m/s of side slip per N s
  float Grip = 0;   // N s that one unit of grip is worth
};

/// The share of the weight on each wheel: the most even split that balances the body.
std::vector<float> WeightShares(const Rigid& rigid) {
  const float count = static_cast<float>(rigid.Wheels.size());
  std::vector<Vec2> places;
  Vec2 mean;
  for (const Wheel* wheel : rigid.Wheels) {
    places.push_back(rigid.Known.ToLocal(wheel->Object().Position()).XZ());
    mean += places.back() / count;
  }
  Vec2 spread{0.01f, 0.01f};
  for (const Vec2 place : places) spread += Scaled(place - mean, place - mean);
  const Vec2 offset = rigid.Centre.XZ() - mean;
  std::vector<float> shares;
  for (const Vec2 place : places) {
    shares.push_back(Max(0.2f / count, 1 / count + Dot({offset.x / spread.x, offset.y / spread.y}, place - mean)));
  }
  return shares;
}

Tyre MakeTyre(const Rigid& rigid, Wheel& wheel, float carriedMass, float step) {
  const btRigidBody& body = *rigid.Solver;
  const Hit& ground = wheel.Ground();
  const Vec3 up = wheel.Object().Up();
  const Vec3 heading = wheel.Object().Rotation() * DirectionOf(wheel.SteerAngle);
  const Vec3 along = ProjectOnPlane(heading, ground.Normal).Normalized();
  const Vec3 arm = ground.Point - FromBullet(body.getCenterOfMassPosition());
  const Vec3 raisedArm = arm - up * (Dot(arm, up) * (1 - wheel.Leverage));
  const Vec3 groundVelocity = ground.OtherBody ? Rigid::Of(*ground.OtherBody).VelocityBefore : Vec3{};
  Tyre tyre{&wheel,
            {body, arm, ground.Normal, groundVelocity},
            {body, raisedArm, along, groundVelocity},
            {body, raisedArm, Cross(ground.Normal, along), groundVelocity}};

  const float stiffness = carriedMass * Physics::Gravity / (wheel.Sag * wheel.SuspensionDistance);
  const float damping = Min(2 * wheel.Damping * std::sqrt(stiffness * carriedMass), 0.5f * carriedMass / step);
  const Vec3 velocity = rigid.Owner.Velocity() + Cross(rigid.Owner.AngularVelocity(), arm) - groundVelocity;
  const float squeeze = wheel.SuspensionDistance - Max(0, wheel.Extension());
  tyre.Spring = Max(0, stiffness * squeeze - damping * Dot(velocity, ground.Normal)) * step;
  tyre.Overshoot = -wheel.Extension();
  tyre.MostLoad = HardestLanding * carriedMass * Physics::Gravity * step;
  tyre.Softness = Abs(Dot(velocity, along)) * wheel.PeakSlip / Max(1e-4f, wheel.SideGrip * tyre.Spring);
  return tyre;
}

/// Brings one tyre's three impulses nearer to what the body's present motion calls for.
void Relax(btRigidBody& body, Tyre& tyre, float step) {
  const Wheel& wheel = *tyre.Of;
  const float leastSpeed = tyre.Overshoot * (tyre.Overshoot > 0 ? BumpStopRate : 1 / step);
  tyre.Up.SetImpulse(body, Max(tyre.Spring, tyre.Up.Impulse + (leastSpeed - tyre.Up.Speed(body)) / tyre.Up.Response));
  tyre.Grip = Min(tyre.Up.Impulse, tyre.MostLoad);

  const float motor = wheel.MotorTorque / wheel.Radius * step;
  const float brake = Abs(wheel.BrakeTorque) / wheel.Radius * step;
  const float toStop = tyre.Along.Impulse - tyre.Along.Speed(body) / tyre.Along.Response;
  const float mostAlong = wheel.ForwardGrip * tyre.Grip;
  tyre.Along.SetImpulse(body, Clamp(Clamp(toStop, motor - brake, motor + brake), -mostAlong, mostAlong));

  // A tyre that is busy driving or braking has less grip left for the side.
  const float busy = mostAlong > 0 ? tyre.Along.Impulse / mostAlong : 0;
  const float mostAcross = wheel.SideGrip * tyre.Grip * (1 - 0.3f * Square(busy));
  const float slip = tyre.Across.Speed(body) + tyre.Softness * tyre.Across.Impulse;
  tyre.Across.SetImpulse(
      body, Clamp(tyre.Across.Impulse - slip / (tyre.Across.Response + tyre.Softness), -mostAcross, mostAcross));
}

/// The speed of the tread, which differs from the ground's when the wheel spins or locks.
float TreadSpeed(const Tyre& tyre, float groundSpeed, float step) {
  const Wheel& wheel = *tyre.Of;
  const float most = Max(1e-3f, wheel.ForwardGrip * tyre.Grip / step * wheel.Radius);
  const float drive = Abs(wheel.MotorTorque) - Abs(wheel.BrakeTorque);
  if (-drive > most) return 0;
  return groundSpeed + Sign(wheel.MotorTorque) * SpinPerExcess * Clamp01(drive / most - 1);
}

}  // namespace

void Wheel::OnEnable() { Sim().Wheels.push_back(this); }

void Wheel::OnDisable() {
  std::erase(Sim().Wheels, this);
  grounded = false;
  load = spin = forwardSlip = sideSlip = 0;
}

void Suspension::Probe(const Rigid& rigid, Wheel& wheel) {
  const Node& node = wheel.Object();
  const Vec3 up = node.Up();
  // The ray starts above the hub, so that a hard landing cannot carry its start under the ground.
  const float reach = 2 * wheel.Radius;
  const auto hit = CastRay({node.Position() + up * wheel.Radius, -up}, reach + wheel.SuspensionDistance,
                           {Sim().CollidesWith[node.Layer()], false, &rigid.Owner, IsTooLightToStandOn});
  wheel.grounded = hit && Dot(hit->Normal, up) > SteepestGround;
  wheel.load = wheel.forwardSlip = wheel.sideSlip = 0;
  if (!wheel.grounded) return;
  wheel.ground = *hit;
  wheel.extension = hit->Distance - reach;
}

void Suspension::Drive(Rigid& rigid, float step) {
  btRigidBody& body = *rigid.Solver;
  const std::vector<float> shares = WeightShares(rigid);
  std::vector<Tyre> tyres;
  tyres.reserve(shares.size());
  for (std::size_t i = 0; i < shares.size(); ++i) {
    Wheel& wheel = *rigid.Wheels[i];
    Probe(rigid, wheel);
    wheel.spinAngle = Repeat(wheel.spinAngle + wheel.spin * RadToDeg * step, 360);
    wheel.spin *= wheel.BrakeTorque > 0 ? 0 : 1 - FreeSpinDrag * step;
    if (wheel.grounded) tyres.push_back(MakeTyre(rigid, wheel, shares[i] * rigid.Owner.Mass, step));
  }
  for (Tyre& tyre : tyres) tyre.Up.SetImpulse(body, tyre.Spring);
  for (int i = 0; i < TyreIterations; ++i) {
    // Going back and forth keeps the first wheel from pulling the vehicle to its side.
    for (Tyre& tyre : tyres) Relax(body, tyre, step);
    std::ranges::reverse(tyres);
  }
  for (const Tyre& tyre : tyres) {
    Wheel& wheel = *tyre.Of;
    const float groundSpeed = tyre.Along.Speed(body);
    const float tread = TreadSpeed(tyre, groundSpeed, step);
    wheel.load = tyre.Up.Impulse / step;
    wheel.spin = tread / wheel.Radius;
    wheel.forwardSlip = tread - groundSpeed;
    wheel.sideSlip = tyre.Across.Speed(body);
  }
}

}  // namespace engine
