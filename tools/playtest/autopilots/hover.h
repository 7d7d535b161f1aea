#pragma once

#include "playtest/autopilots/hands.h"

// The helicopter, flown with the axes.
namespace playtest {

struct HoverOptions {
  float Within = 3;      // metres
  bool Settle = true;    // it arrives at a stand; else it flies through
  float Clearance = 28;  // metres kept over the scenery on the way
  float Seconds = 240;
  Condition StopWhen{};
};

void StartRotor(Play& play);
/// Takes off if need be, and flies to a point.
void HoverTo(Play& play, Vec3 point, const HoverOptions& options = {});
/// One frame's steering: the velocity wanted over the ground and upwards, and the point to face.
void SteerHelicopter(Vec3 velocity, Vec3 face);
void LandHelicopter(Play& play, Vec3 spot);

}  // namespace playtest
