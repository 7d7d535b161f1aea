/*
 * Turns a car's inputs into wheel torques, steering angles and body forces in the physics step,
 * and into wheel poses, sounds and lamps in the frame step. OnStep works in a fixed order: it
 * measures the speeds, settles the pedals, picks the gear, loads the wheels and then adds the
 * steadying forces. Later stages lean on members that earlier ones have set, such as `steer`,
 * `shiftPause` and `wheelsDown`, while OnFrame reads `skid`, `rpm` and `braking` as the last step
 * left them. Hard contacts swap panel meshes for dented copies, and a repair puts back the meshes
 * remembered at creation.
 */
#include "packages/driving/car_controller.h"

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel.h"
#include "engine/render/light.h"
#include "engine/render/marks.h"

namespace driving {

using namespace engine;

namespace {

constexpr float Kmh = 3.6f;
constexpr float IdleRpm = 900, MaxRpm = 7000;
constexpr float StartSeconds = 1;
constexpr float SteerRate = 5;         // full locks per second
constexpr float EngineBraking = 1.2f;  // m/s²
constexpr float BoostedTopSpeed = 1.4f;
constexpr float SlidingGrip = 0.4f;  // the share of the rear grip that the handbrake leaves
constexpr float BlinkPeriod = 0.7f;
constexpr float DentingSpeed = 8;                      // m/s
constexpr float DentingMass = 200;                     // kg; anything lighter leaves no mark
constexpr float DentReach = 1.3f, DeepestDent = 0.3f;  // metres

/// `shape` pushed in about a point, and creased, but never farther from `sound` than the deepest dent.
MeshPtr Dented(const MeshPtr& shape, const Mesh& sound, Vec3 point, Vec3 push) {
  if (std::ranges::none_of(sound.Vertices, [&](const Vertex& v) { return Distance(v.Position, point) < DentReach; }))
    return shape;
  // The dent goes into a fresh copy, because at the first blow `shape` is the very mesh that
  // `soundPanels` keeps for repairs. One index serves both meshes, so their vertices must match in
  // number and order.
  const auto dented = std::make_shared<Mesh>();
  dented->Vertices = shape->Vertices;
  dented->Indices = shape->Indices;
  dented->Sections = shape->Sections;
  for (size_t i = 0; i < sound.Vertices.size(); ++i) {
    const Vec3 rest = sound.Vertices[i].Position;
    const Vec3 crease{std::sin(rest.y * 9 + rest.z * 5), std::sin(rest.z * 8 + rest.x * 7), std::sin(rest.x * 6)};
    const float share = InverseLerp(DentReach, 0, Distance(rest, point));
    Vertex& vertex = dented->Vertices[i];
    // Earlier dents are part of `moved`, so blows add up until the clamp at 0.3 m from rest. A
    // vertex 0.65 m from the point takes half the push.
    const Vec3 moved = vertex.Position - rest + (push + crease * (push.Length() * 0.25f)) * share;
    vertex.Position = rest + ClampLength(moved, DeepestDent);
    vertex.Normal = (sound.Vertices[i].Normal + crease * (Distance(vertex.Position, rest) * 2.5f)).Normalized();
  }
  dented->RecalculateBounds();
  return dented;
}

}  // namespace

void CarController::OnCreate() {
  body = Object().Get<Body>();
  maximumBrideSpeedCurrent = maximumBrideSpeedDefaultInit;
  // `soundPanels` runs parallel to `Panels` by index, so the panels must be set before this runs
  // and keep their number and order afterwards.
  for (const auto& panel : Panels) soundPanels.push_back(panel->Shape);
  if (Wheels.size() > 1) {
    // Measures along the car from the first wheel to the last, so the list has to begin on one
    // axle and end on the other. With fewer than two wheels the default of 2.7 m stays.
    wheelbase = Abs(Dot(Wheels.front().Collider->Object().Position() - Wheels.back().Collider->Object().Position(),
                        Object().Forward()));
  }
}

void CarController::OnDisable() {
  ShowLamps(false);
  if (SkidSound) SkidSound->Stop();
}

void CarController::StartEngine() {
  forceStopEngine = engineRunning = false;
  if (StartSound) StartSound->Play();
  // A second start within the second replaces the pending call and waits the full time again.
  CancelCall(&CarController::FinishStart);
  CallAfter(StartSeconds, &CarController::FinishStart);
}

void CarController::FinishStart() {
  // KillEngine leaves the pending call in place; this flag is what makes it come to nothing.
  if (forceStopEngine) return;
  engineRunning = true;
  fuelInput = 1;
}

void CarController::KillEngine() {
  forceStopEngine = true;
  engineRunning = false;
  fuelInput = 0;
  if (EngineSound) EngineSound->Stop();
  if (StartSound) StartSound->Stop();
}

// The wheel angle whose turning circle asks for `Cornering` at this speed. With a 2.7 m wheelbase
// and 19 m/s², 20 m/s gives atan(51.3 / 400), about 7.3 degrees; below roughly 8.4 m/s the 36
// degrees of `SteerLock` take over.
float CarController::LockAtSpeed() const {
  return Min(SteerLock, std::atan(wheelbase * Cornering / Max(1, Square(forwardSpeed))) * RadToDeg);
}

// Inverts what WorkWheels does with `steer`, so both must use the same lock. A 50 m radius at 20
// m/s needs about 3.1 of the 7.3 degrees, an input near 0.42.
float CarController::SteerFor(float curvature) const {
  return Clamp(std::atan(curvature * wheelbase) * RadToDeg / LockAtSpeed(), -1, 1);
}

CarController::Pedals CarController::ReadPedals() const {
  if (!canControl) return {0, 1, 0, 0};
  const float gas = engineRunning ? Clamp(gasInput, -1, 1) * fuelInput : 0;
  Pedals pedals{gas, Clamp01(brakeInput), Clamp01(handbrakeInput), Clamp(steerInput, -1, 1)};
  // Gas against the direction of travel works as a brake until the car is slower than 1 m/s. At 10
  // m/s forwards, a gas of -1 gives no drive and full brake; once nearly stopped it drives
  // backwards, with the brake input dropped so that it can't hold the car.
  if (gas != 0 && Sign(gas) * forwardSpeed < -1) {
    pedals.drive = 0;
    pedals.brake = Max(pedals.brake, Abs(gas));
  } else if (gas < 0) {
    pedals.brake = 0;
  }
  return pedals;
}

void CarController::OnStep() {
  const Vec3 velocity = body->Velocity();
  forwardSpeed = Dot(velocity, Object().Forward());
  sideSpeed = Dot(velocity, Object().Right());
  if (body->IsKinematic()) return;

  const Pedals pedals = ReadPedals();
  braking = pedals.brake > 0.1f;
  steer = MoveTowards(steer, pedals.steer, SteerRate * Clock::Delta());
  Shift(pedals.drive);
  WorkWheels(pedals);
  Steady(pedals);
  body->SetVelocity(ClampLength(velocity, maximumBrideSpeedCurrent / Kmh));
}

void CarController::Shift(float drive) {
  const float dt = Clock::Delta();
  const auto topOf = [&](int g) {
    return g < 0 ? ReverseSpeed : TopSpeed / Kmh * std::pow(static_cast<float>(g) / Gears, 0.85f) * 1.1f;
  };
  const float speed = Abs(forwardSpeed);
  shiftPause = Max(0, shiftPause - dt);
  if (forwardSpeed < -0.5f) {
    gear = -1;
  } else if (gear < 0) {
    // Changing down waits for a much lower speed than changing up, or the box would hunt between
    // two gears. With the default tuning first gear tops out near 16.3 m/s, so second comes in at
    // 15.0 and is left again at 11.4.
    gear = 1;
  } else if (gear < Gears && speed > topOf(gear) * 0.92f) {
    ++gear;
    shiftPause = 0.12f;
  } else if (gear > 1 && speed < topOf(gear - 1) * 0.7f) {
    --gear;
  }
  // With no wheel down the gas alone sets the revs, so the engine races in the air. `wheelsDown`
  // is still the count from the previous step here.
  const float revs = Max(speed / topOf(gear), Abs(drive) * (wheelsDown > 0 ? 0.25f : 1));
  rpm = Lerp(rpm, engineRunning ? Lerp(IdleRpm, MaxRpm, revs) : 0, 10 * dt);
}

void CarController::WorkWheels(const Pedals& pedals) {
  const float speed = Abs(forwardSpeed);
  const float top = pedals.drive < 0 ? ReverseSpeed : TopSpeed / Kmh * (boostInput > 1 ? BoostedTopSpeed : 1);
  // Pull sinks to 62% at top speed and then fades to nothing over the next 4%: from 58.3 m/s to
  // about 60.7 with the default 210 km/h.
  const float pull = Acceleration * boostInput * Lerp(1, 0.62f, speed / top) * InverseLerp(top * 1.04f, top, speed);
  const float drive = pedals.drive * pull * (shiftPause > 0 ? 0.35f : 1);
  // Left alone at a crawl, the car holds itself rather than roll down a slope.
  const float coasting = pedals.drive != 0 ? 0 : (speed < 1 ? Braking / 2 : EngineBraking);
  const float grip = Cornering / Physics::Gravity;

  wheelsDown = 0;
  float slide = 0;
  for (const CarWheel& corner : Wheels) {
    Wheel& wheel = *corner.Collider;
    // The car's mass is shared equally among the wheels, which are all driven: 1200 kg on four
    // wheels of 0.3 m gives 90 Nm for 1 m/s².
    const float torque = body->Mass / Wheels.size() * wheel.Radius;  // per m/s² of the car
    const float handbrake = corner.Front ? 0 : pedals.handbrake;
    wheel.SteerAngle = corner.Front ? steer * LockAtSpeed() : 0;
    wheel.MotorTorque = drive * torque * (1 - pedals.handbrake);
    wheel.BrakeTorque = Max(Max(pedals.brake, handbrake * 1.5f) * Braking, coasting) * torque;
    wheel.SideGrip = corner.Front ? grip : grip * Lerp(1.15f, SlidingGrip, handbrake);
    // Some side slip is normal at speed and is taken off first: 1.4 at 20 m/s. Wheels in the air
    // count as not slipping, so they leave no marks.
    const float slip = wheel.IsGrounded() ? Abs(wheel.SideSlip()) - speed * 0.07f + Abs(wheel.ForwardSlip()) * 0.4f : 0;
    if (corner.SkidMark)
      corner.SkidMark->Emitting = wheel.IsGrounded() && (slip > 1.5f || (pedals.brake > 0.9f && speed > 12));
    slide = Max(slide, slip);
    wheelsDown += wheel.IsGrounded();
  }
  if (pedals.brake > 0.9f && wheelsDown > 0) slide = Max(slide, Min(3, speed * 0.2f));
  skid = Lerp(skid, InverseLerp(1.2f, 6, slide), 8 * Clock::Delta());
}

// The helping hand that keeps an arcade car from spinning on the ground and from tumbling in the air.
void CarController::Steady(const Pedals& pedals) {
  if (Abs(forwardSpeed) + Abs(sideSpeed) < 1) return;
  const Vec3 up = Object().Up(), spin = body->AngularVelocity();
  // Rights the car while it is tilted less than about 78 degrees. Only roll and pitch are damped;
  // yaw stays free.
  if (wheelsDown < 3 && up.y > 0.2f && canControl) {
    body->AddTorque(Cross(up, Vec3::Up) * 6 - spin.Flat() * 2.5f, ForceMode::Acceleration);
  }
  if (wheelsDown < 2) return;
  body->AddForce(up * -Min(6, Square(forwardSpeed) * 0.0025f), ForceMode::Acceleration);
  // The yaw rate that the front wheels' angle would give without slip. The torque pulls the real
  // rate towards it, and the handbrake fades that out so the tail can swing.
  const float wantedYaw = forwardSpeed * std::tan(steer * LockAtSpeed() * DegToRad) / wheelbase;
  body->AddTorque(up * ((wantedYaw - Dot(spin, up)) * 5 * (1 - pedals.handbrake)), ForceMode::Acceleration);
}

void CarController::OnContactBegin(const Contact& contact) {
  const float speed = Abs(Dot(contact.RelativeVelocity, contact.Normal));
  const bool landing = Dot(contact.Normal, Object().Up()) > 0.7f;
  if (speed < DentingSpeed || landing || (contact.OtherBody && contact.OtherBody->Mass < DentingMass)) return;
  // The push grows with the closing speed: 15 m/s gives 0.15 m, and from 30 m/s on it is the full
  // 0.3 m.
  const Vec3 push = contact.Normal * (DeepestDent * Min(speed / 30, 1));
  for (size_t i = 0; i < Panels.size(); ++i) {
    if (!Panels[i]) continue;
    const Node& panel = Panels[i]->Object();
    Panels[i]->Shape =
        Dented(Panels[i]->Shape, *soundPanels[i], panel.PointToLocal(contact.Point), panel.DirectionToLocal(push));
  }
}

void CarController::Repair() {
  for (size_t i = 0; i < Panels.size(); ++i) {
    if (Panels[i]) Panels[i]->Shape = soundPanels[i];
  }
}

void CarController::OnFrame() {
  if (std::exchange(repairNow, false)) Repair();
  if (ExhaustFlame) ExhaustFlame->SetActive(useExhaustFlame && shiftPause > 0 && gasInput > 0);
  PoseWheels();
  PlaySounds();
  ShowLamps(true);
}

void CarController::PoseWheels() {
  if (body->IsKinematic()) return;
  for (const CarWheel& corner : Wheels) {
    if (corner.Model)
      corner.Model->SetLocalPose(corner.Collider->Object().LocalPose() * corner.Collider->LocalHubPose());
  }
}

void CarController::PlaySounds() {
  if (SkidSound) {
    SkidSound->Volume = skid * 0.6f;
    if (skid < 0.03f)
      SkidSound->Stop();
    else if (!SkidSound->IsPlaying())
      SkidSound->Play();
  }
  if (!EngineSound || !engineRunning) return;
  if (!EngineSound->IsPlaying()) EngineSound->Play();
  EngineSound->Volume = Lerp(EngineSound->Volume, 0.35f + 0.3f * Abs(gasInput), 5 * Clock::Delta());
  // Near the cap the pitch stops following the revs and wavers by 0.07 around the last steady
  // value. The phase starts from zero there, so the sound doesn't jump, and it wraps at a full
  // turn.
  if (Abs(forwardSpeed) * Kmh < 0.97f * maximumBrideSpeedCurrent) {
    lastStablePitch = EngineSound->Pitch =
        Lerp(EngineSound->Pitch, Lerp(MinPitch, MaxPitch, rpm / MaxRpm), Clock::Step() * 50);
    lastStablePitchCount = 0;
  } else {
    lastStablePitchCount = Repeat(lastStablePitchCount + Clock::Delta(), 2 * Pi);
    EngineSound->Pitch = lastStablePitch + 0.07f * std::sin(lastStablePitchCount);
  }
}

void CarController::ShowLamps(bool powered) {
  const auto light = [&](const std::vector<Ref<Flare>>& flares, float brightness) {
    for (const auto& flare : flares) {
      if (flare) flare->Brightness = powered ? brightness : 0;
    }
  };
  // The lamps are lit for the first half of the period. The shared clock makes cars with
  // indicators on blink together.
  const bool blink = Repeat(Clock::Time(), BlinkPeriod) < BlinkPeriod / 2;
  light(Lamps.Head, highBeam ? 1.7f : (lowBeam ? 1 : 0));
  light(Lamps.Tail, braking && engineRunning ? 1 : (lowBeam ? 0.55f : 0));
  light(Lamps.Left, indicator == Indicator::Left && blink);
  light(Lamps.Right, indicator == Indicator::Right && blink);
  if (!Lamps.Beam) return;
  Lamps.Beam->SetEnabled(powered && (lowBeam || highBeam));
  Lamps.Beam->Range = highBeam ? 90 : 45;
}

}  // namespace driving
