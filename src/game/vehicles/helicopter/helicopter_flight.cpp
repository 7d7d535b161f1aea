// The helicopter's forces, engine and rotors.
#include "engine/audio/sound.h"
#include "engine/physics/body.h"
#include "game/core/utils.h"
#include "game/player/input/player_move.h"
#include "game/vehicles/helicopter/helicopter_physics.h"
#include "game/world/flashes.h"

namespace game {

using enum HelicopterPhysics::EngineStatusEnum;
using CosSinFast::Sine;

namespace {

/// Builds an inertia value up towards its input, or lets it decay. It never settles: it flickers about its goal.
void Follow(float& inertia, float input, float buildUp, float decay) {
  // Builds up in proportion to the input, but decays at a fixed rate. At 0.5 with an input of -0.8
  // it heads straight for the other side; with an input of 0.2 it sinks until it is below 0.2.
  const float rate = Abs(inertia) < Abs(input) ? input * buildUp : -Sign(inertia) * decay;
  inertia = Clamp(inertia + rate * Clock::Delta(), -1, 1);
}

}  // namespace

void HelicopterPhysics::OnStep() {
  if (IsCrashed) return;
  // An abandoned or failed helicopter gets neither input nor lift: FallAbandoned takes over the
  // whole step.
  if ((IsJumpingOut && !JumpDontCrash) || IsEngineFailure) return FallAbandoned();
  Body& body = *HelicopterRigid;
  if (IsPaleContact) SparksEffects->Object().SetPosition(paleContactPos);
  SmoothInputs();
  SpeedAltitude = body.Velocity().y;
  SpeedForward = Dot(body.Velocity(), Object().Forward());
  // Keeps the divisions by it defined when the speed limit is 0.
  const float cap = Max(FORWARD_MAXSPEED_CURRENT, 0.01f);
  SpeedForward01 = Min(1.1f * Abs(SpeedForward / cap), 1);
  SpeedTurn = body.AngularVelocity().y;

  RunEngine();
  if (IsOnGround) {
    Speed = Speed01 = 0;
    body.AddLocalForce(Vec3::Down * baseGravity, ForceMode::Acceleration);
  } else {
    OfferJumpOutWhenHigh();
    if (GetEngineOn()) Lift();
    if (EngineStatus == Engine_OFF) FallWithoutEngine();
    Turn();
    Push();
    Tilt();
    Speed = body.Velocity().Length();
    Speed01 = Clamp01(Speed / cap);
    if (Speed < CRASH_MAXSPEED) Shake();
  }
  SpinRotors();
  // The squares are compared to spare a root. The whole velocity is capped, so a fast fall is held
  // back as well.
  if (body.Velocity().LengthSquared() > FORWARD_MAXSPEED_SQUARE)
    body.SetVelocity(ClampLength(body.Velocity(), FORWARD_MAXSPEED_CURRENT));
}

void HelicopterPhysics::SmoothInputs() {
  if (forceAltitude > 0.15f) {
    // In this order an idling engine turns READY in one step and leaves the ground in the next.
    if (EngineStatus == Engine_READY) statusGround(false);
    if (EngineStatus == Engine_IDLEGROUND) EngineStatus = Engine_READY;
  }
  // The height to hold follows the helicopter while it climbs or sinks fast or gets altitude
  // input, and stays put otherwise; Lift pulls back towards it.
  if (!IsOnGround && (Abs(SpeedAltitude) > 4 || forceAltitude != 0)) goalHeight = Object().Position().y + hAltitude;
  Follow(hMove, IsOnGround ? 0 : forceForward, FORWARD_INERTIE_ACC, FORWARD_INERTIE_ATT);
  Follow(hStrafe, IsOnGround ? 0 : forceStrafe, STRAFE_INERTIE_ACC, STRAFE_INERTIE_ATT);
  // Build-up is doubled when the input opposes the inertia, so a climb turns into a descent
  // without a long lag.
  Follow(hAltitude, forceAltitude, ALTITUDE_INERTIE_ACC * (Sign(hAltitude) != Sign(forceAltitude) ? 2 : 1),
         ALTITUDE_INERTIE_ATT);
  if (JumpDontCrash) hStrafe = 0;
}

// SpeedEngine is an upward acceleration, so at baseGravity it carries the weight. START raises it
// by 5 per second to the idle level; off the ground, READY adds 3 per second until MAX. STOP runs
// it down, more than twice as fast in the air (7 against 3).
void HelicopterPhysics::RunEngine() {
  const float dt = Clock::Delta(), idle = baseGravity * StatusEngineIdlePercent;
  if (EngineStatus == Engine_STOP) {
    SpeedEngine = Max(0, SpeedEngine - (IsOnGround ? 3 : 7) * dt);
    if (SpeedEngine == 0) EngineStatus = Engine_OFF;
  } else if (EngineStatus == Engine_IDLEGROUND && IsOnGround && SpeedEngine > idle) {
    SpeedEngine = Max(idle, SpeedEngine - 10 * dt);
  } else if (EngineStatus == Engine_START) {
    SpeedEngine += 5 * dt;
    if (SpeedEngine <= idle) return;
    SpeedEngine = idle;
    EngineStatus = Engine_READY;
    SoundPale->Play();
    if (!IsOnGround) SetProp(true);
  } else if (EngineStatus == Engine_READY && !IsOnGround) {
    SpeedEngine = Min(baseGravity, SpeedEngine + 3 * dt);
    // The exact comparison works because Min returns baseGravity itself once it is reached.
    if (SpeedEngine == baseGravity) EngineStatus = Engine_MAX;
  }
}

void HelicopterPhysics::Lift() {
  Body& body = *HelicopterRigid;
  // The first factor fades over the last 1 m/s below the limit: with a limit of 10, a speed of 9.4
  // leaves 0.6 of the lift.
  float lift = Clamp01(ALTITUDE_MAXSPEED - Abs(SpeedAltitude)) *
               (ALTITUDE_ACC * hAltitude + SpeedEngine + Sign(hAltitude) * 13 * SpeedForward01);
  if (forceAltitude == 0 && Abs(SpeedAltitude) > 1)
    body.SetVelocity(body.Velocity().WithY(Lerp(SpeedAltitude, 0, Clock::Delta() * SimuleDragY)));
  // Leaning tips the lift sideways and costs height, so being 2 m under goalHeight adds 6 to the
  // lift; being above it takes some away.
  if (forceForward != 0 || forceRight != 0) lift += 3 * (goalHeight - Object().Position().y);
  body.AddLocalForce(Vec3::Up * lift, ForceMode::Acceleration);
}

void HelicopterPhysics::FallWithoutEngine() {
  CountMaxFreefall = Min(CountMaxFreefall + 3 * Clock::Delta(), ForceMaxFreefall);
  HelicopterRigid->AddForce(Vec3::Down * (CountMaxFreefall + 7), ForceMode::Acceleration);
}

// Only the horizontal velocity is imposed, along the heading saved by JumpOut or EngineFailure;
// the vertical part is kept so that the fall can build up.
void HelicopterPhysics::FallAbandoned() {
  JumpOutSpeed = Lerp(JumpOutSpeed, 0, 0.08f * Clock::Delta());
  HelicopterRigid->SetVelocity((ForwardJumpOut * JumpOutSpeed).WithY(HelicopterRigid->Velocity().y));
  FallWithoutEngine();
  if (EngineStatus != Engine_STOP) return;
  SpeedEngine = Max(0, SpeedEngine - 7 * Clock::Delta());
  if (SpeedEngine == 0) EngineStatus = Engine_OFF;
  SpinRotors();
}

// 0 stands for no mission limit, and is what InputChangeControl sets on entry.
float HelicopterPhysics::TurnFactor() const { return MissionReduceTurn == 0 ? 0.95f : MissionReduceTurn; }

void HelicopterPhysics::Turn() {
  const float dt = Clock::Delta();
  hTurn = forceRight == 0
              ? Lerp(hTurn, 0, dt * TURN_INERTIE_ATT)
              : Utils::LerpFollowMaxStepFastSign(hTurn, forceRight, dt * TURN_INERTIE_ACC, 0.8f * TURN_INERTIE_ACCMAX);
  curForceForward = Lerp(curForceForward, Abs(forceForward), dt);
  const float allowed = TURN_MAXSPEED * Abs(forceRight) *
                        Config::MyControlSetting->HELICOPTER_TURNATMAXSPEED.Evaluate(curForceForward) * TurnFactor();
  // Without turn input allowed is 0, so this returns and no torque is added.
  if (Abs(SpeedTurn) >= allowed) return;
  // Fades over the last 7%: with a maximum of 2, the torque is halved at 1.93.
  const float fade = Clamp01((TURN_MAXSPEED - Abs(SpeedTurn)) / (0.07f * TURN_MAXSPEED));
  HelicopterRigid->AddLocalTorque(
      Vec3::Up * (HelicopterRigid->Mass * TURN_ACC * fade * hTurn * Clamp(1 - SpeedForward01, 0.35f, 1)));
}

void HelicopterPhysics::Push() {
  const float dt = Clock::Delta();
  Body& body = *HelicopterRigid;
  body.Drag = Abs(forceForward) < 0.3f ? 1.2f : 2;
  if (forceForward > 0.1f) {
    const float rate = Config::MyControlSetting->HELICOPTER_FORWARDSPEED.Evaluate(Clamp01(SpeedForward / 25)) * 160;
    FORWARD_ACC_CURRENT = MoveTowards(FORWARD_ACC_CURRENT, FORWARD_ACC * forceForward, rate * dt);
  } else {
    FORWARD_ACC_CURRENT = Lerp(FORWARD_ACC_CURRENT, 0, dt);
  }
  // With a cap of 60, half input gives 60, and a full climb lowers that to 55. Full input gives
  // 1.5 times the cap, so there the clamp in OnStep decides.
  const float limit =
      Abs(forceForward + 0.5f) * (FORWARD_MAXSPEED_CURRENT - forceAltitude * (forceAltitude > 0 ? 5 : 3));
  if (SpeedForward > -Abs(forceForward) * BACKWARD_MAXSPEED && SpeedForward < limit) {
    body.AddForce(Object().Forward().Flat() * (hMove * (forceForward > 0 ? FORWARD_ACC_CURRENT : STRAFE_ACC)),
                  ForceMode::Acceleration);
  }
  SpeedStrafe = Dot(body.Velocity(), Object().Right());
  body.AddForce(Object().Right().Flat() * (hStrafe * STRAFE_ACC * Clamp01(STRAFE_MAXSPEED - Abs(SpeedStrafe))),
                ForceMode::Acceleration);
}

void HelicopterPhysics::Tilt() {
  const float dt = Clock::Delta();
  lastTiltTurn = Lerp(lastTiltTurn, forceRight, 10 * dt);
  const float bank =
      Clamp((hStrafe * STRAFE_TILT_ACC + TURN_TILT_ACC * lastTiltTurn) * TurnFactor(), -TURN_TILT_ACC, TURN_TILT_ACC);
  hTilt.x = Lerp(hTilt.x, bank, 1.2f * TURN_TILT_ACCSPEED * dt);
  hTilt.y = Lerp(hTilt.y, hMove * FORWARD_TILT_ACC, TURN_TILT_ACCSPEED * dt);
  // Roll and pitch are written directly, which works because statusGround freezes those two axes
  // in flight; yaw is read back, since Turn leaves it to the body.
  Object().SetLocalAngles({hTilt.y + addTurbY, Object().LocalAngles().y, addTurbX - hTilt.x});
}

void HelicopterPhysics::Shake() {
  const float dt = Clock::Delta();
  countTurb1 = Repeat(countTurb1 + 1.6f * dt, Config::TwoPi);
  countTurb2 = Repeat(countTurb2 + 2.7f * dt, Config::TwoPi);
  countTurb3 = Repeat(countTurb3 + 3.1f * dt, Config::TwoPi);
  const float heave = Sine(countTurb1) + Sine(countTurb3);
  HelicopterRigid->AddForce(Vec3::Up * (forceUp_turbulance * heave), ForceMode::Acceleration);
  addTurbX = (Sine(countTurb1) + Sine(countTurb2)) * forceTurn_turbulance;
  addTurbY = heave * forceTurn_turbulance;
}

void HelicopterPhysics::SpinRotors() {
  const float collective = GetEngineOn() ? forceAltitude : 0;
  SpeedPale = rotatePaleIdle + collective * rotatePaleForce;
  // Until the engine is at MAX its own speed limits the blades, so they spin up and run down with
  // it.
  if (EngineStatus != Engine_MAX)
    SpeedPale = Min(SpeedPale, SpeedEngine * rotatePaleStart + Max(0, collective) * rotatePaleForce);
  for (const auto& rotor : {MainRotorController, MainRotorOmbre, MainRotorController2}) {
    if (rotor) rotor->SetRotarSpeed(SpeedPale);
  }
  if (SubRotorController) SubRotorController->SetRotarSpeed(rotatePale2Percent * SpeedPale);
  // At idle speed with no collective the sum is 1, which leaves the sound at its natural pitch.
  SoundPale->Pitch = Clamp(0.2f * collective + SpeedPale / rotatePaleIdle, 0.7f, 1.4f);
}

}  // namespace game
