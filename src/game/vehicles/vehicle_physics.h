#pragma once

#include <string>
#include <vector>

#include "engine/physics/contact.h"
#include "game/core/config.h"

namespace game {

class MissionOne;
class SpawnOne;

/// The base of the four vehicle models. It sits, with the body, on the first child of a vehicle's instance.
class VehiclePhysics : public Component {
 public:
  std::string Name;
  int Id = 0;
  Ref<SpawnOne> CurrentSpawn;
  Ref<MissionOne> CurrentMission;  // started by the first entry
  bool isDetached = false;         // it has left its spot
  float Speed = 0;                 // m/s
  float Speed01 = 0;
  float Fuel = 0;    // 0 to 1, cars only
  float Damage = 0;  // 1 is intact, cars only
  bool IsCrashed = false;
  Config::GroundEnum GroundType = Config::GroundEnum::None;
  Hit GroundHit;                         // its distance counts from the vehicle's pivot
  float SpawnYOffset = 0;                // metres above the spot
  float SpawnXOffset = 0;                // metres ahead of the spot
  float coefRealVitesse = 4;             // from `Speed` to the speed on the gauge
  Ref<Node> goCharacterInterractiveCar;  // holds the seat object and the get-in zone
  float CAMERA_DistanceDefault = 11;
  float CAMERA_AngleDefault = 13;
  float CAMERA_VectorUP = -0.8f;
  Vec2 CAMERA_maxAngleCamFollowPitch;
  float CAMERA_NEARCLIP = 3;
  std::vector<Ref<Node>> CameraPostions;  // the chase camera's target, then the fixed views

  virtual void SetSpawn(Ref<SpawnOne> spawn);
  virtual bool GetEngineOn() const { return true; }
  virtual void SetMaxSpeedInit() {}
  /// In m/s, but km/h for a car.
  virtual void SetMaxSpeed(float /*speed*/) {}
  virtual void StopAll() {}
  virtual void StartAll() {}

  void ActiveGetInCarCollider(bool yes);
  /// The rigid body, on this component's node.
  Body& GetBody() const;
  /// Whether it is the vehicle that the player controls now.
  bool IsUnderControl() const;

 protected:
  /// On the first entry the vehicle leaves its spot and starts its mission.
  void DetachOnFirstEntry();
  void ReportGetOut();
  /// Kills the officer and ends the run, provided that he is aboard.
  void LoseWithOfficer(float force, const char* reason);
  /// Only the vehicle under control has a say in the leave buttons.
  void ShowLeaveButton(GetInOutStatusEnum status) const;
  /// Offers the get-out button at a walking pace and withdraws it above.
  void OfferGetOutWhenSlow() const;
  void OfferJumpOutWhenHigh() const;
  /// Shows an engine hint on the first three entries that `key` has counted.
  static void ShowEngineHint(const char* key, Node& hint);
  /// Lets a wreck sink through the water it has touched.
  void OpenWater() const;
  static Vec3 WithRandomSigns(Vec3 v);
  /// Where the officer appears when he leaves.
  Node& ExitPoint() const;

 private:
  std::vector<Ref<Collider>> colCharacterInterractiveCar;
};

}  // namespace game
