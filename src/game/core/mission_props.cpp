/*
 * Turns trigger contacts into events for a mission's script, and drives the radar and the
 * countdown on the screen. The zones count the player's colliders, because one vehicle may touch a
 * trigger with several parts.
 */
#include "game/core/mission_props.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "game/core/utils.h"
#include "game/player/camera_move.h"

namespace game {

void EndMission::OnTriggerEnter(const Collider& other) {
  // Only the first collider to enter starts the delay; further parts just raise the count.
  if (IsPlayerLayer(other.Layer()) && nbEndTrigger++ == 0) CallAfter(delay, &EndMission::SendEventNow);
}

void EndMission::OnTriggerExit(const Collider& other) {
  if (!IsPlayerLayer(other.Layer()) || --nbEndTrigger > 0) return;
  // Leaving early cancels the pending report: with a delay of 1, leaving after 0.4 seconds raises
  // false and never true.
  CancelAllCalls();
  nbEndTrigger = 0;
  SetEvent.Raise(false);
}

void FlyingZone::OnTriggerEnter(const Collider& other) {
  if (other.Layer() != PlayerLayer) return;
  ++nbEndTrigger;
  // Raised for each collider that enters, so listeners may get true several times before the
  // single false.
  SetEvent.Raise(true);
}

void FlyingZone::OnTriggerExit(const Collider& other) {
  if (other.Layer() != PlayerLayer || --nbEndTrigger > 0) return;
  nbEndTrigger = 0;
  SetEvent.Raise(false);
}

void ManHurt::OnTriggerEnter(const Collider& other) {
  if (other.Layer() != PlayerLayer || isDead) return;
  isDead = true;
  Object().Get<Animator>()->Play("death");
  Object().Get<SoundSource>()->Play();
  StartRoutine(Sink());
  SetEvent.Raise();
}

Routine ManHurt::Sink() {
  constexpr float Depth = 0.8f, Speed = 0.7f;
  // At 0.7 a second the 0.8 depth takes about 1.14 seconds, whatever the frame rate.
  for (float sunk = 0; sunk < Depth; sunk += Speed * Clock::Delta()) {
    co_await NextFrame();
    Object().Move(Vec3::Down * Speed * Clock::Delta());
  }
}

void OneStar::OnTriggerEnter(const Collider& other) {
  if (!IsPlayerLayer(other.Layer())) return;
  Object().SetActive(false);
  SetEvent.Raise();
}

void SlowTrigger::OnTriggerEnter(const Collider& other) {
  // Post-increment makes only the step from 0 to 1 raise the event; the exit below answers only
  // the step from 1 to 0.
  if (other.Layer() == PlayerLayer && NbPart++ == 0) SlownInEvent.Raise(SlowSpeed);
}

void SlowTrigger::OnTriggerExit(const Collider& other) {
  if (other.Layer() == PlayerLayer && NbPart-- == 1) SlowOutEvent.Raise();
}

void RadarSystem::OnCreate() { TargetImg = TargetRect->Get<Picture>(); }

void RadarSystem::OnEnable() {
  TargetImg->Tint = PulseColor;
  // Starting at 90 leaves 270 degrees to the first pulse, about 3 seconds at a speed of 90.
  RadarLineAngle = 90;
  RadarLine->SetLocalRotation({});
}

void RadarSystem::OnFrame() {
  if (!Target) return;
  const Node& rig = Config::MyCamera->Object();
  const Vec3 toTarget = (Target->Position() - rig.Position()).Flat();
  DistanceT = toTarget.Length();
  // Dead ahead gives 90 and a signed angle of 90 gives 0, which suits the cosine and sine in
  // Pulse.
  AngleT = 90 - SignedAngle(rig.Forward().Flat(), toTarget, Vec3::Up);

  const float sweep = RadarLineSpeed * Clock::Delta();
  RadarLineAngle += sweep;
  if (RadarLineAngle > 360) {
    // Subtracting keeps the overshoot, so the sweep does not drift from the drawn line.
    RadarLineAngle -= 360;
    Pulse();
  }
  RadarLine->Rotate({0, 0, -sweep});
  if (PulseCount > 0) {
    PulseCount -= Clock::Delta();
    TargetImg->Tint = PulseColor.WithAlpha(Clamp01(PulseCount));
  }
}

void RadarSystem::Pulse() {
  constexpr float Rim = 0.93f;
  const Rect screen = Utils::GetScreenCoordinates(*Object().Get<Frame>());
  // With a height of 200 and a range of 100, a target at 50 metres sits 50 from the centre; one at
  // 300 is held at 93, just inside the rim.
  const float radius = screen.height / 2 * Min(DistanceT / MaxDistanceDetection, Rim);
  // The mark moves only here, so between pulses it shows where the target was at the last sweep.
  TargetRect->SetPosition(
      {screen.Centre().x + radius * CosDeg(AngleT), screen.Centre().y + radius * SinDeg(AngleT), 0});
  if (PlayBeep) Object().Get<SoundSource>()->Play();
  PulseCount = 1;
}

void CountDown::OnCreate() {
  Object().SetLocalScale(Vec3::Zero);
  Object().Destroy(5);
}

void CountDown::OnStart() {
  CallAfter(0.5f, &CountDown::Start3);
  CallAfter(1.5f, &CountDown::Start2);
  CallAfter(2.5f, &CountDown::Start1);
  CallAfter(3.5f, &CountDown::StartGO);
}

void CountDown::Show(int colour, const char* text, const Sound& clip) {
  SoundSource& audio = *Object().Get<SoundSource>();
  audio.Clip = clip;
  // When the sound source is not live the whole step is skipped, text and animation included.
  if (!audio.IsLive()) return;
  audio.Play();
  Label& digit = *Object().Get<Label>();
  digit.Tint = allColor[colour];
  digit.Text = text;
  Object().Get<Animator>()->SetTrigger("Active");
}

}  // namespace game
