/*
 * Drives two water-dropping missions that measure progress differently. With the helicopter, each
 * CanadairFire burns down by itself while the bucket pours over it, and CanadairMain counts the
 * fires that are out. With the aircraft, the tank calls ExtinguishingFire, which raises one
 * percentage for the whole forest and passes the remainder to every CanadairFireGroup. In both,
 * isMissionOK marks the fire work as done and the player is then sent to land. The message
 * routines only guide; they poll the same state and never change it.
 */
#include "game/missions/flying/fire_fighting.h"

#include "game/core/particle_system_extension.h"
#include "game/missions/script_tools.h"
#include "game/player/input/buttons.h"
#include "game/vehicles/tools/bucket.h"

namespace game {

using namespace script;

using namespace ParticleSystemExtension;

namespace {
// Decides when the work is done, while the total on screen is allChildren.size(). The two have to
// agree for the shown count to end at its total.
constexpr int FiresToPutOut = 2;
}

void CanadairFire::OnStart() {
  // A fire has to sit below its CanadairMain in the node tree, since myMain is used later without
  // a null test.
  myMain = Object().GetInParents<CanadairMain>();
  Hud().SetLabel3(false);
}

void CanadairFire::OnTriggerEnter(const Collider& other) {
  if (other.Layer() != ToolLayer || isLife <= 0) return;
  isPlayerIn = true;
  Hud().SetLabel3(true);
  Maps().audioOn->Play();
  CallAfter(2, &CanadairFire::DisableTutoAboveFire);
  // The flag lives in the mission, not in the fire, so the button hint appears at the first fire
  // reached and not again at the next.
  if (std::exchange(myMain->onceHelpOnFire, true)) return;
  Show(Controls().TutoActionHeli);
  CallAfter(4, &CanadairFire::DisableTutoAction);
}

void CanadairFire::OnTriggerExit(const Collider& other) {
  if (other.Layer() != ToolLayer) return;
  isPlayerIn = false;
  Hud().SetLabel3(false);
  // A fire that is already out still clears its state when the bucket leaves, but without the
  // sound.
  if (isLife > 0) Maps().audioOff->Play();
}

void CanadairFire::OnFrame() {
  if (!isPlayerIn || isLife <= 0 || !myMain->myBucket->isEjectWater) return;
  // Pouring adds up over several visits: 1.3 seconds of the 2.6 leave isLife at 0.5, and it stays
  // there until the bucket returns.
  isLife -= Clock::Delta() / timeToExtinguish;
  Extinguish();
}

void CanadairFire::Extinguish() {
  // OnFrame calls this after every bit of water, so it does nothing until isLife is used up.
  // OnFrame then stops calling, which keeps the event to one per fire.
  if (isLife > 0) return;
  EnableEmission(*effect1, false);
  EnableEmission(*effect2, false);
  Maps().audioLink->Play();
  isPlayerIn = false;
  Hud().SetLabel3(false);
  SetOneMoreFireEvent.Raise();
  Hide(Object().Find("FireCol"));
}

void CanadairFire::DisableTutoAboveFire() { Hide(Controls().TutoAboveFire); }
void CanadairFire::DisableTutoAction() { Hide(Controls().TutoActionHeli); }

void CanadairFireGroup::SetExtinguish(float left) {
  // The floor keeps a weak fire visible: 0.7 left gives smoke 21 and flame 16.1, but 0.1 left
  // still gives 12 and 9.2. Only StopExtinguish ends it.
  const float share = Clamp(left, 0.4f, 1);
  SetEmissionRate(*effectSmoke, share * smokeEmissionInit);
  StartSizeSimple(*effectFlame, share * flameSizeInit);
}

void CanadairFireGroup::StopExtinguish() {
  EnableEmission(*effectSmoke, false);
  EnableEmission(*effectFlame, false);
}

void CanadairMain::StartMission() {
  Camera_Angle_Fast = Heli().CAMERA_AngleDefault;
  StartSling(HeliActionEnum::Water);
  Maps().SetWaterTrigger(true);
  Hud().SetProgressBarLabel("water");
}

// The wait for water also ends once a fire is out, so a quick player is not held at the filling
// step by a bucket emptied again.
Routine CanadairMain::MessageInstruction() {
  Lead(DestinationPos1);
  Say(msg1);
  co_await Wait(7.5f);
  Say(msg2);
  while (myBucket->FillwaterCL < 0.5f && nbFireExtinguish == 0) co_await Poll();
  Lead(DestinationPos2, DestinationPos1);
  Say(msg3, 10);
  co_await UntilWithin(400);
  if (audioHelp) audioHelp->Play();
  SayCount();
  Show(Controls().TutoAboveFire);
}

void CanadairMain::OnActionBT(bool on) {
  myBucket->EjectWater(on, false);
  Hide(Controls().TutoActionHeli);
}

void CanadairMain::SayCount() const {
  Say(Format("Fire Extinguished : <color=orange>{} / {}</color>", nbFireExtinguish, allChildren.size()));
}

void CanadairMain::RefreshStarLine() {
  Hud().SetScore2(
      Format("Extinguish Fire : <color=lime>{}/{}</color>\n<size=18>已收集星星：<color=orange>{} / 2</color></size>",
             nbFireExtinguish, allChildren.size(), NbStars));
}

void CanadairMain::EventGetOneMoreFire() {
  ++nbFireExtinguish;
  RefreshStarLine();
  if (nbFireExtinguish < FiresToPutOut) return SayCount();
  isMissionOK = true;
  LeadToHelipad(msg6);
}

void CanadairMain::OnWin() { Celebrate({msgOK, 3.5f}); }

void CanadairAircraft::StartMission() {
  AllFire = AllFireContainer->GetAllInChildren<CanadairFireGroup>();
  CurrentSpeed = GoalSpeed = Maps().CurrentMission->MaxSpeed;
  Hide(DestinationPos2);
  Controls().SetActionAircraftBT(true);
  Controls().goActionAircraftBT->SetState(false, true);
  Aircraft().onActionBT.Subscribe(*this, &CanadairAircraft::OnActionBT);
  Hud().SetProgressBarLabel("water");
}

Routine CanadairAircraft::MessageInstruction() {
  Lead(DestinationPos1);
  Say(msg1);
  co_await Wait(6);
  Say(msg2);
  Show(Controls().TutoFillWater);
  co_await UntilAircraftIs(Flight::Fly);
  Say(msg3, 10);
  Hide(Controls().TutoFillWater);
  co_await UntilWithin(600);
  Show(Controls().TutoAboveFire);
  Say(msg4, 10);
  while (!myBucket->isInFire && !isMissionOK) co_await Poll();
  Say(msg5, 5);
  // The hint is left out when the player is already pouring.
  Show(Controls().TutoDropWaterAircraft, !myBucket->isEjectWater);
  Hide(Controls().TutoAboveFire);
  while (!isMissionOK) co_await Poll();
  Lead(DestinationPos2, DestinationPos1);
  Say(msg6);
  co_await UntilWithin(550);
  co_await UntilLandingSpeed(false);
  co_await UntilAircraftIs(Flight::Water);
  Show(Controls().TutoBrake);
}

void CanadairAircraft::OnActionBT(bool on) {
  myBucket->EjectWater(on, false);
  Hide(Controls().TutoDropWaterAircraft);
}

void CanadairAircraft::ExtinguishingFire() {
  if (isMissionOK) return;
  // With TimeToExtinguish at 10, a second of water adds 10 percent. The cap stops a long last
  // frame from showing more than 100.
  ExtinguishPercent = Min(100, ExtinguishPercent + Clock::Delta() * 100 / TimeToExtinguish);
  isMissionOK = ExtinguishPercent >= 100;
  if (isMissionOK) Maps().audioLink->Play();
  // At 30 percent each group receives 0.7. Beyond 60 percent the floor in SetExtinguish holds
  // their look steady until the end.
  for (const auto& fire : AllFire)
    isMissionOK ? fire->StopExtinguish() : fire->SetExtinguish(1 - ExtinguishPercent / 100);
  RefreshStarLine();
}

void CanadairAircraft::RefreshStarLine() {
  Hud().SetScore2(Format(
      "Extinguish Fire : <color=lime>{}%</color>\n<size=18>Stars Collected : <color=orange>{} / 2</color></size>",
      Fixed(ExtinguishPercent), NbStars));
}

void CanadairAircraft::Rules() {
  // The aircraft may also come to rest on water earlier, so a stop counts only once the fire is
  // out.
  if (isMissionOK && IsStoppedOn(Flight::Water)) MissionOK();
}

void CanadairAircraft::OnWin() {
  Celebrate({msgOK, 3.5f});
  Maps().SetWaterTrigger(false);
}

void CanadairAircraft::OnStop() { Controls().SetActionAircraftBT(false); }

}  // namespace game
