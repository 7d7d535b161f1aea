/*
 * Leads the player through a chain of gates, one lit at a time. An entered gate raises an event
 * according to whether it is lit; ValidCheckpoint moves the light along nextCheck, and
 * MissCheckpoint fails the mission.
 */
#include "game/missions/checkpoints.h"

#include "game/missions/script_tools.h"

namespace game {

using namespace script;

void CheckOne::OnCreate() {
  thisRenderer = Object().Get<View>();
  SetLit(isActive);
}

void CheckOne::stopClignote(bool desactive) {
  SetLit(false);
  // An unlit gate raises MissEvent when entered, so a passed gate is switched off as well.
  if (desactive) Object().SetActive(false);
}

void CheckOne::SetLit(bool on) {
  isActive = on;
  thisRenderer->SetMaterial(on ? myCheckmat->matActiveTrans : myCheckmat->matInactiveTrans);
  if (childRenderer) childRenderer->SetMaterial(on ? myCheckmat->matActiveOpaque : myCheckmat->matInactiveOpaque);
}

void CheckOne::OnTriggerEnter(const Collider& other) {
  if (IsPlayerLayer(other.Layer())) (isActive ? myCheckmat->ValideEvent : myCheckmat->MissEvent).Raise();
}

void CheckTouched::OnContactBegin(const Contact& contact) {
  if (Config::Step == GameStepEnum::Playing && contact.Other->Layer() == PlayerLayer) TouchedConeEvent.Raise();
}

void CheckpointRun::StartCourse(bool lead) {
  CurrentCheck = FirstCheck;
  CurrentCheck->startClignote();
  if (lead) Map().SetDesitination(CurrentCheck->Object());
}

// After the last gate CurrentCheck is empty, so a further call does nothing. OnGatePassed runs
// only while another gate remains; the last one calls OnCourseDone instead.
void CheckpointRun::ValidCheckpoint() {
  if (!IsPlaying() || !CurrentCheck) return;
  CurrentCheck->stopClignote(true);
  Maps().audioOK->Play();
  CurrentCheck = CurrentCheck->nextCheck;
  if (!CurrentCheck) return OnCourseDone();
  CurrentCheck->startClignote();
  if (leadsToGates) Map().SetDesitination(CurrentCheck->Object());
  OnGatePassed();
}

void CheckpointRun::MissCheckpoint() {
  if (!IsPlaying()) return;
  Maps().audioKO->Play();
  MissionFAILED(MissedGate);
}

}  // namespace game
