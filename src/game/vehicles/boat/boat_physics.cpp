/*
 * Drives a boat by forces on its rigid body while a separate hull node rocks for show. Input sets
 * thrust and steer; each physics step then finds the water surface, measures the velocity in the
 * boat's own axes, applies thrust, lift and steering, damps the motion and updates motor and spray
 * from the same values. Boarding makes the body dynamic and leaving makes it kinematic again. An
 * AI boat skips the boarding path and is started through StartAIPhysics.
 */
#include "game/vehicles/boat/boat_physics.h"

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_emitter.h"
#include "game/core/airplane_maps.h"
#include "game/core/utils.h"
#include "game/vehicles/movers/movers.h"

namespace game {

namespace {

// Leaves a sound or effect that is already running alone, so that repeated calls do not restart
// it.
template <class Playable>
void KeepPlaying(Playable& what) {
  if (!what.IsPlaying()) what.Play();
}

}  // namespace

void BoatPhysics::OnCreate() {
  const auto find = [&](std::string_view name) { return TransformDeepChildExtension::FindDeepChild(Object(), name); };
  const auto effect = [&](const std::string& name) {
    return Object().Find("Water Effects/" + name)->Get<ParticleEmitter>();
  };
  thisRigidbody = GetBody();
  boat = Object().Find("船");
  boatRotation = {0, boat->LocalAngles().y, 0};
  motor = find("Motor");
  motorSound = motor->Get<SoundSource>();
  motorSound->Volume = 0.9f;
  motorWaterEject = find("MotorWaterEject")->Get<ParticleEmitter>();
  leftWaterEject = effect("LeftWaterEject");
  rightWaterEject = effect("RightWaterEject");
  waterDragEffect = effect("WaterDrag");
  waterSplashWave = effect("WaterSplashWave");
  for (size_t i = 0; i < waterSplashEject.size(); ++i)
    waterSplashEject[i] = effect(Format("WaterSplashEject{}", i + 1));
  // A full timer makes the first idle step draw a swell at once; until then the amplitudes are
  // zero.
  oscilationTimer = oscilationTime;
  isPlayerBoat = !Object().Get<BoatAI>();
  // This ends in StopAll, which touches the motor sound and every effect, so it must follow the
  // lookups above. As nobody was aboard yet, the map's sea sound is left alone.
  if (isPlayerBoat) InputChangeControl(false);
  SetMaxSpeedInit();
}

void BoatPhysics::InputChangeControl(bool isActive) {
  const bool wasBoarded = std::exchange(isBoarded, isActive);
  SetEnabled(isActive);
  thisRigidbody->SetKinematic(!isActive);
  ActiveGetInCarCollider(!isActive);
  if (!isActive) {
    ReportGetOut();
    StopAll();
    if (wasBoarded) Config::MyAirplaneMaps->audioSea->Stop();
    return;
  }
  ShowLeaveButton(GetInOutStatusEnum::GetOut);
  DetachOnFirstEntry();
  StartSprays();
  // While a mission is being chosen, engine and sea sound wait for a separate call to
  // StartAfterLoadingMission.
  if (!Config::MyAirplaneMaps->isChooseMission) StartAfterLoadingMission();
}

void BoatPhysics::InputMotor(float force) {
  // Reverse is weaker than forward: a full -1 becomes -0.3 with the default reverseThrust.
  thrust = Clamp(force, -reverseThrust, 1);
  absThrust = Abs(thrust);
}

void BoatPhysics::SetEngine(bool on) {
  engineOn = on;
  if (on) {
    KeepPlaying(*motorSound);
    KeepPlaying(*waterDragEffect);
    StartSprays();
  } else {
    motorSound->Stop();
    waterDragEffect->Stop();
    thrust = 0;
  }
}

void BoatPhysics::StartSprays() {
  // The emitters run all the time at a rate that ShowWake sets; starting from 0 avoids a burst
  // before the first step.
  motorWaterEject->Rate = 0;
  for (const auto& spray : {motorWaterEject, leftWaterEject, rightWaterEject}) KeepPlaying(*spray);
}

void BoatPhysics::StartAIPhysics() {
  thisRigidbody->SetKinematic(false);
  SetEngine(true);
}

void BoatPhysics::StartAfterLoadingMission() {
  SetEngine(true);
  Config::MyAirplaneMaps->audioSea->Play();
}

void BoatPhysics::StopAll() {
  InputReset();
  for (const auto& effect : {motorWaterEject, leftWaterEject, rightWaterEject, waterSplashWave}) effect->Stop();
  for (const auto& burst : waterSplashEject) burst->Stop();
  SetEngine(false);
}

// The order matters. Damp writes back the velocities measured here, so a velocity set directly on
// the body in between would be lost. ShowWake compares inWater with previousInWater, which may
// therefore be updated only after it.
void BoatPhysics::OnStep() {
  FindWaterLine();
  velocity = Object().DirectionToLocal(thisRigidbody->Velocity());
  angularVelocity = Object().DirectionToLocal(thisRigidbody->AngularVelocity());
  // Only motion along the keel counts as speed; sideways drift does not.
  Speed = Abs(velocity.z);
  Speed01 = currentMaxVelocity > 0 ? Clamp01(Speed / currentMaxVelocity) : 0;
  inWater = GroundType == Config::GroundEnum::Water && (groundDistance < waterLine || isGroundedWater);
  PushAndFloat();
  RockHull();
  Damp();
  AnimateMotor();
  ShowWake();
  previousInWater = inWater;
  if (previousInWaterCount > 0) previousInWaterCount -= Clock::Delta();
}

// The ray starts 4 m above the boat and reaches 10 m below it. Subtracting the offset gives the
// height over the surface, negative when submerged: a hit at 3.5 m means -0.5. A miss counts as
// water and keeps the last distance.
void BoatPhysics::FindWaterLine() {
  const auto hit =
      Physics::Raycast(Object().Position() + Vec3::Up * rayOffset, Vec3::Down, rayOffset + 10, {layerMask, true});
  GroundType = !hit || hit->Other->Layer() == WaterLayer ? Config::GroundEnum::Water : Config::GroundEnum::Ground;
  if (hit) groundDistance = hit->Distance - rayOffset;
}

void BoatPhysics::PushAndFloat() {
  Body& body = *thisRigidbody;
  // Steering hard below 3 m/s cuts the push to a tenth, 200 N instead of 2000 at full throttle, so
  // the boat turns nearly on the spot.
  const float thrustForce = thrust * enginePower * (Speed < 3 && Abs(steer) > 0.1f ? 0.1f : 1);
  if (inWater && Speed < currentMaxVelocity) body.AddLocalForce(Vec3::Forward * thrustForce);
  // Lift per unit of mass grows with the square of depth: 9 at the surface, 20.25 at half a metre,
  // and 36 from one metre down, where the cap holds it. Under a gravity of 9.81 the balance lies
  // about 4 cm deep.
  if (groundDistance < 0) body.AddForce(Vec3::Up * (body.Mass * 9 * Square(1 + Min(-groundDistance, 1))));
  if (inWater) {
    const Vec3 angles = Object().Angles();
    const float pitch = Utils::Angle180(angles.x), roll = Utils::Angle180(angles.z);
    // Multiplying by the absolute value squares the angle but keeps its sign, so small tilts are
    // hardly resisted. Ten degrees of pitch give a torque of 10 per unit of mass, the same roll
    // only 1.
    body.AddLocalTorque(Vec3{-0.1f * pitch * Abs(pitch), 0, -0.01f * roll * Abs(roll)} * body.Mass);
  }
  // Above 1 m/s the rudder has full effect. Below that it scales with thrust, so a boat at rest
  // with no throttle does not turn and reversing swaps the side. A cap of 0 blocks steering as
  // well as thrust.
  if (currentMaxVelocity > 0) body.AddLocalTorque(Vec3::Up * (steer * steerPower * (Speed > 1 ? 1 : thrust)));
}

// Turns only the hull node, never the body, so the physics is unaffected. A slow or coasting boat
// rides a random swell; otherwise pitch follows speed and roll follows steering.
void BoatPhysics::RockHull() {
  const float dt = Clock::Delta();
  if (inWater && (Speed < 5 || thrust < 0.1f)) {
    oscilationTimer += dt;
    if (oscilationTimer > oscilationTime) {
      oscilationTimer = 0;
      const auto draw = [&] { return Vec3{Random.Range(1, oscilationForce), 0, Random.Range(1, oscilationForce)}; };
      oscilationFrequency = draw();
      oscilationAmplitude = draw();
    }
    for (const int axis : {0, 2}) {
      // Blending by dt hides the jump when a new swell is drawn.
      boatRotation[axis] =
          Lerp(boatRotation[axis], oscilationAmplitude[axis] * std::sin(Clock::Time() * oscilationFrequency[axis]), dt);
    }
  } else {
    // At 15 m/s the bow rises 5 degrees, and from 30 m/s it stays at 10. Going backwards dips it
    // by 2 at most.
    const float pitch =
        Clamp(-velocity.z / oscilationVelocityFactor.x, -pitchOscilationMaxAngle.x, pitchOscilationMaxAngle.y);
    boatRotation.x = Lerp(boatRotation.x, pitch, dt * oscilationVelocitySpeed.x);
    boatRotation.z = Lerp(boatRotation.z, -steer * rollOscilationMaxAngle, dt * oscilationVelocitySpeed.z);
  }
  boat->SetLocalAngles(boatRotation);
}

// Removes a fixed share of each local velocity per step. In water that is 1% forwards, 4% sideways
// and 10% vertically, which makes the hull track like a keel. The shares are not scaled by time,
// so another physics step length changes the handling, and a share above 1 would reverse the
// motion.
void BoatPhysics::Damp() {
  const Vec3 drag = inWater ? waterLinearDrag : Vec3::One;
  const Vec3 angularDrag =
      Scaled(inWater ? waterAngularDrag : Vec3::One, {dragCoefAngular, dragCoefAngularY, dragCoefAngular});
  velocity -= Scaled(velocity, drag) * dragCoef;
  angularVelocity -= Scaled(angularVelocity, angularDrag);
  thisRigidbody->SetVelocity(Object().DirectionToWorld(velocity));
  thisRigidbody->SetAngularVelocity(Object().DirectionToWorld(angularVelocity));
}

void BoatPhysics::AnimateMotor() {
  const float dt = Clock::Delta();
  if (motorRotationLimite > 0) {
    motorRotation = Lerp(motorRotation, -motorRotationLimite * steer, 2 * dt);
    // Taking the body's rotation rather than the hull node's keeps the swell out of the motor's
    // angle.
    motor->SetRotation(Object().Rotation() * Quat::Yaw(motorRotation));
  }
  const float pitch = Lerp(motorSoundPitchLimit.x, motorSoundPitchLimit.y, absThrust);
  motorSound->Pitch = Lerp(motorSound->Pitch, pitch, dt) + absThrust * 0.0015f * std::sin(Clock::Time());
}

void BoatPhysics::ShowWake() {
  for (const auto& side : {leftWaterEject, rightWaterEject}) {
    side->Rate = inWater && Speed > 0.01f ? Speed : 0;
    side->StartSpeed = Max(Speed / 3.5f, 7);
  }
  motorWaterEject->Rate = inWater && absThrust > 0.01f ? absThrust * 100 + 10 : 0;
  waterDragEffect->Rate = inWater ? (Speed + 2) * 5 : 0;
  if (!inWater) return;
  motorWaterEject->StartSpeed = 1 + 5 * absThrust;
  waterDragEffect->StartSpeed = (Speed + 2) / 10;
  // Subtracting the distance holds the effect at the surface while the boat bobs: half a metre
  // under, it sits 0.52 m up. It also slides forward by a quarter metre per m/s, up to the limit.
  waterDragEffect->Object().SetLocalPosition(
      {0, 0.02f - groundDistance + (isGroundedWater ? 0.3f : 0),
       Clamp(Speed * 0.25f, 0, maxDragEffectOffsetDueToVelocity) - waterDragEffectOffset});

  // The splash belongs to the step of entry, at most once in 5 seconds, so a boat skipping over
  // waves does not repeat it. previousInWater starts true, hence none for a boat that begins
  // afloat.
  if (previousInWater || previousInWaterCount > 0) return;
  previousInWaterCount = 5;
  waterSplashWave->Object().SetLocalPosition({0, 0.1f - groundDistance, 0}).SetAngles({90, 0, 0});
  KeepPlaying(*waterSplashWave);
  KeepPlaying(*waterSplashWave->Object().Get<SoundSource>());
  for (const auto& burst : waterSplashEject) burst->Play();
}

void BoatPhysics::OnFrame() { OfferGetOutWhenSlow(); }

void BoatPhysics::OnContactBegin(const Contact& contact) {
  if (!isPlayerBoat) return;
  const int layer = contact.Other->Layer();
  // The flag must be set before the filter below, which drops water contacts because they make no
  // knock.
  if (layer == WaterLayer) isGroundedWater = true;
  if (layer == WaterLayer || layer == HeliToolLayer || Config::Step != GameStepEnum::Playing || !isBoarded) return;
  SoundSource& knock = *Config::MyAirplaneMaps->audioHitWood;
  if (knock.IsPlaying()) return;
  // A hit at 10 m/s plays at 0.65, and from 20 m/s at full volume.
  knock.Volume = 0.3f + 0.7f * Min(contact.RelativeVelocity.Length() / 20, 1);
  knock.Play();
}

void BoatPhysics::OnContactEnd(const Contact& contact) {
  if (contact.Other && contact.Other->Layer() == WaterLayer) isGroundedWater = false;
}

}  // namespace game
