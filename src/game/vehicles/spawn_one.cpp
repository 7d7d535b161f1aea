/*
 * Fills a parking spot with a vehicle according to how far the camera's target is from it. OnFrame
 * turns the distance into a display step and acts when the step changes or a vehicle is still
 * owed. CreateNewVehicle without an argument picks the record and checks for room; the overload
 * passes it to ControlManager, which clears the spot and builds the instance. waitsForRoom carries
 * a refused attempt over to later refreshes, and DetachVehicle empties the spot so that it can be
 * filled again.
 */
#include "game/vehicles/spawn_one.h"

#include "engine/physics/physics.h"
#include "game/core/airplane_maps.h"
#include "game/core/mission_one.h"
#include "game/core/utils.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/player/officer/character.h"
#include "game/vehicles/vehicle_manager.h"
#include "game/vehicles/vehicle_physics.h"

namespace game {

namespace {

constexpr float NearDistance = 40;  // metres
// Smaller than VehicleRoom, so the player's last vehicle makes the spot wait before it comes close
// enough to be cleared away.
constexpr float ClearRadius = 3;
constexpr float VehicleRoom = 6, OfficerRoom = 1.5f;  // metres from a spot that a new vehicle needs

/// Removes every vehicle that stands on a spot, but for the one that the player is in.
void ClearSpot(Vec3 position) {
  for (const auto& collider : Physics::OverlapSphere(position, ClearRadius)) {
    const Ref<Body> body = collider ? collider->AttachedBody() : nullptr;
    const Ref<VehiclePhysics> vehicle = body ? body->Object().Get<VehiclePhysics>() : nullptr;
    if (!vehicle || vehicle->IsUnderControl()) continue;
    // The physics component sits on a child of the instance, so its parent has to go for the whole
    // vehicle to disappear.
    Node& instance = *vehicle->Object().Parent();
    // Destroying the instance would take the character with it if he were still attached below.
    if (Config::MyCharacterGO && Config::MyCharacterGO->IsUnder(instance)) Config::MyCharacterGO->SetParent({});
    instance.Destroy();
  }
}

/// Whether a new vehicle would land on the player, or on the vehicle that he is in or has just left.
bool IsPlayerInTheWay(Vec3 spot) {
  if (!Config::MyCharacter) return false;
  const Vec3 officer = Config::MyCharacter->Object().Position();
  if (Distance(officer, spot) < OfficerRoom) return true;
  const Ref<VehiclePhysics> vehicle = Config::MyControl->MyLastVehicle;
  // The last vehicle counts only while the officer is near. If he is 60 m away, it does not hold
  // up the spot and may be removed by ClearSpot.
  if (!vehicle || Utils::DistanceFast(officer, spot) > NearDistance) return false;
  return std::ranges::any_of(Physics::OverlapSphere(spot, VehicleRoom),
                             [&](Ref<Collider> collider) { return collider->AttachedBody() == &vehicle->GetBody(); });
}

void BindMission(const SpawnOne& spot, VehiclePhysics& vehicle) {
  if (spot.myMission && spot.myMission->isAvailable) vehicle.CurrentMission = spot.myMission;
}

}  // namespace

Ref<Node> ControlManager::CreateNewVehicle(SpawnOne& spawn, VehicleOne& record) {
  const Pose spot = spawn.Object().WorldPose();
  // Has to come before the spawn, as the new vehicle would itself stand within the radius and be
  // under nobody's control.
  ClearSpot(spot.Position);
  Node& instance = Spawn(record.PrefabGO, spawn.AllGO);
  // The prefab's first child must carry the VehiclePhysics; it is that child which is moved to the
  // spot, not the instance.
  VehiclePhysics& vehicle = *instance.Child(0)->Get<VehiclePhysics>();
  vehicle.Object().SetPose(
      {spot.Position + Vec3::Up * vehicle.SpawnYOffset + spot.Forward() * vehicle.SpawnXOffset, spot.Rotation});
  vehicle.Name = record.Name;
  vehicle.Id = record.GetID();
  vehicle.SetSpawn(spawn);
  BindMission(spawn, vehicle);
  return instance;
}

void SpawnOne::OnCreate() { myMission = Object().Get<MissionOne>(); }

void SpawnOne::OnFrame() {
  if (!Config::refreshObjectQuality && !forceRefresh) return;
  // Returns before forceRefresh is cleared, so a forced refresh waits until the camera has a
  // target.
  if (!Config::MyCamera || !Config::MyCamera->target) return;
  forceRefresh = false;
  FastDistance = Utils::DistanceFast(Object().Position(), Config::MyCamera->target->Position());
  using enum SpawnDisplayStep;
  // With an ObjectDistance of 500, a target at 600 m gives Hidden, at 200 m Far, and at 40 m or
  // less Near.
  const SpawnDisplayStep step =
      FastDistance > Config::ObjectDistance ? Hidden : (FastDistance > NearDistance ? Far : Near);
  // Stands before the test for an unchanged step, because a waiting spot must retry even when the
  // distance step stays the same.
  if (waitsForRoom && step != Hidden) CreateNewVehicle();
  if (step == Step) return;
  ChangeDisplay(step);
  AllGO->SetActive(step != Hidden);
  if (step == Far && !CurrentVehicle) CreateNewVehicle();
}

void SpawnOne::Reset() {
  // OnFrame never computes this step, so together with forceRefresh it makes the next pass apply
  // the display afresh.
  ChangeDisplay(SpawnDisplayStep::Reset);
  if (!CurrentVehicle) CreateNewVehicle();
  const Ref<Node> model = CurrentVehicle ? CurrentVehicle->Child(0) : nullptr;
  // A vehicle that was already parked is bound again, since the mission may have become available
  // after it was made. The spot can still be empty here, if it waits or has no record.
  if (const auto vehicle = model ? model->Get<VehiclePhysics>() : nullptr) BindMission(*this, *vehicle);
  forceRefresh = true;
}

void SpawnOne::ChangeDisplay(SpawnDisplayStep step) {
  Step = step;
  if (myMission) myMission->ChangeDisplay(static_cast<int>(step));
}

void SpawnOne::CreateNewVehicle() {
  const Ref<VehicleOne> record = GetNewVehicle();
  // Without a record there is nothing to wait for; the call below then merely clears the spot.
  waitsForRoom = record && IsPlayerInTheWay(Object().Position());
  if (!waitsForRoom) CreateNewVehicle(record);
}

void SpawnOne::CreateNewVehicle(Ref<VehicleOne> vehicle) {
  if (!vehicle) return ClearSpot(Object().Position());
  CurrentVehicle = Config::MyControl->CreateNewVehicle(*this, *vehicle);
}

void SpawnOne::DetachVehicle() {
  // Moved out before AllGO is switched off, or the vehicle would be switched off along with it.
  if (CurrentVehicle) CurrentVehicle->SetParent(Config::MyAirplaneMaps->DetachedVehicleContainer);
  CurrentVehicle = {};
  AllGO->SetActive(false);
  if (myMission) myMission->AllUI->SetActive(false);
}

Ref<VehicleOne> SpawnOne::RecordOrOwn(int defaultId) const {
  const Ref<MissionOne> developerMission = Config::MyAirplaneMaps->DEBUGMission;
  // Only the developer mission's own spot yields the vehicle set on it; the others get the default
  // id passed in.
  const bool own = developerMission && developerMission->mySpawn == this;
  return Config::MyVehicleManager->GetVehicleFromID(own ? GetVehicleID() : defaultId);
}

}  // namespace game
