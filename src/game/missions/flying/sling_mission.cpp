/*
 * Eases the vehicle's speed cap towards the goal of the current slow zone and, for a helicopter
 * with a sling, sets the camera to match. The zone events only store goals; the `Always` methods
 * apply them frame by frame. `StartSling` has to run first, since it gives both goals their first
 * value.
 */
#include "game/missions/flying/sling_mission.h"

#include "game/missions/script_tools.h"

namespace game {

using namespace script;

void SlowZoneMission::EventSlowOut() { GoalSpeed = Maps().CurrentMission->MaxSpeed; }

void SlowZoneMission::Always() {
  if (!Controls().MyVehicle || Abs(CurrentSpeed - GoalSpeed) <= 0.1f) return;
  // At 50 frames a second each frame closes 1% of the gap, so the cap glides. Within 0.1 of the
  // goal the updates stop.
  CurrentSpeed = Lerp(CurrentSpeed, GoalSpeed, 0.5f * Clock::Delta());
  Controls().MyVehicle->SetMaxSpeed(CurrentSpeed);
}

void SlingMission::EventSlowIn(float SlowSpeed) {
  SlowZoneMission::EventSlowIn(SlowSpeed);
  CurrentCameraAngle = Camera_Angle_Slow;
}

void SlingMission::EventSlowOut() {
  SlowZoneMission::EventSlowOut();
  CurrentCameraAngle = Camera_Angle_Fast;
}

void SlingMission::StartSling(HeliActionEnum action) {
  for (const auto& marker : {DestinationPos1, DestinationPos2, DestinationPos3}) Hide(marker);
  Blink(myHelipadWarn, false);
  SetHeliAction(action, false);
  Controls().onActionHeliBT.Subscribe(*this, &SlingMission::OnActionBT);
  EventSlowOut();
  Heli().MissionReduceTurn = 0.63f;
}

void SlingMission::Always() {
  SlowZoneMission::Always();
  const Ref<VehiclePhysics> heli = Controls().MyVehicle;
  if (!heli) return;
  // At 4.5 m above the ground the blend is 0.5, halfway from the vehicle's own value to
  // `Camera_Up`.
  const float up = Lerp(heli->CAMERA_VectorUP, Camera_Up, InverseLerp(2, 7, heli->GroundHit.Distance));
  Cam().SetAngleAndUp(Max(heli->CAMERA_DistanceDefault * Camera_Distance_Coef, 17), CurrentCameraAngle, up);
}

void SlingMission::LeadToHelipad(Text text) {
  Blink(myHelipadWarn, true);
  Lead(DestinationPos3, DestinationPos2);
  Say(text);
}

void SlingMission::Rules() {
  if (isMissionOK && IsInEndTrigger && IsHeliDown()) MissionOK();
}

void SlingMission::OnStop() { GiveHeliActionBack(*this); }

}  // namespace game
