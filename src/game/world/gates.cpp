/*
 * Swings doors and barrier arms in answer to triggers and timers, with routines that turn them a
 * little in each frame. DoorsAutomatic keeps a single routine that follows Step, so a change of
 * mind only needs a new Step. The two barrier classes instead stop the running routine and start
 * another from the arm's present angle. Trigger counts make sure that a gate reacts to the first
 * collider in and the last one out.
 */
#include "game/world/gates.h"

#include "engine/physics/physics.h"
#include "game/core/layers.h"
#include "game/core/utils.h"
#include "game/world/scene_search.h"

namespace game {
namespace {

constexpr float ArmUp = -80, ArmDown = 0;  // degrees about the arm's own x

bool LiftsBarriers(const Collider& other) { return IsPlayerLayer(other.Layer()) || other.Layer() == LooseLayer; }
// An arm that is gone or has a Body of its own is no longer turned by the crossing.
bool IsKnockedOff(const Ref<Node>& arm) { return !arm || arm->Get<Body>(); }

}  // namespace

void DoorsAutomatic::OnEnable() {
  // A flag left up by an unfinished swing would keep StartLeaves from starting another.
  IsDoorChanging = false;
  // Unset differs from Closed, so the CloseDoor call below does not return early and really turns
  // the leaves shut.
  Step = Unset;
  InTrigger = 0;
  IsChangingScene = true;
  CloseDoor(false);
  StartRoutine(Settle());
}

void DoorsAutomatic::OnDisable() { CancelAllCalls(); }

Routine DoorsAutomatic::Settle() {
  co_await Wait(2);
  IsChangingScene = false;
}

void DoorsAutomatic::OnTriggerEnter(const Collider& other) {
  if (other.Layer() != PlayerBodyLayer) return;
  // The collider is counted even while opening is barred, so that its later exit finds a matching
  // entry.
  if (InTrigger++ > 0 || IsChangingScene) return;
  const Bounds body = other.WorldBounds();
  // This is the point of the body's box nearest to the door's position: a box from 1 to 2 on an
  // axis, with the door at 0, gives 1.
  OpenDoor(Max(body.Low, Min(body.High, Object().Position())));
}

void DoorsAutomatic::OnTriggerExit(const Collider& other) {
  if (other.Layer() != PlayerBodyLayer || InTrigger == 0) return;
  // Coming back within the 0.6 s cancels this call, because OpenDoor begins by dropping all
  // pending ones.
  if (--InTrigger == 0) CallAfter(0.6f, &DoorsAutomatic::CloseDoorDelay);
}

void DoorsAutomatic::OpenDoor(Vec3 contact) {
  CancelAllCalls();
  // With the door at z = 0 facing +Z, a contact at z = -1 gives a product of 1, so the leaves turn
  // to their outward angle.
  if (Dot(Object().Forward().XZ(), (Object().Position() - contact).XZ()) >= 0) {
    Step = Outwards;
    TutoExit.Raise();
  } else {
    TutoEnter.Raise();
    Step = Inwards;
  }
  Play(doorOpen);
  if (IsSecurity) {
    StartRoutine(SecurityDelay());
  } else {
    StartLeaves();
  }
}

void DoorsAutomatic::CloseDoor(bool fromUser) {
  CancelAllCalls();
  if (std::exchange(Step, Closed) == Closed) return;
  if (fromUser) Play(doorClose);
  SetAllActive(IsSecurityRed, true);
  StartLeaves();
}

void DoorsAutomatic::Play(const Sound& clip) {
  const Ref<SoundSource> source = Object().Get<SoundSource>();
  if (!source || !clip) return;
  source->Clip = clip;
  source->Play();
}

// The blocker stands from 0 to 1 s, the red nodes go out at 0.4 s and the leaves start at 0.8 s.
Routine DoorsAutomatic::SecurityDelay() {
  SetAllActive({SecurityColisionWait}, true);
  co_await Wait(0.4f);
  SetAllActive(IsSecurityRed, false);
  co_await Wait(0.4f);
  StartLeaves();
  co_await Wait(0.2f);
  SetAllActive({SecurityColisionWait}, false);
}

void DoorsAutomatic::StartLeaves() {
  // A running routine reads Step in each frame and takes up the new target itself; a second one
  // would turn the same leaves twice.
  if (!IsDoorChanging) StartRoutine(MoveLeaves());
}

Routine DoorsAutomatic::MoveLeaves() {
  constexpr float OpeningRate = 3, ClosingRate = 5;
  IsDoorChanging = true;
  // If Step changes during the wait, arrivedFor no longer matches it and the swing goes on towards
  // the new target.
  for (int arrivedFor = Unset; arrivedFor != Step;) {
    for (const DoorsOne& leaf : AllDoors) {
      const float target = Step == Outwards ? leaf.OpenOutAngle : Step == Inwards ? leaf.OpenInAngle : leaf.CloseAngle;
      const Vec3 angles = leaf.transform->LocalAngles();
      const float yaw = LerpAngle(angles.y, target, Clock::Delta() * (Step == Closed ? ClosingRate : OpeningRate));
      leaf.transform->SetLocalAngles(angles.WithY(yaw));
      // Each frame covers a share of the angle that is left, about 5% when opening at 60 frames
      // per second, so the swing needs a tolerance to end.
      if (Abs(DeltaAngle(yaw, target)) < 1) arrivedFor = Step;
    }
    co_await NextFrame();
  }
  IsDoorChanging = false;
}

void PassageBarrier::OnTriggerEnter(const Collider& other) {
  if (LiftsBarriers(other) && nbEndTrigger++ == 0) SetOpen(true);
}

void PassageBarrier::OnTriggerExit(const Collider& other) {
  // An exit without a matching entry would take the count below zero; it is put back to 0 so that
  // the next entry still lifts the arm.
  if (!LiftsBarriers(other) || --nbEndTrigger > 0) return;
  nbEndTrigger = 0;
  SetOpen(false);
}

void PassageBarrier::OnDisable() {
  SetAllActive({LightFlare}, false);
  StopAllRoutines();
  // The routine has just been stopped, so the arm is put down directly.
  if (Barriere) Barriere->SetLocalAngles({ArmDown, 0, 0});
  nbEndTrigger = 0;
}

void PassageBarrier::SetOpen(bool open) {
  if (open) Object().Get<SoundSource>()->Play();
  SetAllActive({LightFlare}, open);
  StopAllRoutines();
  StartRoutine(TurnArm(open ? ArmUp : ArmDown));
}

Routine PassageBarrier::TurnArm(float target) {
  constexpr float Rate = 1.2f;  // movements per second
  const float start = Barriere->LocalAngles().x;
  for (float t = 0; t < 1;) {
    t += Clock::Delta() * Rate;
    Barriere->SetLocalAngles({LerpAngle(start, target, t), 0, 0});
    co_await NextFrame();
  }
}

void PassageNiveau::OnCreate() {
  SetArms(ArmUp);
  SetAllActive(LightFlares, false);
  audioBarriere->Volume = 0.3f;
}

void PassageNiveau::OnEnable() {
  if (Utils::nbRandom(3) == 0) CallAfter(static_cast<float>(2 + Utils::nbRandom(3)), &PassageNiveau::EventComing);
}

void PassageNiveau::OnDisable() { CancelAllCalls(); }

void PassageNiveau::EventComing() {
  SetTrainApproaching(true);
  // A second event while the crossing is closed drops the earlier reopening call and starts the 16
  // seconds afresh.
  CancelAllCalls();
  CallAfter(16, &PassageNiveau::EventOutcoming);
}

void PassageNiveau::SetTrainApproaching(bool approaching) {
  if (!approaching) {
    audioBarriere->Stop();
  } else if (audioBarriere->IsLive()) {
    audioBarriere->Play();
  }
  StopAllRoutines();
  const float target = approaching ? ArmDown : ArmUp;
  if (Object().IsActive()) {
    StartRoutine(TurnArms(target));
  } else {
    SetArms(target);
  }
  SetAllActive(LightFlares, approaching);
}

void PassageNiveau::SetArms(float angle) {
  for (const Ref<Node>& arm : Barrieres) {
    // Checked at every step, since an arm can be knocked off while it turns.
    if (!IsKnockedOff(arm)) arm->SetLocalAngles({angle, 0, 0});
  }
  for (const Ref<Node>& part : FakePlayer) {
    if (part) part->SetLocalAngles({angle, 0, 0});
  }
}

Routine PassageNiveau::TurnArms(float target) {
  constexpr float Rate = 0.15f;  // movements per second
  // Removed first, so that the starting angle comes from an arm still in place. A full movement
  // takes about 6.7 s.
  std::erase_if(Barrieres, IsKnockedOff);
  const float start = Barrieres.empty() ? 0 : Barrieres.front()->LocalAngles().x;
  for (float t = 0; t < 1;) {
    t += Clock::Delta() * Rate;
    SetArms(LerpAngle(start, target, t));
    co_await NextFrame();
  }
}

}  // namespace game
