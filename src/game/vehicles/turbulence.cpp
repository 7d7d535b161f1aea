/*
 * Shakes aircraft and their wing-tip trails with sine waves. Two kinds of state are kept apart:
 * phases, which advance with time, and random strengths, redrawn at intervals and multiplied into
 * the sines. One class turns the products into torque and lift on a body, another into values left
 * on the helicopter model plus a direct push. The trails use a pair of phases of their own, one
 * changing the pace of the other.
 */
#include "game/vehicles/turbulence.h"

#include "engine/physics/body.h"
#include "game/core/utils.h"
#include "game/vehicles/helicopter/helicopter_physics.h"

namespace game {

using CosSinFast::Sine;

namespace {

void Advance(float& phase, float by) {
  phase += by;
  // One subtraction is enough only while a step stays under a full turn.
  if (phase > Config::TwoPi) phase -= Config::TwoPi;
}

}  // namespace

void TurbulenceWaves::RandomForce() {
  for (float* factor : {&force01X, &force01Z, &force01Y}) *factor = Random.Int(-100, 100) * 0.01f;
}

void TurbulenceWaves::AdvanceWaves(float time) {
  Advance(countX, time * SpeedX);
  Advance(countZ, time * SpeedZ);
  Advance(countY, time * SpeedY);
}

void Turbulence::RandomForce() {
  TurbulenceWaves::RandomForce();
  // Draws beyond half strength are dropped, so a new draw often leaves no vertical push at all.
  if (Abs(force01Y) > 0.5f) force01Y = 0;
}

void Turbulence::OnStep() {
  if (turbulenceForce == 0) return;
  // Strong turbulence is slower, not just harder: at force 2 the waves run at half speed, while
  // pitch and lift stop growing at 1.2. Roll alone takes the full force.
  const float slowness = Max(turbulenceForce, 1), capped = Min(turbulenceForce, 1.2f);
  countRandom += Clock::Delta();
  if (countRandom >= Hz * slowness) {
    countRandom -= Hz * turbulenceForce;
    RandomForce();
  }
  AdvanceWaves(Clock::Delta() / slowness);
  const float roll = Sine(countZ) * force01Z * AmpZ * turbulenceForce;
  Body& body = *Object().Get<Body>();
  body.AddLocalTorque({Sine(countX) * force01X * AmpX * capped, turbulenceForce > 1 ? -roll : 0, roll},
                      ForceMode::Acceleration);
  body.AddForce(Vec3::Up * (Sine(countY) * force01Y * AmpY * capped), ForceMode::Acceleration);
}

TurbulenceHeli::TurbulenceHeli() {
  AmpX = 0.7f;
  AmpZ = 0.3f;
  AmpY = 40;
  Hz = 1;
  SpeedX = 2;
  SpeedZ = SpeedY = 4;
}

void TurbulenceHeli::OnCreate() { thisHeli = Object().Get<HelicopterPhysics>(); }

void TurbulenceHeli::OnDisable() {
  // Nothing else here resets these two, so the last gust would go on tugging at the controls.
  if (thisHeli) thisHeli->tempestForward = thisHeli->tempestRight = 0;
}

void TurbulenceHeli::OnStep() {
  AdvanceWaves(Clock::Delta());
  countRandom += Clock::Delta();
  if (countRandom >= Hz) {
    countRandom -= Hz;
    RandomForce();
    // The lift wave restarts at zero, where its sine vanishes, so the new strength comes in
    // without a jolt.
    countY = 0;
  }
  thisHeli->tempestRight = turbulenceForce * AmpX * Sine(countX) * force01X * 0.75f;
  thisHeli->tempestForward = turbulenceForce * AmpZ * Sine(countZ) * force01Z * 0.75f;
  thisHeli->HelicopterRigid->AddForce(Vec3::Up * (Sine(countY) * force01Y * AmpY * turbulenceForce),
                                      ForceMode::Acceleration);
}

void TrailTurbulence::SetUpdate(float Amplitude) {
  Object().SetLocalPosition(Object().LocalPosition().WithX(initPos.x + Amplitude));
}

void TrailTurbulenceManager::OnFrame() {
  // With the default speeds the rate swings between -22 and 28 rad/s.
  Advance(count, Clock::Delta() * (Speed * Sine(count2) + 3));
  Advance(count2, Clock::Delta() * Speed2);
  for (const auto& trail : allTrails) trail->SetUpdate(Sine(count) * Amplitude);
}

}  // namespace game
