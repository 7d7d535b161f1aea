// The aircraft as a whole: its life cycle, its failures and what moves on the model.
#include "game/vehicles/aircraft/aircraft_physics.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel.h"
#include "game/core/airplane_maps.h"
#include "game/core/particle_system_extension.h"
#include "game/core/utils.h"
#include "game/player/control_manager.h"
#include "game/player/input/buttons.h"
#include "game/vehicles/aircraft/engine.h"
#include "game/vehicles/car/car_helpers.h"
#include "game/vehicles/explode_all.h"
#include "game/vehicles/lights.h"
#include "game/vehicles/ombre.h"
#include "game/world/water.h"

namespace game {

namespace {

constexpr const char* Destroyed = "你的飞机毁了";
constexpr const char* GearForgotten = "You forgot to extend <color=orange>Landing Gears ON</color>";
constexpr float DisableDelay = 1.5f;  // seconds

/// Eases a control surface about one of its axes.
void Deflect(Ref<Node> part, int axis, float target) {
  if (!part) return;
  Vec3 turn;
  // 60 * Delta is 1 at 60 frames a second and 2 at 30, so the surfaces keep about the same pace;
  // for a long frame it stops at 10.
  turn[axis] = Utils::DividedFollowAngleStep(part->LocalAngles()[axis], target, 10) * Min(60 * Clock::Delta(), 10);
  if (turn[axis] != 0) part->Rotate(turn);
}

}  // namespace

void MoveGear(Animator& gear, bool down) {
  gear.SetFloat("SpeedGear", down ? 1 : -1);
  // The clip resumes from its present point, so gear reversed halfway turns back from there. The
  // clamp makes a time past either end start from that end.
  gear.Play("GearOn", Clamp01(gear.NormalizedTime()));
}

void AircraftPhysics::OnCreate() {
  body = GetBody();
  MyEngine = Object().Get<Engine>();
  myAntiRoll = Object().Get<AntiRollBar>();
  AllWheel = Object().GetAllInChildren<Wheel>();
  // Noted here as built, before SwitchSurface first scales it.
  tyreGrip = {FrontWheel->ForwardGrip, FrontWheel->SideGrip};
  body->SetCentreOfMass(COM->LocalPosition());
  // No longer a child of the aircraft, the trails stay where they are unless they are given a new
  // pose.
  TrailerAutonome->SetParent(Object().Parent());
  TrailerAutonome->SetPose(TrailerEffect->WorldPose());
  ShowPropellers(false);
  SetMaxSpeedInit();
  if (FixHorizontalAngle) mainTransformYrot = MainModel->LocalAngles().y;
  if (hasWaterLanding) SetHasWaterLanding();
  WatterSplash->SetActive(false);
  // Comes last, as StopAll uses the engine, the trails and the spray set up above. The aircraft
  // therefore begins unmanned.
  InputChangeControl(false);
}

void AircraftPhysics::OnStart() {
  if (!IsUnderControl()) StopAll();
}

bool AircraftPhysics::GetEngineOn() const { return MyEngine && MyEngine->EngineOn; }

void AircraftPhysics::SetMaxSpeed(float speed) {
  // Forces and crash limits all derive from this one speed, so changing THRUST_MAXSPEED_REALMAX
  // alone would leave them behind. A speed of 90 gives THRUST_FORCE 180 and GROUND_THRUST_FORCE
  // 30.
  THRUST_MAXSPEED_REALMAX = THRUST_MAXSPEED_CURRENT = speed;
  THRUST_FORCE = 2 * speed;
  GROUND_THRUST_FORCE = speed / 3;
  GROUND_TAKEOFF_SPEED = GROUND_TAKEOFF_RATIOSPEED * speed;
  GROUND_LAND_SPEEDFWD_BEFORECRASH = GROUND_LAND_RATIOSPEEDFWD_BEFORECRASH * speed;
  GROUND_LAND_SPEEDDOWN_BEFORECRASH = GROUND_LAND_RATIOSPEEDDOWN_BEFORECRASH * speed;
  GROUND_SPEED_BEFORECRASH = GROUND_RATIOSPEED_BEFORECRASH * speed;
  DELTASPEED_ASCENSION = SPEEDPOURCENT_ASCENSION * speed;
}

void AircraftPhysics::SetHasWaterLanding() {
  hasWaterLanding = true;
  WaterRLR = WaterEffect->GetAllInChildren<ParticleEmitter>();
  SetSpray(false);
}

void AircraftPhysics::SetSpray(bool on) {
  for (const auto& spray : WaterRLR) {
    spray->Rate = 0;
    ParticleSystemExtension::EnableEmission(*spray, on);
  }
}

void AircraftPhysics::StopAll() {
  Breaks = bTrailerAile = false;
  AutoHandBrake = true;
  TrailerAutonome->SetActive(false);
  for (const auto& sound :
       {myAudioWind, AudioStartProp, myAudioGear, myAudioBrake, myAudioGrounding, myAudioWheel, myAudioWater})
    sound->Pause();
  SetSpray(false);
  MyEngine->SetEngine(false, false);
}

void AircraftPhysics::SetSimulated(bool on) {
  SetEnabled(on);
  myAntiRoll->SetEnabled(on);
  MyEngine->SetEnabled(on);
  Object().Get<Ombre>()->SetEnabled(on);
  body->SetKinematic(!on);
  // The engine fades its own loop out, which it can no longer do.
  if (!on) AudioLoopProp->Stop();
}

void AircraftPhysics::InputChangeControl(bool isActive) {
  if (!isActive) {
    ReportGetOut();
    StopAll();
    // An aircraft whose pilot has jumped must go on falling, so it is neither frozen nor opened
    // for entry.
    if (IsJumpingOut) return;
    ActiveGetInCarCollider(true);
    CallAfter(DisableDelay, &AircraftPhysics::DisableAllDelayed);
    body->SetKinematic(true);
    return;
  }
  // Drops a DisableAllDelayed still pending when the pilot comes back within 1.5 seconds; it would
  // otherwise fire on an aircraft in use.
  CancelAllCalls();
  SetSimulated(true);
  ActiveGetInCarCollider(false);
  DetachOnFirstEntry();
  MyEngine->SetEngine(InitEngineOn || StatusInit == StatusEnum::Fly, true);
  switch (StatusInit) {
    case StatusEnum::Ground: SwitchGround(true); break;
    case StatusEnum::Water: SwitchWater(); break;
    case StatusEnum::Fly:
      Thrust = currentThrustCmd = THRUST_MAXSPEED_REALMAX;
      SwitchFly();
      break;
  }
  ShowEngineHint("tutostart", *Config::MyControl->TutoStart);
}

void AircraftPhysics::GearOnOff(bool status) {
  SoundSource& refusal = *Config::MyAirplaneMaps->audioKO;
  const bool flying = Status == StatusEnum::Fly;
  // In flight, a model without gear animation or a repeated command is ignored in silence; on the
  // ground, or with hasWaterLanding, the refusal sounds.
  if (!hasAnimGear || status == GearON || hasWaterLanding) {
    if (hasWaterLanding || !flying) refusal.Play();
    return;
  }
  // Gear cannot be raised while the aircraft stands on it, so the control is put back to on.
  if (!status && !flying) {
    refusal.Play();
    Config::MyControl->ctrlGears->SetState(true, true);
    return;
  }
  GearON = status;
  // A reversal during the sound jumps to half a second before the mirrored point. One second into
  // a clip of four it moves to 2.5, leaving 1.5 to play; near the end Max holds it at 0.
  myAudioGear->Seek(myAudioGear->IsPlaying() ? Max(0, myAudioGear->Clip->Length() - (myAudioGear->Time() + 0.5f)) : 0);
  if (!myAudioGear->IsPlaying()) myAudioGear->Play();
  FrontWheel->SetEnabled(status);
  if (AnimGear) MoveGear(*AnimGear, status);
}

void AircraftPhysics::JumpOut() {
  // Has to be set before control is released, because InputChangeControl reads it.
  IsJumpingOut = true;
  // The height runs from 2 at a camera distance of 11 to 6 at 34, so 22.5 gives 4.
  const float height = 2 + 4 * Clamp01((CAMERA_DistanceDefault - 11) / 23);
  ExitPoint().SetPose({Object().Position() + Vec3::Up * height, Quat::Look(Object().Forward())});
  body->AddLocalTorque(WithRandomSigns({500, 200, 2000}), ForceMode::Impulse);
  body->AngularDrag = 0.25f;
  JumpOutSpeed = Max(Speed, 50);
}

void AircraftPhysics::OnStep() {
  // Only the aircraft the player controls is stepped here; one abandoned in the air is moved by
  // FallAbandoned from OnFrame instead.
  if (IsCrashed || !Config::MyControl || Config::MyControl->MyAircraft != this) return;
  if (Status != StatusEnum::Fly) {
    // Thrust comes first on the ground and in the air because it measures Speed and Speed01, which
    // the later calls read.
    GroundThrustStep();
    return TaxiStep();
  }
  AirThrustStep();
  EasyPitch ? EasyFlightStep() : HardFlightStep();
  // Comes last, since it may change Status to Ground or Water, and no flight step should follow in
  // that state.
  LandingCheck();
}

void AircraftPhysics::OnFrame() {
  const float dt = Clock::Delta();
  if (bTrailerAile) TrailerAutonome->SetPose(TrailerEffect->DrawPose());
  if (IsCrashed) return ShowPropellers(false);
  if (IsJumpingOut) return FallAbandoned();

  if (Status == StatusEnum::Fly) OfferJumpOutWhenHigh();
  if (!Breaks) audioOnceBrake = false;
  // exchange marks the press before the speed is tested, so a brake pressed while slow stays
  // silent until it is released and pressed again.
  if (Breaks && Status == StatusEnum::Ground && !std::exchange(audioOnceBrake, true) && Speed01 > 0.4f)
    myAudioBrake->Play();
  if (currentGroundWait > 0) currentGroundWait -= dt;
  if (currentFlyWait > 0) currentFlyWait -= dt;
  AnimateSurfaces();
  if (!DisableThrust) AnimatePropellers();
  if (FixHorizontalAngle) {
    const bool flying = Status == StatusEnum::Fly;
    MainModel->SetLocalAngles(
        {LerpAngle(MainModel->LocalAngles().x, flying ? 0 : HorizontalAngle, (flying ? 0.4f : 10) * dt),
         mainTransformYrot, 0});
  }
}

void AircraftPhysics::AnimateSurfaces() {
  const float elevator = Pitch * MODELE_MAXANGLE * inversePitch, aileron = Roll * MODELE_MAXANGLE * inversePitch;
  for (const auto& part : {ModelePitchL, ModelePitchR}) Deflect(part, 0, elevator);
  for (const auto& part : {ModeleRollL, ModeleRollL2}) Deflect(part, 0, aileron);
  for (const auto& part : {ModeleRollR, ModeleRollR2}) Deflect(part, 0, -aileron);
  for (const auto& part : {ModeleRudder, ModeleRudder2, ModeleRudder3}) Deflect(part, 1, -Roll * MODELE_MAXANGLE);
  Deflect(ModeleWheelF, 1, Roll * MODELE_MAXANGLE);
}

void AircraftPhysics::AnimatePropellers() {
  const float command = currentThrustCmd, frames = 60 * Clock::Delta();
  const auto spin = [&](std::initializer_list<Ref<Node>> parts, float degrees) {
    for (const auto& part : parts) {
      if (part && degrees != 0) part->Rotate({0, 0, degrees * frames});
    }
  };
  if (fastProp) {
    spin({ModeleHeliceFast, ModeleHeliceFast2}, -30 * (command + 0.1f * Sign(command)));
  } else {
    // The larger of start-up and throttle wins: with currentStarting at 1, half throttle still
    // gives 30 rather than 27.5.
    spin({ModeleHelice, ModeleHelice2, ModeleHelice3, ModeleHelice4},
         Sign(command) * Max(30 * MyEngine->currentStarting, 55 * Abs(command)));
  }
  if (!MyEngine->EngineOn) return;
  AudioLoopProp->Volume = 0.6f + 0.4f * Min(Abs(command), 1);
  AudioLoopProp->Pitch = 0.8f + 0.4f * Min(Abs(command), 1);
}

void AircraftPhysics::SetFastProp(bool yes) {
  // Without a disc model the blades must stay, or ShowPropellers would hide them and show nothing.
  if (ModeleHeliceFast && yes != fastProp) ShowPropellers(yes);
}

void AircraftPhysics::ShowPropellers(bool fast) {
  fastProp = fast;
  for (const auto& disc : {ModeleHeliceFast, ModeleHeliceFast2}) {
    if (disc) disc->SetActive(fast);
  }
  for (const auto& propeller : {ModeleHelice, ModeleHelice2, ModeleHelice3, ModeleHelice4}) {
    if (propeller) propeller->SetActive(!fast);
  }
}

void AircraftPhysics::OnContactBegin(const Contact& contact) {
  const Collider& other = *contact.Other;
  if (!Config::IsPlayingOrReady() || other.Layer() == PlayerBodyLayer || !IsEnabled()) return;
  colisionSpeedFwd = Abs(Dot(contact.RelativeVelocity, Object().Forward()));
  colisionSpeedDown = Abs(contact.RelativeVelocity.y);
  // Contact of the body with water is a failure even with hasWaterLanding; the proper way down
  // goes through the wheel in LandingCheck.
  if (other.Layer() == WaterLayer) {
    if (Config::DEBUG) Log::Info(Format("Watter col {}", colisionSpeedFwd));
    FailedWater();
  } else if ((Status == StatusEnum::Fly && !other.HasTag(Tag::Aimant)) || IsJumpingOut) {
    // Touching something tagged Aimant in flight does not come here unless the pilot has jumped;
    // it is judged by the speed and gear test below.
    if (Config::DEBUG) Log::Info(Format("Fly col {}", colisionSpeedFwd));
    FailedCrash(1);
  } else if (colisionSpeedFwd >= GROUND_SPEED_BEFORECRASH || !GearON) {
    FailedCrash(0);
  }
}

void AircraftPhysics::FailedCrash(float forceCrashVitesse) {
  // One crash can report many contacts; exchange lets only the first break the aircraft up.
  if (!std::exchange(IsCrashed, true)) BreakUp(forceCrashVitesse, GearON ? Destroyed : GearForgotten);
}

void AircraftPhysics::FailedWater() {
  if (std::exchange(IsCrashed, true)) return;
  OpenWater();
  body->AngularDrag = 0.8f;
  body->AddLocalTorque(WithRandomSigns({0, 2000, 2000}).WithX(3000), ForceMode::Impulse);
  WatterSplash->SetActive(true);
  BreakUp(0, Destroyed);
}

void AircraftPhysics::BreakUp(float force, const char* reason) {
  // IsCrashed now keeps OnStep from adding lift, so gravity brings the wreck down.
  body->UseGravity = true;
  body->Drag = 4;
  thisLights->DisableAll();
  StopAll();
  ExplodeAircraft->Explode(force);
  // A pilot who has jumped does not lose with the aircraft; the wreck is only dealt with after the
  // delay.
  if (IsJumpingOut) return CallAfter(DisableDelay, &AircraftPhysics::DisableAllDelayed);
  LoseWithOfficer(0, reason);
}

void AircraftPhysics::Restart() { ExplodeAircraft->Restart(); }

}  // namespace game
