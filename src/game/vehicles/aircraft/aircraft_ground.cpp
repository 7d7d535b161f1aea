// The aircraft on the ground and on water, and its changes of state.
#include "engine/physics/physics.h"
#include "engine/physics/wheel.h"
#include "game/core/utils.h"
#include "game/vehicles/aircraft/aircraft_physics.h"
#include "game/vehicles/car/car_helpers.h"
#include "game/vehicles/spray.h"
#include "game/vehicles/turbulence.h"

namespace game {

void AircraftPhysics::GroundThrustStep() {
  const float dt = Clock::Delta();
  if (DisableThrust || !GetEngineOn()) Thrust = 0;
  // currentDrag carries the value between steps, so the drag that a change of state has put on the
  // body is replaced here. The automatic hand brake outranks the ordinary brake.
  body->Drag = currentDrag =
      Lerp(currentDrag, AutoHandBrake ? GROUND_BREAK_DRAG * 15 : (Breaks ? GROUND_BREAK_DRAG : GROUND_DRAG), dt);
  const float wanted = Thrust > 0 ? GROUND_THRUST_CURVE.Evaluate(Thrust) : Thrust;
  currentThrustCmd = Utils::LerpFollowMaxStepFastSign(currentThrustCmd, wanted, 3 * dt, THRUST_GOAL_ACC);
  THRUST_MAXSPEED_CURRENT = currentThrustCmd >= 0 ? currentThrustCmd * THRUST_MAXSPEED_REALMAX : -THRUST_MAXSPEED_BACK;
  MeasureSpeed();

  // The cap follows the way the aircraft is moving, not the throttle. Above it the speed is cut
  // and no thrust is added in this step.
  const float cap = Dot(body->Velocity(), Object().Forward()) >= 0 ? THRUST_MAXSPEED_REALMAX : THRUST_MAXSPEED_BACK;
  if (Speed > cap) {
    body->SetVelocity(ClampLength(body->Velocity(), cap));
  } else {
    body->AddLocalForce(Vec3::Forward * (GROUND_THRUST_FORCE * currentThrustCmd), ForceMode::Acceleration);
  }
  for (const auto& wheel : AllWheel) wheel->MotorTorque = Thrust;

  if (!IsUnderControl()) return;
  const bool slow = Speed <= 4;
  if (slow && Breaks) AutoHandBrake = true;
  ShowLeaveButton(slow ? GetInOutStatusEnum::GetOut : GetInOutStatusEnum::None);
}

void AircraftPhysics::TaxiStep() {
  FrontWheel->SteerAngle = Roll * GROUND_TURN_MAX * GROUND_TURN_CURVE.Evaluate(Speed01);
  if (Status == StatusEnum::Water) {
    ShowSpray(WaterRLR, *myAudioWater, Speed01, 25, 50);
  } else {
    // Negative revolutions clamp to 0, so rolling backwards is silent.
    const float rolling = Clamp01(FrontWheel->Rpm() / 484);
    myAudioWheel->Volume = 0.8f * rolling;
    myAudioWheel->Pitch = 0.7f + 0.3f * rolling;
  }

  const bool mayFly = currentGroundWait <= 0 && !DisableFly;
  const bool rotating = mayFly && Speed >= GROUND_TAKEOFF_SPEED && Pitch <= -0.2f;
  // Holding the nose up adds 0.01 a step, so after 50 steps the goal is 5 degrees nose up and
  // after 100 the full 10. Letting go, or falling below take-off speed, starts it from 0 again.
  takeoffPitch = rotating ? Clamp01(takeoffPitch + 0.01f) : 0;
  const float turn = DeltaAngle(Object().Angles().x, -10 * takeoffPitch) / (rotating || currentGroundWait > 0 ? 5 : 15);
  if (mayFly && Speed > GROUND_TAKEOFF_SPEED && !FrontWheel->IsGrounded()) SwitchFly();
  body->MoveRotation(Quat::AngleAxis(turn, Object().Right()) * Object().Rotation());
  // The hard model eases its commands from these two, so copying the raw input here lets it take
  // over without a jump. The easy model does not read them.
  if (EasyPitch) return;
  currentPitchCmd = Pitch;
  currentRollCmd = Roll;
}

void AircraftPhysics::LandingCheck() {
  // Just after take-off the wheel may still touch the runway; currentFlyWait keeps that from
  // counting as a landing.
  if (!FrontWheel->IsGrounded() || currentFlyWait > 0 || !FrontWheel->Ground().Other) return;
  colisionSpeedFwd = Abs(Dot(body->Velocity(), Object().Forward()));
  colisionSpeedDown = Abs(body->Velocity().y);
  if (Config::DEBUG) Log::Info(Format("COLLISION Landing: Fwd {}  -  Down {}", colisionSpeedFwd, colisionSpeedDown));

  const Collider& surface = *FrontWheel->Ground().Other;
  const bool soft = colisionSpeedDown < 1.5f * GROUND_LAND_SPEEDDOWN_BEFORECRASH;
  // Water takes a soft landing only from aircraft with hasWaterLanding; these in turn crash on
  // land, even when the touch is soft.
  if (surface.Layer() == WaterLayer) return soft && hasWaterLanding ? SwitchWater() : FailedWater();
  if (!soft || IsJumpingOut) return FailedCrash(1);
  hasWaterLanding ? FailedCrash(0) : SwitchGround(false);
}

void AircraftPhysics::SwitchSurface(StatusEnum surface) {
  const bool ground = surface == StatusEnum::Ground;
  ShowLeaveButton(GetInOutStatusEnum::None);
  Status = surface;
  body->Drag = GROUND_DRAG;
  // TaxiStep does not take off until OnFrame has counted this down.
  currentGroundWait = GROUND_WAIT_TAKEOFF;
  myAntiRoll->AntiRoll = ground ? GROUND_ANTIBAR : 800;
  for (const auto& wheel : AllWheel) {
    // Scaled from the grip noted in OnCreate, not from the wheel's present value, so repeated
    // landings do not multiply it.
    wheel->ForwardGrip = tyreGrip.x * (ground ? 1.3f : 1);
    wheel->SideGrip = tyreGrip.y * (ground ? 3 : 1);
  }
  myAudioWind->Pause();
  SetSpray(!ground);
  bTrailerAile = false;
  Pitch = 0;
  Object().Get<Turbulence>()->SetEnabled(false);
}

void AircraftPhysics::SwitchGround(bool start) {
  SwitchSurface(StatusEnum::Ground);
  takeoffPitch = 0;
  myAudioWater->Pause();
  myAudioWheel->Play();
  // InputChangeControl passes true for an aircraft that begins on the ground, which makes no
  // touchdown sound.
  if (!start) myAudioGrounding->Play();
}

void AircraftPhysics::SwitchWater() {
  SwitchSurface(StatusEnum::Water);
  myAudioWater->Volume = 0;
  myAudioWater->Play();
}

void AircraftPhysics::SwitchFly() {
  ShowLeaveButton(GetInOutStatusEnum::None);
  Status = StatusEnum::Fly;
  myAudioWind->Play();
  currentFlyWait = FLY_WAIT_CRASH;
  body->Drag = AIR_DRAG;
  bTrailerAile = true;
  // Switched off and on, so that the trails do not join up with where the last flight ended.
  TrailerAutonome->SetActive(false).SetPose(TrailerEffect->WorldPose()).SetActive(true);
  for (const auto& sound : {myAudioWheel, myAudioWater}) {
    if (sound->IsPlaying()) StartRoutine(Utils::AudioFadeOut(sound, 0.5f, false));
  }
  SetSpray(false);
  Object().Get<Turbulence>()->SetEnabled(true);
}

}  // namespace game
