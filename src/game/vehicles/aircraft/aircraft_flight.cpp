// The aircraft in the air.
#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "game/core/utils.h"
#include "game/vehicles/aircraft/aircraft_physics.h"

namespace game {

using Utils::AngleTarget01;
using Utils::DividedFollowAngleStep;

namespace {

constexpr Vec3 gravityDown{0, -5, 0};

float StepTowards(float angle, float goal, float divisor, float most) {
  // A goal of level gets half the largest step, so the aircraft rights itself more gently than it
  // banks.
  const float limit = Abs(goal) < 0.01f ? most / 2 : most;
  return Clamp(DividedFollowAngleStep(angle, goal, divisor), -limit, limit);
}

/// How a bank turns the hard model, from -1 to 1. It peaks 40 degrees from level, upright or inverted.
float TurnFromBank(float bank, float stick) {
  const float side = Sign(bank), deflection = Min(Abs(stick), 1);
  // A stick at rest gives 0.3 of the turn, a light touch up to all of it, and full stick 0.3
  // again, since 1.1 - 0.8 = 0.3.
  if (Abs(bank) < 90)
    return -side * AngleTarget01(bank, 40 * side, 40) * (stick == 0 ? 0.3f : Clamp01(1.1f - 0.8f * deflection));
  // Upside down the bank is measured from inverted, so 140 becomes 40, and the turn changes sign.
  if (Abs(bank) > 90)
    return side * AngleTarget01(180 - bank, 40 * side, 40) * (stick == 0 ? 0.25f : 0.65f - 0.4f * deflection);
  return 0;
}

}  // namespace

void AircraftPhysics::MeasureSpeed() {
  Speed = body->Velocity().Length();
  Speed01 = THRUST_MAXSPEED_REALMAX > 0 ? Clamp01(Speed / THRUST_MAXSPEED_REALMAX) : 0;
}

void AircraftPhysics::AirThrustStep() {
  if (DisableThrust || !GetEngineOn() || Thrust < 0) Thrust = 0;
  currentThrustCmd =
      Clamp01(Utils::LerpFollowMaxStepFastSign(currentThrustCmd, Thrust, 3 * Clock::Delta(), THRUST_GOAL_ACC));
  // The climb term can raise or lower the cap, down to a floor. With a top speed of 100, command
  // 0.8, DELTASPEED_ASCENSION 20 and COEF_ASCENSION -0.5 it is 80 - 10 = 70. COEF_ASCENSION comes
  // from the step before, as MeasureClimb runs after this.
  THRUST_MAXSPEED_CURRENT = Max(THRUST_MAXSPEED_REALMAX * currentThrustCmd + DELTASPEED_ASCENSION * COEF_ASCENSION,
                                THRUST_MAXSPEED_REALMAX * THRUST_MINAIR_RATIOSPEED);
  MeasureSpeed();
  // The push is the same at any throttle; the throttle acts through the speed cap on the next
  // line.
  body->AddLocalForce(Vec3::Forward * THRUST_FORCE, ForceMode::Acceleration);
  body->SetVelocity(ClampLength(body->Velocity(), THRUST_MAXSPEED_CURRENT));
}

// What both models share: the wind's sound, and lift that cancels gravity but for the stall, which it returns.
float AircraftPhysics::StayAloft() {
  const float manoeuvre = 0.5f * Max(Pitch, Abs(Roll));
  myAudioWind->Volume = 0.5f + manoeuvre;
  myAudioWind->Pitch = 1 + 0.8f * manoeuvre;
  const float stall = THRUST_DECROCHE_CURVE.Evaluate(Speed01);
  body->AddForce(Vec3::Up * Physics::Gravity + gravityDown * (TRHUST_FORCE_DECROCHE * stall), ForceMode::Acceleration);
  return stall;
}

void AircraftPhysics::MeasureClimb(float fullPitch) {
  // Nose up shows as angles just below 360: at 350 noseUp is 10 and the curve's value is negated,
  // while in a dive it keeps its sign.
  const float noseUp = DeltaAngle(Object().Angles().x, 0);
  COEF_ASCENSION = COEF_ASCENSION_CURVE.Evaluate(Abs(noseUp / fullPitch)) * (noseUp <= 0 ? 1 : -1);
}

void AircraftPhysics::EasyFlightStep() {
  const float stall = StayAloft(), authority = ALLCONTROL_SPEED_CURVE.Evaluate(Speed01);
  body->AddForce(gravityDown * (Pitch * PITCH_EZ_FORCE_SUP * authority * 1.5f), ForceMode::Acceleration);
  if (!GetEngineOn()) Pitch = Max(Pitch, -0.65f);

  const Vec3 angles = Object().Angles();
  // A positive goal points the nose down, so a stall drops it: a stall of 0.25 adds 40 degrees.
  // Full bank takes TURN_DECROCHE off the goal.
  const float goalPitch =
      -TURN_DECROCHE * Abs(DeltaAngle(angles.z, 0)) / ROLL_EZ_MAX + 160 * stall + PITCH_EZ_MAX * Pitch * authority;
  const float goalRoll = -ROLL_EZ_MAX * Roll * authority;
  body->AddLocalTorque(Vec3::Up * (TURN_EZ_FORCE * Roll), ForceMode::Acceleration);
  body->MoveRotation(Quat::Euler(angles.x + StepTowards(angles.x, goalPitch, PITCH_EZ_SPEED, PITCH_EZ_ATT), angles.y,
                                 angles.z + StepTowards(angles.z, goalRoll, ROLL_EZ_SPEED, ROLL_EZ_ATT)));
  MeasureClimb(PITCH_EZ_MAX);
}

void AircraftPhysics::HardFlightStep() {
  const float stall = StayAloft(), authority = ALLCONTROL_SPEED_CURVE.Evaluate(Speed01);
  const Node& node = Object();
  const float bank = Utils::Angle180(node.Angles().z), side = Sign(bank);
  const bool inverted = Abs(bank) > 90;
  currentPitchCmd = Utils::LerpFollowMaxStep(currentPitchCmd, Pitch, 0.05f, PITCH_HD_GOAL_ACC);
  currentRollCmd = Utils::LerpFollowMaxStep(currentRollCmd, Roll, 0.05f, ROLL_HD_GOAL_ACC);

  const float levelling = EasyRoll && Roll == 0 ? DividedFollowAngleStep(bank, inverted ? 180 : 0, 50) : 0;
  const float knifeEdge = -0.25f * side * AngleTarget01(bank, 90 * side, 55);
  const float invertedPitch = Abs(bank) > 150 ? -0.15f * AngleTarget01(bank, 180 * side, 45) : 0;
  // Inverted, the node's right axis is reversed relative to the ground, so the drop changes sign
  // to stay downward.
  const float noseDrop = (inverted ? -8 : 8) * stall;
  const float pitch = currentPitchCmd * PITCH_HD_SPEED * PITCH_HD_BYSPEED_CURVE.Evaluate(Speed01) * authority +
                      (noseDrop + invertedPitch) * TURN_HD_FORCE_DECROCHE;
  // The rightmost factor acts first: the yaw comes before the other three, which turn about the
  // node's axes as they were before this step.
  body->MoveRotation(Quat::AngleAxis(pitch, node.Right()) *
                     Quat::AngleAxis((levelling - currentRollCmd * ROLL_HD_SPEED) * authority, node.Forward()) *
                     Quat::AngleAxis(knifeEdge * TURN_HD_FORCE_DECROCHE, node.Up()) *
                     Quat::Yaw(TurnFromBank(bank, Roll) * TURN_HD_SPEED) * node.Rotation());
  MeasureClimb(80);
}

void AircraftPhysics::FallAbandoned() {
  const float dt = Clock::Delta();
  JumpOutSpeed = Lerp(JumpOutSpeed, 0, 0.15f * dt);
  // The vertical speed is kept and only the forward part set anew, or the fall would start over
  // each frame. The extra pull grows by 3 a second up to 25, plus 7: two seconds from zero it is
  // 13.
  body->SetVelocity((Object().Forward() * JumpOutSpeed).WithY(body->Velocity().y));
  CountMaxFreefall = Min(CountMaxFreefall + 3 * dt, 25);
  body->AddForce(Vec3::Down * (CountMaxFreefall + 7), ForceMode::Acceleration);
}

}  // namespace game
