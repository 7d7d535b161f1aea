/*
 * Holds what the vehicle models share: leaving the spawn spot, offering the exit buttons, losing
 * the run and sinking a wreck. A spawn is assigned first, the first entry then detaches the
 * vehicle from it and starts any mission, and later exits are reported to that same spawn. Buttons
 * and defeat first check that the player controls this very vehicle, so parked ones stay silent.
 */
#include "game/vehicles/vehicle_physics.h"

#include "engine/physics/physics.h"
#include "engine/storage/preferences.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/core/manage_mission.h"
#include "game/core/mission_one.h"
#include "game/core/utils.h"
#include "game/player/control_manager.h"
#include "game/player/officer/character.h"
#include "game/player/officer/interactive_object.h"
#include "game/vehicles/spawn_one.h"
#include "game/world/water.h"

namespace game {

void VehiclePhysics::SetSpawn(Ref<SpawnOne> spawn) {
  CurrentSpawn = spawn;
  // A new spot makes the next entry count as the first again.
  isDetached = false;
}

void VehiclePhysics::ActiveGetInCarCollider(bool yes) {
  // Collected once, before the seated officer and his own colliders come to hang below the holder.
  if (colCharacterInterractiveCar.empty() && goCharacterInterractiveCar) {
    colCharacterInterractiveCar = goCharacterInterractiveCar->GetAllInChildren<Collider>();
  }
  for (const auto& collider : colCharacterInterractiveCar) collider->SetEnabled(yes);
}

Body& VehiclePhysics::GetBody() const { return *Object().Get<Body>(); }

bool VehiclePhysics::IsUnderControl() const { return Config::MyControl && Config::MyControl->MyVehicle == this; }

void VehiclePhysics::DetachOnFirstEntry() {
  if (isDetached) return;
  if (CurrentSpawn) CurrentSpawn->DetachVehicle();
  if (CurrentMission) Config::MyAirplaneMaps->GetInVehicle(CurrentMission);
  // Later entries return early, so the mission isn't started a second time.
  isDetached = true;
}

void VehiclePhysics::ReportGetOut() {
  // Before the first entry the spot still has its vehicle, and there is nothing to report.
  if (isDetached && CurrentSpawn) CurrentSpawn->GetOutVehicle();
}

void VehiclePhysics::LoseWithOfficer(float force, const char* reason) {
  if (!IsUnderControl()) return;
  Config::MyCharacter->InputKill(force);
  // The reason is stored before the mission is declared lost.
  Config::MyAirplaneMaps->LostExplication = reason;
  Config::myMissionManager->LostMission();
}

void VehiclePhysics::ShowLeaveButton(GetInOutStatusEnum status) const {
  if (IsUnderControl()) Config::MyManageDialog->GetInOutCarUI(status);
}

void VehiclePhysics::OfferGetOutWhenSlow() const {
  const float kmh = Abs(Speed) * 3.6f;
  // Between 27 and 33 km/h the button stays as it was, so a speed hovering about 30 doesn't make
  // it flicker.
  if (kmh < 27) ShowLeaveButton(GetInOutStatusEnum::GetOut);
  if (kmh > 33) ShowLeaveButton(GetInOutStatusEnum::None);
}

void VehiclePhysics::OfferJumpOutWhenHigh() const {
  ShowLeaveButton(GroundHit.Distance > 10 ? GetInOutStatusEnum::JumpOut : GetInOutStatusEnum::None);
}

void VehiclePhysics::ShowEngineHint(const char* key, Node& hint) {
  const int shown = Preferences::GetInt(key);
  hint.SetActive(shown <= 2);
  // The count stops at 3, after which the hint stays hidden and nothing more is written.
  if (shown <= 2) Preferences::SetInt(key, shown + 1);
}

void VehiclePhysics::OpenWater() const {
  // The sea is made of tiles, with a solid sheet in it: the wreck would stay on any of them that was left shut.
  constexpr float Reach = 30;  // metres
  for (const auto& water : Physics::OverlapSphere(Object().Position(), Reach, {MaskOf(WaterLayer)})) {
    // A river's own component does the opening where there is one; otherwise the collider that was
    // hit is opened itself.
    if (const auto river = water->Object().Get<WaterRiverTrigger>()) {
      river->SetTrigger();
    } else {
      water->SetTrigger();
    }
  }
}

Vec3 VehiclePhysics::WithRandomSigns(Vec3 v) {
  // Each axis draws its own sign, so the vector may point into any of eight octants.
  return {v.x * Utils::nbRandomSens(), v.y * Utils::nbRandomSens(), v.z * Utils::nbRandomSens()};
}

Node& VehiclePhysics::ExitPoint() const {
  return *goCharacterInterractiveCar->GetInChildren<InteractiveObject>()->FinalOutPos;
}

}  // namespace game
