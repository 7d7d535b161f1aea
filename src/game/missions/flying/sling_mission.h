#pragma once

#include "game/missions/mission_script.h"

namespace game {

/// A mission whose slow zones lower the vehicle's speed cap.
class SlowZoneMission : public MissionScript {
 public:
  float CurrentSpeed = 0;  // m/s, the cap in force

  virtual void EventSlowIn(float SlowSpeed) { GoalSpeed = SlowSpeed; }
  virtual void EventSlowOut();

 protected:
  void Always() override;

  float GoalSpeed = 0;
};

/// A helicopter mission with a tool that hangs below, and a camera that keeps the tool in sight.
class SlingMission : public SlowZoneMission {
 public:
  Ref<Node> DestinationPos1, DestinationPos2, DestinationPos3;  // where to fetch, to deliver and to land
  float Camera_Distance_Coef = 1.2f;
  float Camera_Angle_Slow = 22, Camera_Angle_Fast = 15;  // degrees
  float Camera_Up = -4;
  float CurrentCameraAngle = 0;

  void EventSlowIn(float SlowSpeed) override;
  void EventSlowOut() override;

 protected:
  void Always() override;
  void Rules() override;
  void OnStop() override;
  void StartSling(HeliActionEnum action);
  void LeadToHelipad(Text text);
  virtual void OnActionBT(bool on) = 0;
};

}  // namespace game
