/*
 * Runs the player's car by writing inputs into a driving controller, and works out speed, fuel,
 * nitro, water spray and damage around it. InputChangeControl brings the simulation to life or
 * parks it; the other inputs set goals that the controller and OnFrame then act on. OnStep keeps
 * the velocities that OnContactBegin needs, since by then the collision has changed them. A
 * contact costs damage by speed and may tear a part off. Fail takes effect once, and IsCrashed
 * then holds OnFrame still.
 */
#include "game/vehicles/car/car_physics.h"

#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "game/core/airplane_maps.h"
#include "game/core/particle_system_extension.h"
#include "game/core/utils.h"
#include "game/player/control_manager.h"
#include "game/player/input/buttons.h"
#include "game/vehicles/car/car_helpers.h"
#include "game/vehicles/explode_all.h"
#include "game/vehicles/lights.h"
#include "game/vehicles/ombre.h"
#include "game/vehicles/spray.h"
#include "game/world/debris.h"

namespace game {

using ParticleSystemExtension::EnableEmission;

namespace {

constexpr float Kmh = 3.6f;
constexpr float UsualTopSpeed = 210;  // km/h
constexpr float RollingDrag = 0.05f;
constexpr float NosBoost = 2.5f;

}  // namespace

void CarPhysics::OnCreate() {
  thisRigidbody = GetBody();
  driveController = Object().Get<driving::CarController>();
  driveController->carPhysics = this;
  driveController->useExhaustFlame = false;
  thisLights = Object().Get<LightsManagerCar>();
  SpeedTrail = Object().Find("SpeedTrail")->Get<ParticleEmitter>();
  EnableEmission(*SpeedTrail, false);
  LittleExplosionEffect->SetActive(false);
  rotationSteer = SteerModel->LocalAngles();
  goalMaxSpeed = driveController->maximumBrideSpeedDefaultInit;
  // Parking calls InputSteer, which writes the wheel's angles from rotationSteer, so the rest pose
  // must be stored by now.
  InputChangeControl(false);
  Fuel = Damage = 1;
}

void CarPhysics::InputChangeControl(bool isActive) {
  if (!isActive) {
    ReportGetOut();
    StopAll();
    ActiveGetInCarCollider(true);
    // The car stays simulated for another 1.5 s, so that the handbrake and the higher drag from
    // StopAll can slow it before it turns kinematic.
    CallAfter(1.5f, &CarPhysics::DisableAllDelayed);
    return;
  }
  // Drops a DisableAllDelayed still pending from the last exit, or a quick return would leave the
  // car frozen under its driver.
  CancelAllCalls();
  InputBreak(0);
  ActiveGetInCarCollider(false);
  SetSimulated(true);
  Config::MyControl->imgNosCar->FillAmount = Nos = 1;
  if (!Config::MyAirplaneMaps->isChooseMission) InputStartEngine(true);
  DetachOnFirstEntry();
}

void CarPhysics::SetSimulated(bool on) {
  SetEnabled(on);
  driveController->SetEnabled(on);
  Object().Get<FlipHelper>()->SetEnabled(on);
  // Each axle can have a bar of its own, so the whole component list is searched.
  for (const auto& component : Object().Components()) {
    if (auto* bar = dynamic_cast<AntiRollBar*>(component.get())) bar->SetEnabled(on);
  }
  Object().Get<Ombre>()->SetEnabled(on);
  thisRigidbody->SetKinematic(!on);
}

// The gas keeps its sign while the brake takes only the negative part: 0.5 gives gas 0.5 and brake
// 0, -0.6 gives gas -0.6 and brake 0.6.
void CarPhysics::InputMotor(float force) {
  driveController->gasInput = force;
  driveController->brakeInput = Clamp01(-force);
}

// The controller gets the clamped goal at once; only the steering wheel model eases after it, by a
// tenth of the gap per call at 60 frames a second. It needs a call on each frame to turn smoothly.
void CarPhysics::InputSteer(float force) {
  driveController->steerInput = goalSteer = Clamp(force, -1, 1);
  currentSteer = Lerp(currentSteer, goalSteer, Clock::Delta() * 6);
  SteerModel->SetLocalAngles(rotationSteer.WithZ(currentSteer * -110));
}

void CarPhysics::InputNos(bool nos) {
  wantToUseNos = nos;
  SetNosSpeed(nos);
  // Nitro can be the first input of a run, and nothing else would then let the handbrake off.
  if (nos) InputBreak(0);
}

// Boost needs some charge left. The new cap is only a goal: with a plain cap of 200 km/h, OnFrame
// moves the live one gradually towards 270.
void CarPhysics::SetNosSpeed(bool yes) {
  const bool boost = yes && Nos > 0;
  driveController->boostInput = boost ? NosBoost : 1;
  goalMaxSpeed = maximumBrideSpeed * (boost ? COEF_BOOST_SPEED : 1);
}

void CarPhysics::InputStartEngine(bool start) {
  if (!start) return driveController->KillEngine();
  thisRigidbody->Drag = RollingDrag;
  driveController->StartEngine();
}

void CarPhysics::InputReset() {
  InputMotor(0);
  InputSteer(Utils::nbRandomSens() * 0.05f);
  InputBreak(1);
}

void CarPhysics::AddInertie(bool yes) {
  if (Config::Step != GameStepEnum::Lost) thisRigidbody->Drag = yes ? 0.2f : RollingDrag;
}

void CarPhysics::StopAll() {
  InputMotor(0);
  InputSteer(0);
  InputBreak(1);
  thisRigidbody->Drag = 0.5f;
  driveController->KillEngine();
  StopWaterEffect();
}

void CarPhysics::StartAll() {
  if (!driveController->engineRunning) InputStartEngine(true);
}

void CarPhysics::SetDefaultMaxspeed() {
  SetCustomMaxspeed(driveController->maximumBrideSpeedDefaultInit);
  // SetCustomMaxspeed raises TopSpeed but does not lower it, so a limit lifted to 250 has to be
  // put back to 210 here.
  driveController->TopSpeed = UsualTopSpeed;
}

void CarPhysics::SetCustomMaxspeed(float maxs) {
  maximumBrideSpeed = maxs;
  SetNosSpeed(false);
  if (maxs > UsualTopSpeed) driveController->TopSpeed = maxs;
}

void CarPhysics::ForceSiren(bool yes) {
  Config::MyControl->goSirenBT->SetState(yes, true);
  if (const auto car = Config::MyControl->MyCar) car->thisLights->SetSiren(yes);
}

void CarPhysics::OnStep() {
  currentVel = thisRigidbody->Velocity();
  currentVelAngle = thisRigidbody->AngularVelocity();
}

void CarPhysics::OnFrame() {
  if (IsCrashed || !Config::MyControl || Config::MyControl->MyCar != this) return;
  const float dt = Clock::Delta();
  Speed = Dot(thisRigidbody->Velocity(), Object().Forward());
  Speed01 = Min(Abs(Speed) / 40, 1);
  Fuel -= FuelDecrease * Abs(Speed) * dt;
  if (Fuel <= 0) Fuel = 1;
  if (!thisRigidbody->UseGravity) thisRigidbody->AddForce(Vec3::Down, ForceMode::Acceleration);
  // 1.35 * 0.85 is about 1.15, so with a cap of 200 km/h the trail starts above 229.5, beyond what
  // the plain cap allows.
  SetSpeedTrail(Config::Quality != QualityEnum::Low && Speed * Kmh > maximumBrideSpeed * COEF_BOOST_SPEED * 0.85f);
  float& cap = driveController->maximumBrideSpeedCurrent;
  cap = Lerp(cap, goalMaxSpeed, dt * SPEED_REACH_BOOSTSPEED);
  if (WaitUntilNextDestruct > 0) WaitUntilNextDestruct -= dt;
  OfferGetOutWhenSlow();
  UpdateNos();
  UpdateWater();
}

void CarPhysics::SetSpeedTrail(bool on) {
  if (std::exchange(isSpeedTrailActive, on) != on) EnableEmission(*SpeedTrail, on);
}

void CarPhysics::UpdateNos() {
  if (!wantToUseNos && Nos >= 1) return;
  Nos = Clamp01(Nos + Clock::Delta() * (wantToUseNos ? -SpeedUseNos : SpeedRecoveryNos));
  // wantToUseNos stays set, so the charge rests at 0 and refills only once the input is let go.
  if (Nos <= 0) SetNosSpeed(false);
  Config::MyControl->imgNosCar->FillAmount = Nos;
}

void CarPhysics::UpdateWater() {
  const bool changed = std::exchange(onSurface, GroundType) != GroundType;
  if (onSurface != Config::GroundEnum::Water) {
    if (changed) StopWaterEffect();
    return;
  }
  if (changed) {
    for (const auto& spray : waterWheels) EnableEmission(*spray, true);
    myAudioWater->Play();
  }
  ShowSpray(waterWheels, *myAudioWater, Speed01, 15, 20);
}

void CarPhysics::StopWaterEffect() {
  for (const auto& spray : waterWheels) EnableEmission(*spray, false);
  if (myAudioWater->IsPlaying()) StartRoutine(Utils::AudioFadeOut(myAudioWater, 0.5f, false));
}

void CarPhysics::OnContactBegin(const Contact& contact) {
  // Comes before the early returns, so light things are ploughed through even when the contact
  // does no damage.
  CollisionHelper::KeepSpeed(*thisRigidbody, contact, currentVel, currentVelAngle);
  const Collider& other = *contact.Other;
  if (other.Layer() == PlayerBodyLayer || other.HasTag(Tag::NoDamage)) return;
  // Tested ahead of the pause between hits, so water wrecks the car even just after another
  // contact.
  if (other.Layer() == WaterLayer) return FailedWater();
  if (WaitUntilNextDestruct > 0) return;
  // Armed before the speed is looked at, so a slow touch starts the pause too.
  WaitUntilNextDestruct = TimeBwt2Destruct;
  // A train hits hard even when the car stands still: 90 m/s is 324 km/h, past each threshold
  // below.
  if (other.HasTag(Tag::Train)) {
    Speed = 90;
    Speed01 = 1;
  }
  const float kmh = Speed * Kmh;
  if (kmh <= 30) return;
  // At 20 m/s Speed01 is 0.5, so the intensity is 0.55 and Damage, which falls from 1 towards 0,
  // loses 0.0275.
  NewCarDamage(Clamp01(Speed01 + 0.05f));
  DestroyedObjectManager& debris = *Config::MyAirplaneMaps->myDestroyedObject;
  debris.PlayImpactSound(Clamp01(Speed01 + 0.4f));
  if (kmh > 70) debris.SetNewDestroyObject(contact.Point);
  if (kmh > 90) TearPartOff(contact.Point);
}

void CarPhysics::TearPartOff(Vec3 point) {
  const Vec3 d = (point - Object().Position()).Normalized(), forward = Object().Forward();
  // The sign of the flat cross product tells the side: with forward (0, 0, 1), a hit towards (1,
  // 0, 0) gives 1 and picks the right.
  const auto& parts = d.x * forward.z - d.z * forward.x >= 0 ? destructRight : destructLeft;
  const int count = static_cast<int>(parts.size()), first = Utils::nbRandom(count);
  for (int i = 0; i < count; ++i) {
    DestructableCarPart& part = *parts[(first + i) % count];
    if (part.isDestroyed) continue;
    // The first part still whole gets the only draw; unless it is 0, nothing comes off in this
    // contact.
    if (Utils::nbRandom(2 * part.OneChanceOn) != 0) return;
    Node& piece = part.Object();
    part.isDestroyed = true;
    piece.SetParent(Object().Parent());
    piece.SetLayer(PlayerLayer);
    Body& body = piece.Add<Body>();
    FitBoxCollider(piece);
    body.Mass = 25;
    body.AddForce(Vec3::Up * 190, ForceMode::Impulse);
    body.AddTorque(Vec3::Right * (100.f * Utils::nbRandomSens()), ForceMode::Impulse);
    return;
  }
  if (Config::DEBUG) Log::Info("No more destruct part");
}

void CarPhysics::Fail(bool inWater) {
  if (std::exchange(IsCrashed, true)) return;
  thisLights->DisableAll();
  StopAll();
  LoseWithOfficer(1, "你的车毁了");
  thisRigidbody->UseGravity = true;
  // Set after StopAll, which would put the drag back to 0.5.
  thisRigidbody->Drag = 8;
  thisRigidbody->AngularDrag = 0.8f;
  thisRigidbody->AddLocalTorque({30000, 20000.f * Utils::nbRandomSens(), 20000.f * Utils::nbRandomSens()},
                                ForceMode::Impulse);
  if (inWater) Spawn(heliSplash, Object().Position() + Object().Forward() * 2);
  // OnFrame returns early once the car is crashed, so the trail has to be stopped here.
  SetSpeedTrail(false);
  Explode(!inWater);
}

void CarPhysics::Explode(bool playsound) {
  // Must be set before the node is activated, because activation is what starts the sound.
  LittleExplosionEffect->Get<SoundSource>()->PlayOnEnable = playsound;
  LittleExplosionEffect->SetActive(true);
}

void CarPhysics::ResetAndRepare() {
  for (const auto* side : {&destructRight, &destructLeft}) {
    for (const auto& part : *side) part->Repare();
  }
  driveController->repairNow = true;
  ResetPhysics();
  Fuel = Damage = 1;
}

void CarPhysics::ResetPhysics() {
  thisRigidbody->Drag = RollingDrag;
  thisRigidbody->AngularDrag = 0.5f;
  thisRigidbody->UseGravity = true;
}

}  // namespace game
