/*
 * Small independent helpers for a car: one preserves its speed through certain collisions, one
 * puts it back on its wheels, one stiffens an axle against roll, and one animates a damage bar.
 * The first three act on the object they are attached to, the physics ones once per step.
 */
#include "game/vehicles/car/car_helpers.h"

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel.h"
#include "engine/ui/canvas.h"
#include "game/core/config.h"

namespace game {

// Gives the body back the speed it had before the hit, so that it ploughs on. Traffic cars are
// released from kinematic first, so that they can be knocked away.
void CollisionHelper::KeepSpeed(Body& body, const Contact& contact, Vec3 velocity, Vec3 angularVelocity) {
  const bool traffic = contact.Other->HasTag(Tag::TrafficCar);
  if (!traffic && !contact.Other->HasTag(Tag::RigidKine)) return;
  if (traffic && contact.OtherBody) contact.OtherBody->SetKinematic(false);
  body.SetVelocity(velocity);
  body.SetAngularVelocity(angularVelocity);
}

void CollisionHelper::OnStart() { thisRigidbody = Object().Get<Body>(); }

// Samples the speed every step, because by the time a contact is reported the impact may already
// have changed it.
void CollisionHelper::OnStep() {
  currentVel = thisRigidbody->Velocity();
  currentVelAngle = thisRigidbody->AngularVelocity();
}

void CollisionHelper::OnContactBegin(const Contact& contact) {
  if (thisRigidbody) KeepSpeed(*thisRigidbody, contact, currentVel, currentVelAngle);
}

void FlipHelper::OnFrame() {
  // A car that lies on its side, a little more up than down, can no more drive on than one on its roof.
  constexpr float OnItsWheels = 0.5f;  // the height of its up vector within 60 degrees of upright
  if (Config::Step != GameStepEnum::Playing) return;
  if (Object().Up().y > OnItsWheels) m_LastTimeUp = Clock::Time();
  // Lifts the car 2 m and keeps only its heading. Being upright then renews the timer on the next
  // frame.
  if (Clock::Time() - m_LastTimeUp > MaxFlippedTime)
    Object().Move(Vec3::Up * 2).SetRotation(Quat::Yaw(Object().Angles().y));
}

void AntiRollBar::OnStart() { carRigidBody = Object().Get<Body>(); }

void AntiRollBar::OnStep() {
  const auto travel = [](const Wheel& wheel) { return wheel.Extension() / wheel.SuspensionDistance; };
  // The more extended side is pushed down and the other up. With travels of 0.8 and 0.4 and a
  // stiffness of 5000 the force is 2000; a wheel off the ground gets none.
  const float force = (travel(*WheelL) - travel(*WheelR)) * AntiRoll;
  if (WheelL->IsGrounded()) carRigidBody->AddForceAt(WheelL->Object().Up() * -force, WheelL->Object().Position());
  if (WheelR->IsGrounded()) carRigidBody->AddForceAt(WheelR->Object().Up() * force, WheelR->Object().Position());
}

void DamageCarUI::Show(float fromF, float toF) {
  // Slide hides the object when it ends, so each showing has to activate it again.
  Object().SetActive(true);
  StartRoutine(Slide(fromF, toF));
}

Routine DamageCarUI::Slide(float fromF, float toF) {
  SetFill(fromF);
  if (const auto sound = Object().Get<SoundSource>(); sound && !sound->IsPlaying()) sound->Play();
  co_await Wait(0.2f);
  for (float t = 0; t < 1;) {
    t += Clock::Delta();
    SetFill(Lerp(fromF, toF, t));
    co_await NextFrame();
  }
  co_await Wait(1);
  Object().SetActive(false);
}

void DamageCarUI::SetFill(float amount) {
  Fill->FillAmount = amount;
  Fill->Tint = myGradient.Evaluate(amount);
}

}  // namespace game
