#pragma once

#include <array>

#include "engine/ui/sprite.h"
#include "game/core/config.h"
#include "game/core/utils.h"

namespace game {

class HostageManager;
class OnePoliceMission;
class SoldierManager;
class TSSimpleCar;

/// The arrow at the screen's edge that points to a target out of sight.
class ArrestBeacon : public Component {
 public:
  std::array<Sprite, 3> alertSpriteStatus;  // 0 for the left edge, 2 for the right

  void InitSetTarget(Ref<Node> target);

 private:
  void OnFrame() override;

  Ref<Node> Target;
  int alertStatus = 1;  // -1 not placed yet, 0 left, 1 on screen, 2 right
  float sizeUI2 = 150;  // pixels from the edge
  Vec3 currentUiPos;
};

/// What the three call-out scripts share. They live on the police manager's node, and are enabled only while their
/// call-out runs. Distances and bearings are measured from the camera.
class CallOut : public Component {
 public:
  Ref<Label> ArrestObjectif, ArrestSecondObjectif, ArrestTimeleft;
  Ref<Node> ArrestRadar;
  Ref<ArrestBeacon> myArrestBeacon;

  Ref<OnePoliceMission> CurrentMission;
  bool isFinnished = false;
  bool isMissionStart = false;  // the opening shot and its pause are over
  float mytime = 0;             // seconds left

  virtual void EndMission();
  void MissionOK();

 protected:
  void OnCreate() override { SetEnabled(false); }
  void Begin(float seconds);
  void Fail(const char* reason);
  /// False when the time has run out, which fails the call-out.
  bool RunTimer();
  void RefreshArrestTimeleft(float seconds, bool forceWhite);
  /// Measures the target and turns the radar's arrow to it.
  void Track(Vec3 target);
  Routine GoMission(Vec3 from, Ref<Node> lookAt, bool withSiren, float pause);

  Param2Point myParam2Point;
};

/// A call-out that begins with a race to the template's "TargetPos".
class DriveCallOut : public CallOut {
 public:
  Ref<Label> DistanceTxt;
  Ref<Node> TargetPos, TargetCam;
  float Distance = 0;  // metres

 protected:
  /// Metres from the target that count as having arrived.
  struct Reach {
    float Car, Foot, Helicopter;
    const char* LandingHint;
  };

  void BeginDrive(float spareSeconds, float pause);
  void ShowDistance(float metres);
  bool HasArrived(const Reach& reach);

 private:
  bool onceInstruction = false;
};

/// Reach a place in time.
class GoaMain : public DriveCallOut {
 public:
  bool PreStartMission(Ref<OnePoliceMission> mission);
  void StartMission();

 private:
  void OnFrame() override;
};

/// What a gangster call-out's template holds.
class StopGangsterPrefab : public Component {
 public:
  Ref<SoldierManager> MySoldiers;
  Ref<HostageManager> MyHostages;
  Ref<Node> Beacon;
  Ref<SoundSource> audioAlarm;
};

/// Reach a place in time, then defeat the gangsters there.
class StopGangster : public DriveCallOut {
 public:
  std::string Step = "DRIVE";  // then "ARREST"
  bool isStopUpdate = false;   // a delayed result is on its way
  Ref<StopGangsterPrefab> MyPrefab;

  bool PreStartMission(Ref<OnePoliceMission> mission);
  void StartMission();
  void EndMission() override;

 private:
  void OnFrame() override;
  void Drive();
  void Arrest();
  void WatchHostages();
  void MissionDriveOK();
  void MissionArrestOK() { MissionOK(); }
  void MissionArrestKO();
  void MissionArrestKidsKO();

  int LastNbHostage = 0;
};

/// Stop a car picked from the traffic: by ramming it, or by keeping up with it when not in a car.
class ArrestationMain : public CallOut {
 public:
  float MaxSpeed = 25;        // m/s of the fleeing car
  float MaxDistToSlow = 90;   // metres within which it flees, and beyond which it eases off
  int ChangeLaneTime = 6;     // seconds between swerves
  float Timeleft = 90;        // seconds
  float FollowDistance = 40;  // metres
  Ref<Picture> ArrestProgress, JaugeArrestProgress;
  Sprite JaugeArrestCollide, JaugeArrestFollow;
  Ref<SoundSource> audioDetection;

  Ref<TSSimpleCar> currentArrestCar;
  bool isFollow = false;
  float CarDamage = 0, NeedDamage = 1;

  /// False when there is no car to arrest.
  bool PreStartMission(Ref<OnePoliceMission> mission);
  void StartMission();
  void EndMission() override;

  // The chosen car reports to these.
  void SetCarDamage(Vec3 position);
  void SetCarDamageStop();
  void AIFailedWater();

 private:
  void OnFrame() override;
  Ref<TSSimpleCar> ArrestMissionInit() const;
  void RefreshFollowMode();
  void Chase();
  void Advance(float rate, float resultDelay);

  float countChangeLane = 0;
  Config::PlayerControlEnum lastControlVehicle = Config::PlayerControlEnum::None;
};

}  // namespace game
