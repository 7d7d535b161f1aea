/*
 * Runs the missions in which a helicopter lifts loads with a magnet and drops them in a zone.
 * Grabbing moves Step from 0 to 1, and a delivery sets isMissionOK; the message routines poll both
 * to know when to speak the next line. The timed missions share Fetch and Deliver, which must run
 * in that order, and add a countdown.
 */
#include "game/missions/flying/cargo.h"

#include "engine/render/view.h"
#include "game/core/particle_system_extension.h"
#include "game/missions/script_tools.h"
#include "game/vehicles/tools/aimant.h"
#include "game/world/manage_quality.h"

namespace game {

using namespace script;

// This tests on stay, not on entry, because a load usually comes in while still on the magnet and
// only counts once released. The isInTrash flag makes it count once, however many colliders or
// steps report it.
void DockerEnd::OnTriggerStay(const Collider& other) {
  if (!other.HasTag(Tag::Aimant) || other.IsTrigger()) return;
  const Ref<CanMagnet> load = other.Object().GetInParents<CanMagnet>();
  if (!load || load->isConnect || load->isInTrash) return;
  load->isInTrash = true;
  load->SetNormalColor();
  SetOneMoreTrashEvent.Raise(true);
}

void DockerMission::EventGetAttach() {
  // Grabs at any other step are ignored, which lets a mission hold Step at another value while a
  // grab must not count.
  if (Step == 0) Step = 1;
}

void DockerMission::OnActionBT(bool on) {
  if (!on) MyAimant->DettachObj();
}

void DockerMain::StartMission() {
  StartSling(HeliActionEnum::Docker);
  EventSlowIn(20);
  // The bonus line has nothing to say until two loads hang from the magnet.
  Hud().CanvasLabel2->SetActive(false);
}

Routine DockerMain::MessageInstruction() {
  Lead(DestinationPos1);
  Say(msg1);
  co_await Wait(5.5f);
  Say(msg2);
  while (Step != 1) co_await Poll();
  Lead(DestinationPos2, DestinationPos1);
  Say(msg3, 10);
  co_await UntilWithin(150);
  Show(Controls().TutoActionHeli);
  Say(msg4);
  while (!isMissionOK) co_await Poll();
  LeadToHelipad(msg6);
}

void DockerMain::OnActionBT(bool on) {
  DockerMission::OnActionBT(on);
  if (!on) Hide(Controls().TutoActionHeli);
}

void DockerMain::EventGetOneMoreTrash(bool ok) {
  DockerMission::EventGetOneMoreTrash(ok);
  // The flag adds as 1 or 0, so a false report leaves the count alone.
  NbTrashContainer += ok;
}

void DockerMain::EventGetTwoInSameTime() {
  // The exchange returns the old value: false the first time, which goes on to the sound and the
  // bonus line, and true afterwards, which returns.
  if (std::exchange(TwoInSameTime, true)) return;
  Maps().audioOK->Play();
  Hud().CanvasLabel2->SetActive(true);
  Hud().SetScore2("2 containers simultaneous : <color=lime>YES</color>");
}

void DockerMain::RefreshStarLine() { Hud().SetScore(StarLine(NbStars, 2)); }
void DockerMain::OnWin() { Celebrate({msgOK, 3.5f}); }

void TimedDockerMission::StartMission() {
  Hud().SetScore(TimeLeftLine(TimeLeft));
  StartSling(HeliActionEnum::Docker);
}

Routine TimedDockerMission::Fetch(Text goThere, Text grab) {
  // Step 2 blocks grabs until the rotor runs, and 0 then opens the way for one. A grab made before
  // the helicopter is within 200 still counts, as the loop below then ends at once.
  Step = 2;
  co_await UntilRotorRuns();
  Step = 0;
  Lead(DestinationPos1);
  Say(goThere, 8);
  co_await UntilWithin(200);
  Say(grab);
  while (Step != 1) co_await Poll();
}

Routine TimedDockerMission::Deliver(Text carry, Text drop) {
  Lead(DestinationPos2, DestinationPos1);
  Say(carry, 10);
  co_await UntilWithin(200);
  Say(drop);
  co_await Wait(2);
  Show(Controls().TutoActionHeli);
  while (!isMissionOK) co_await Poll();
  Hide(Controls().TutoActionHeli);
  LeadToHelipad(msg6);
}

void TimedDockerMission::EventGetOneMoreTrash(bool ok) {
  DockerMission::EventGetOneMoreTrash(ok);
  if (ok) Maps().audioOK->Play();
}

void TimedDockerMission::Rules() {
  DockerMission::Rules();
  // The base rules run first. If the mission is finished by then, the clock is left alone and
  // cannot time out a mission that is already over.
  if (isFinnished) return;
  CountDown(TimeLeft, TookTooLong);
  Hud().SetScore(TimeLeftLine(TimeLeft));
}

Routine DockerAccident::MessageInstruction() {
  co_await Open(msg1, 0, 4.5f);
  Step = 1;
  Say(msg11, 3);
  co_await Wait(1.9f);
  co_await IntroShot(1.5f);
  co_await Fetch(msg111, msg2);
  co_await Deliver(msg3, msg4);
}

void DockerAccident::EventGetAttach() {
  // The fire is put out before the base call, because that call turns Step 0 into 1 and the test
  // would then fail.
  if (Step == 0) ParticleSystemExtension::EnableEmission(*particleFire, false);
  DockerMission::EventGetAttach();
}

void DockerAccident::OnWin() { Celebrate({msgOK, 3.5f}); }

void DockerBoat::OnCreate() { SetWaterMaterialQuality(); }

void DockerBoat::SetWaterMaterialQuality() {
  // Remembering the setting lets Always swap the material only when the player changes the
  // quality. Low takes the SD water, and the other settings take HD.
  lastQuality = Config::Quality;
  WaterMesh->SetMaterial(lastQuality == QualityEnum::Low ? Config::MyQuality->WaterSD : Config::MyQuality->WaterHD);
}

void DockerBoat::Always() {
  if (Config::Quality != lastQuality) SetWaterMaterialQuality();
  TimedDockerMission::Always();
}

Routine DockerBoat::MessageInstruction() {
  co_await Open(msg1, 12, 2.5f);
  co_await IntroShot();
  co_await Fetch(msg111, msg2);
  // Fetch returns only after the grab, so the highlight round the boat lasts until then.
  Hide(AnimeSqaure);
  co_await Deliver(msg3, msg4);
}

void DockerBoat::EventGetOneMoreTrash(bool ok) {
  TimedDockerMission::EventGetOneMoreTrash(ok);
  if (ok) Hide(AnimeSqaureTrash);
}

void DockerBoat::OnWin() {
  RespawnAtMission(43);
  Celebrate({msgOK, 3.5f, false});
}

}  // namespace game
