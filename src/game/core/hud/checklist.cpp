/*
 * Runs a checklist as a chain of coroutines. A derived class lists its checks in order, and each
 * puts its text on the HUD and polls a condition before the next may begin. ChecklistOK turns true
 * after the last one, so it tells other code that the whole list is done.
 */
#include "game/core/hud/checklist.h"

#include "game/core/hud/mission_gui.h"
#include "game/core/manage_dialog.h"
#include "game/player/control_manager.h"
#include "game/vehicles/aircraft/aircraft_physics.h"
#include "game/vehicles/helicopter/helicopter_physics.h"
#include "game/vehicles/instruments/instruments.h"
#include "game/vehicles/lights.h"

namespace game {
namespace {

MissionGui& Hud() { return *Config::MyManageDialog->myMissionGui; }

ControlManager& Controls() { return *Config::MyControl; }

template <class Model>
bool HasLightsOn(Ref<Model> vehicle) {
  // Both lights must be on. An empty vehicle counts as not done, so the check keeps waiting.
  return vehicle && vehicle->thisLights->blightCollision && vehicle->thisLights->blightPosition;
}

}  // namespace

void Checklist::StartChecklist() {
  ChecklistOK = false;
  CurrentCheck = 0;
  StartRoutine(Run());
}

Routine Checklist::Run() {
  co_await RunChecks();
  Hud().SetCheckAllOK();
  ChecklistOK = true;
}

// `isDone` is a plain function pointer, so the lambdas passed in cannot capture and look up the
// controls afresh at each poll.
Routine Checklist::Check(int index, const char* text, bool (*isDone)()) {
  CurrentCheck = index;
  Hud().SetNewCheck(text);
  while (!isDone()) co_await Wait(Config::ActiveWaitCoroutineHz);
  Hud().SetCheckOK();
  // Leaves the ticked line on screen before the next text replaces it.
  co_await Wait(1.5f);
}

Routine ChecklistInstruction::RunChecks() {
  co_await Check(0, Config::AllChecklist[0], [] { return Controls().myDoor->onOff; });
  co_await Check(1, Config::AllChecklist[1], [] { return Controls().mySeatbelt->onOff; });
  co_await Check(2, Config::AllChecklist[2], [] { return HasLightsOn(Controls().MyAircraft); });
  const Ref<AircraftPhysics> aircraft = Controls().MyAircraft;
  // Returning early still completes the list, because Run carries on after RunChecks. Aircraft
  // without gear animation or with water landing skip the gear check.
  if (!aircraft || !aircraft->hasAnimGear || aircraft->hasWaterLanding) co_return;
  // Done once the gear is up. The aircraft is tested at every poll, as it may change during the
  // wait.
  co_await Check(3, Config::AllChecklist[3], [] { return Controls().MyAircraft && !Controls().MyAircraft->GearON; });
}

Routine ChecklistInstructionHeli::RunChecks() {
  co_await Check(0, Config::AllChecklistHeli[0], [] { return HasLightsOn(Controls().MyHeli); });
}

}  // namespace game
