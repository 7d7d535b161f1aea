/*
 * Moves a traffic car in one of two forms: a kinematic imposter that is stepped along the ground
 * by arithmetic, or a wheeled body that physics moves. The driver's update stores the steering and
 * braking and, for a real car, works the wheels; OnStep then runs the fleeing, real or imposter
 * step, and each leaves in mySpeed the value that the engine sound and the driver use. MakeItReal
 * swaps the two forms and carries the speed across. Range events call it for ordinary cars, while
 * crashes and the start of a flight force the real form.
 */
#include "game/vehicles/traffic/traffic_car.h"

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel.h"
#include "game/core/particle_system_extension.h"
#include "game/core/utils.h"
#include "game/missions/call_outs.h"
#include "packages/traffic/agents.h"

namespace game {
namespace {

using Arrest = Config::ArrestStatusType;

constexpr float CruisingTorque = 1500, FleeingTorque = 2300;  // N m
constexpr float CruisingLock = 45, FleeingLock = 30;          // degrees
constexpr float FastLaneLimit = 500, FastLaneFactor = 1.53f;
constexpr float StuckTime = 2;  // seconds
constexpr float NoGround = 5;   // metres

void IgnoreObstacles(bool ignore) {
  for (const int layer : {LooseLayer, SmallLayer, MediumLayer}) Physics::IgnoreLayers(LooseLayer, layer, ignore);
}

bool IsPlayersCar(const Contact& contact) {
  return contact.OtherBody && contact.OtherBody->Object().Tag == Tag::Player;
}

}  // namespace

void TSSimpleCar::OnCreate() {
  body = Object().Get<Body>();
  trafficAI = Object().Get<traffic::Driver>();
  trafficNav = Object().Get<traffic::Navigator>();
  audioSource = Object().Get<SoundSource>();
  // At 50 steps a second the defaults become 5 m/s² and 150 degrees per second. This has to happen
  // once, before MakeItReal hands the turn speed to the driver.
  accXZ_imposter *= 50;
  turnSpeed_imposter *= 50;
  trafficAI->Car = this;
  trafficAI->OnUpdate.Subscribe(*this, &TSSimpleCar::OnAIUpdate);
  trafficAI->OnUpdateSpeed = [this](float& speed) { UpdateCarSpeed(speed); };
  trafficAI->OnCloseRange.Subscribe(*this, &TSSimpleCar::OnCloserRange);
  trafficAI->OnFarRange.Subscribe(*this, &TSSimpleCar::OnFarRange);
}

void TSSimpleCar::OnEnable() {
  SetArrestStatus(Arrest::None);
  MakeItReal(false);
  body->SetCentreOfMass(Scaled(CoM->LocalPosition(), Object().LocalScale()));
  crashed = trafficAI->Crashed = upSideDown = false;
  crashedSmokes->Object().SetActive(false);
  UpdateMaxSpeed();
  // Replaces the speed that MakeItReal has just read from the body, so the car sets off at half
  // its limit.
  vitesseXZ_imposter = currentMaxSpeed / 2;
  // Starting full makes the first step probe the ground, and the ID spreads later probes: with ID
  // 3 the count starts at 0.325 s and about 0.075 s is left after the first probe.
  countRefreshTime = RefreshTime * (1 + trafficAI->ID / 10.f);
}

void TSSimpleCar::SetArrestStatus(Arrest status) {
  // Read before the status is overwritten, because leaving a flight needs its own clean-up below.
  const bool wasFleeing = IsFleeing();
  ArrestStatus = status;
  trafficAI->KeepAlive = status != Arrest::None;
  trafficAI->Reckless = IsFleeing();
  trafficAI->SteerLock = IsFleeing() ? FleeingLock : CruisingLock;
  trafficAI->PlayerSensor->Object().SetActive(!IsFleeing());
  EngineTorque = IsFleeing() ? FleeingTorque : CruisingTorque;
  if (ArrestBeacon) ArrestBeacon->SetActive(status != Arrest::None);
  if (status == Arrest::Run) {
    // Only for an imposter: MakeItReal would overwrite a real car's velocity with the last
    // imposter velocity.
    if (superSimplePhysics) MakeItReal(true);
    timeStuckArrest = StuckTime;
    StartRoutine(ChangeLaneSmoothly(-3));
  } else if (status == Arrest::None) {
    myArrestMission = {};
    body->Drag = 0;
    StopAllRoutines();
    // Stopping the routines can cut SlipThroughTraffic off during its wait, so the collisions it
    // suspended are restored here.
    if (wasFleeing) IgnoreObstacles(false);
    trafficAI->LaneOffset = Random.Range(trafficAI->LaneOffsetRange.x, trafficAI->LaneOffsetRange.y);
  }
}

// Crosses to the other side: an offset of 0 or more goes to -3.5, a negative one to 2.
void TSSimpleCar::ChangeLaneArrest() { StartRoutine(ChangeLaneSmoothly(trafficAI->LaneOffset >= 0 ? -3.5f : 2)); }

Routine TSSimpleCar::ChangeLaneSmoothly(float to) {
  const float from = trafficAI->LaneOffset;
  for (float t = 0; t < 1;) {
    // At 0.5 per second the change takes about 2 s.
    t += Clock::Delta() * 0.5f;
    trafficAI->LaneOffset = Lerp(from, to, t);
    co_await NextFrame();
  }
}

void TSSimpleCar::MakeItReal(bool yes) {
  RealCar->SetActive(yes);
  ImposterCar->SetActive(!yes);
  superSimplePhysics = !yes;
  trafficAI->TurnRate = yes ? 0 : turnSpeed_imposter;
  if (!yes) {
    // Read while the body is still dynamic, so that the imposter goes on at the speed the car had.
    vitesseXZ_imposter = body->Velocity().Length();
    // The last ground hit may be far behind, so the next step probes at once.
    countRefreshTime = RefreshTime;
  }
  body->SetKinematic(!yes);
  // On becoming real, the body takes over the imposter's last velocity and rolls on instead of
  // starting from rest.
  body->SetVelocity(currentSpeed_imposter);
}

void TSSimpleCar::OnCloserRange() {
  if (superSimplePhysics && !IsFleeing() && !crashed) MakeItReal(true);
}

// A wreck or a fleeing car keeps its real body however far away the player is.
void TSSimpleCar::OnFarRange() {
  if (!superSimplePhysics && !IsFleeing() && !crashed) MakeItReal(false);
}

void TSSimpleCar::ForceFinnishCrashed(bool iswater) {
  // The blast's impulses act only on a dynamic body, so the car has to be real first.
  if (superSimplePhysics) MakeItReal(true);
  if (iswater) {
    Spawn(Resources::Load("WatterSplashCar"), crashedSmokes->Object().Position());
  } else {
    AddForceExplosion();
  }
  GoingCrash();
}

void TSSimpleCar::AddForceExplosion() {
  const auto twist = [] { return 6000.f * Utils::nbRandomSens(); };
  body->AddLocalTorque({twist(), twist(), twist()}, ForceMode::Impulse);
  body->AddForce(Vec3::Up * 15000, ForceMode::Impulse);
}

void TSSimpleCar::GoingCrash() {
  // Later blows change nothing until OnEnable clears the flag.
  if (crashed) return;
  crashed = trafficAI->Crashed = true;
  audioSource->Stop();
  crashedSmokes->Object().SetActive(true).Get<SoundSource>()->Play();
  ParticleSystemExtension::EnableEmission(*crashedSmokes, true);
}

void TSSimpleCar::SetPause(bool yes, bool setSpeedInit) {
  isPause = yes;
  if (yes || !setSpeedInit) return;
  // Both forms are given the same 10 m/s, so it doesn't matter which one is in use on resuming.
  vitesseXZ_imposter = 10;
  body->SetVelocity(Object().Forward() * vitesseXZ_imposter);
}

void TSSimpleCar::UpdateMaxSpeed() {
  // On a fast lane the default 13 m/s becomes about 19.9.
  currentMaxSpeed = MaxSpeed * (trafficNav->SpeedLimit() > FastLaneLimit ? FastLaneFactor : 1);
}

void TSSimpleCar::WorkWheels(float steerAngle, float brake, float motor) {
  for (const auto& wheel : FrontWheels) {
    // A wreck neither steers nor pulls, but its brakes still work.
    wheel->SteerAngle = crashed ? 0 : steerAngle;
    wheel->BrakeTorque = brake;
  }
  for (const auto& wheel : BackWheels) {
    wheel->MotorTorque = crashed ? 0 : motor;
    wheel->BrakeTorque = brake;
  }
}

void TSSimpleCar::OnAIUpdate(float steeringL, float brake, float throttle, bool isUpSideDown) {
  isBreaking = brake > 0;
  // Returning before UpdateMaxSpeed keeps the limit given through UpdateMaxSpeedArrest in force
  // during a flight.
  if (IsFleeing()) return OnAIUpdateArrest(steeringL, brake, throttle);
  upSideDown = isUpSideDown;
  steering = steeringL;
  UpdateMaxSpeed();
  // An imposter needs only the values stored above; StepImposter reads them.
  if (superSimplePhysics) return;
  WorkWheels(Clamp(steering, -1, 1) * CruisingLock, brakeTorque * (crashed || isPause ? 1 : brake),
             !isPause && mySpeed < currentMaxSpeed ? Max(0, EngineTorque * throttle) : 0);
}

void TSSimpleCar::OnAIUpdateArrest(float steeringL, float brake, float throttle) {
  const bool belowLimit = currentMaxSpeed > mySpeed;
  body->Drag = belowLimit ? 0 : 0.15f;
  // At full brake and the default 400 N m a fleeing car gets 200, and a wreck 60,000.
  WorkWheels(Clamp(steeringL, -1, 1) * FleeingLock, brakeTorque * brake * (crashed ? 150 : 0.5f),
             belowLimit ? EngineTorque * throttle * 1.3f : 0);
}

void TSSimpleCar::OnFrame() {
  if (superSimplePhysics) return;
  for (const auto* axle : {&FrontWheels, &BackWheels}) {
    for (const auto& wheel : *axle) wheel->Object().Child(0)->SetLocalPose(wheel->LocalHubPose());
  }
}

void TSSimpleCar::OnStep() {
  // A car that rams an imposter knocks it loose.
  if (superSimplePhysics && !body->IsKinematic()) MakeItReal(true);
  const float step = Clock::Delta();
  if (IsFleeing()) {
    StepFleeing(step);
  } else if (crashed || upSideDown || !superSimplePhysics) {
    StepReal(step);
  } else {
    StepImposter(step);
  }
  const bool heavy =
      trafficAI->Type == traffic::VehicleType::Heavy || trafficAI->Type == traffic::VehicleType::HeavyMachinery;
  // The pitch rises with speed from 0.75 at rest to 1.75 at 13 m/s, and is capped at 2. Heavy
  // vehicles sound 0.3 lower unless they flee.
  audioSource->Pitch = Min(2, mySpeed / MaxSpeed + (heavy && !IsFleeing() ? 0.45f : 0.75f));
}

void TSSimpleCar::StepReal(float step) {
  mySpeed = body->Velocity().Length();
  myAccel = (mySpeed - std::exchange(lastSpeed, mySpeed)) / step;
  // Drag grows by 5 per second while the car gains speed too quickly and shrinks again afterwards,
  // but never drops below a share of the speed: 0.2 at 25 m/s.
  if (myAccel > maxAcceleration) {
    body->Drag += 5 * step;
  } else if (body->Drag > 0.1f) {
    body->Drag -= 5 * step;
  }
  body->Drag = Max(body->Drag, mySpeed / 125);
  if (trafficAI->Type == traffic::VehicleType::HeavyMachinery)
    body->AddLocalTorque({0, steering * 10, 0}, ForceMode::Acceleration);
}

void TSSimpleCar::StepImposter(float step) {
  Node& node = Object();
  node.Rotate({0, turnSpeed_imposter * step * steering, 0});
  // Bends slow the car: steering of 0.25 halves the goal, and from 0.4 on it stays at a fifth.
  goalVitesseXZ_imposter = isBreaking || isPause ? 0 : currentMaxSpeed * Clamp(1 - Abs(2 * steering), 0.2f, 1);
  // Slowing down is twice as quick as speeding up.
  const float rate = accXZ_imposter * (goalVitesseXZ_imposter < vitesseXZ_imposter ? 2 : 1);
  vitesseXZ_imposter = Clamp(MoveTowards(vitesseXZ_imposter, goalVitesseXZ_imposter, rate * step), 0, currentMaxSpeed);

  countRefreshTime += step;
  if (countRefreshTime >= RefreshTime) {
    countRefreshTime -= RefreshTime;
    // The ray starts 1 m above the origin, which is taken off again: a hit at 1.2 m means 0.2 m of
    // air below the car. A miss counts as 5 m and keeps the last normal.
    const auto hit = Physics::Raycast(node.Position() + Vec3::Up, -node.Up(), NoGround, {layerMask});
    groundDistance = hit ? hit->Distance - 1 : NoGround;
    if (hit) groundHit = *hit;
  }
  const float yaw = node.Angles().y * DegToRad;
  // The car sinks in proportion to the gap, at 0.7 m/s for 0.1 m, and rises when the distance is
  // negative.
  currentSpeed_imposter = {vitesseXZ_imposter * CosSinFast::Sine(yaw), -7 * groundDistance,
                           vitesseXZ_imposter * CosSinFast::Cose(yaw)};
  const Quat level = Quat::FromTo(node.Up(), groundHit.Normal) * node.Rotation();
  node.SetPose({node.Position() + currentSpeed_imposter * step, Slerp(node.Rotation(), level, 4 * step)});
  // Keeping lastSpeed in step prevents a false burst of acceleration in the first StepReal after a
  // swap.
  mySpeed = lastSpeed = vitesseXZ_imposter;
}

void TSSimpleCar::StepFleeing(float step) {
  mySpeed = body->Velocity().Length();
  // Time below 3 m/s adds up over several halts. Once it is used up, nothing more starts until
  // SlipThroughTraffic refills the timer.
  if (mySpeed >= 3 || timeStuckArrest <= 0) return;
  timeStuckArrest -= step;
  if (timeStuckArrest <= 0) StartRoutine(SlipThroughTraffic());
}

Routine TSSimpleCar::SlipThroughTraffic() {
  IgnoreObstacles(true);
  co_await Wait(StuckTime);
  IgnoreObstacles(false);
  timeStuckArrest = StuckTime;
}

void TSSimpleCar::OnContactBegin(const Contact& contact) {
  const Collider& other = *contact.Other;
  if (ReportsToMission() && other.Layer() == WaterLayer) myArrestMission->AIFailedWater();
  // With an arrest status set, contacts don't wreck the car.
  if (ArrestStatus != Arrest::None || !carCanCrash) return;
  const float speed = contact.RelativeVelocity.Length();
  const bool rammed = IsPlayerLayer(other.Layer()) && speed > minSpdForCrash;
  // Another traffic car wrecks it at a lower speed than the player does: above 4 m/s instead of 10
  // by default.
  if (!rammed && !(other.HasTag(Tag::TrafficCar) && speed > 0.4f * minSpdForCrash)) return;
  GoingCrash();
  if (superSimplePhysics) MakeItReal(true);
}

void TSSimpleCar::OnContactStay(const Contact& contact) {
  if (ReportsToMission() && IsPlayersCar(contact)) myArrestMission->SetCarDamage(contact.Point);
}

void TSSimpleCar::OnContactEnd(const Contact& contact) {
  if (ReportsToMission() && IsPlayersCar(contact)) myArrestMission->SetCarDamageStop();
}

void TSSimpleCar::OnTriggerEnter(const Collider& other) {
  // Water can be a trigger as well as a solid collider, so both handlers report it.
  if (ReportsToMission() && other.Layer() == WaterLayer) myArrestMission->AIFailedWater();
}

}  // namespace game
