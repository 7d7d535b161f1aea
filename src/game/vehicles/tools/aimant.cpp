/*
 * Joins loads to the helicopter's magnet on contact and lets them go on request. A load keeps its
 * own state and tint, while the magnet lists what it holds. Attaching and DettachObj mirror each
 * other: isConnect, the mass, the joint and the list have to change together. After a release,
 * countBeforeConnect keeps the load from being caught again at once.
 */
#include "game/vehicles/tools/aimant.h"

#include "engine/audio/sound.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/view.h"
#include "game/player/control_manager.h"
#include "game/player/input/buttons.h"

namespace game {

void CanMagnet::OnCreate() {
  body = Object().Get<Body>();
  if (!meshColor) meshColor = Object().Get<View>();
}

void CanMagnet::SetNormalColor() { meshColor->OwnMaterial().Tint = Color::White; }

void CanMagnet::SetDetachColor() {
  meshColor->OwnMaterial().Tint = isTrigerred && !isInTrash ? colorActive : Color::White;
}

void CanMagnet::OnStep() {
  // Pulls a free load down harder, whatever its mass; one on the magnet is spared.
  if (!isConnect) body->AddForce(Vec3::Down * 8, ForceMode::Acceleration);
}

void CanMagnet::OnFrame() {
  countBeforeConnect = Max(0, countBeforeConnect - Clock::Delta());
  if (!canFlip || isFlip || isConnect) return;
  const Vec3 angles = Object().Angles();
  // True when either angle lies between 80 and 280 degrees: 90 counts as flipped, 70 and 300 do
  // not. Once set, it stays, as the test above returns early.
  isFlip = Abs(angles.x - 180) < 100 || Abs(angles.z - 180) < 100;
}

void CanMagnet::SetInReach(const Collider& other, bool inReach) {
  // Entering is ignored for a held or delivered load, but leaving is always taken in, so
  // isTrigerred cannot stick.
  if (other.Layer() != HeliToolLayer || (inReach && (isConnect || isInTrash))) return;
  isTrigerred = inReach;
  SetDetachColor();
}

void CanMagnet::OnContactBegin(const Contact& contact) {
  SoundSource& sound = *Object().Get<SoundSource>();
  if (Config::Step != GameStepEnum::Playing || contact.Other->Layer() == HeliToolLayer || sound.IsPlaying()) return;
  sound.Clip = contact.Other->Layer() == WaterLayer ? clipWater : clipGround;
  // A hit at 5 m/s plays at 0.65, and from 10 m/s on at full volume.
  sound.Volume = 0.3f + 0.7f * Min(contact.RelativeVelocity.Length() / 10, 1);
  sound.Play();
}

void Aimant::OnContactBegin(const Contact& contact) {
  const Ref<CanMagnet> load =
      contact.Other->HasTag(Tag::Aimant) ? contact.Other->Object().GetInParents<CanMagnet>() : nullptr;
  // The comparison with exactly 0 works because OnFrame clamps the countdown there.
  if (!load || load->isConnect || load->isInTrash || load->countBeforeConnect != 0) return;
  isMagnet = load->isConnect = true;
  Object().Get<SoundSource>()->Play();
  // The load must be dynamic for the joint to carry it, and by default it weighs 8 instead of 80
  // while it hangs.
  load->Object().Get<Body>()->SetKinematic(false).Mass = load->massFly;
  load->SetNormalColor();
  FixedJoint& joint = load->Object().Add<FixedJoint>();
  joint.Anchor = load->Object().PointToLocal(contact.Point);
  joint.Connect(Object().Get<Body>());
  Config::MyControl->goActionHeliDockerBT->SetState(true, true);
  GetAttachEvent.Raise();
  AttachedObj.push_back(load);
  // Nothing stops a further load from attaching while one hangs, so this is raised for the second
  // and for each one after it.
  if (AttachedObj.size() > 1) GetTwoInSameTimeEvent.Raise();
}

void Aimant::DettachObj() {
  if (std::exchange(isMagnet, false)) Object().Get<SoundSource>()->Play();
  // The list is emptied before the loop. An entry may have been destroyed while it hung, hence the
  // null check.
  for (const auto& load : std::exchange(AttachedObj, {})) {
    if (!load) continue;
    load->isConnect = false;
    load->SetDetachColor();
    // One second of grace, in which a load that still touches the magnet is not picked up again.
    load->countBeforeConnect = 1;
    load->Object().Get<Body>()->Mass = load->massGround;
    if (const auto joint = load->Object().Get<FixedJoint>()) joint->DestroyNow();
  }
}

}  // namespace game
