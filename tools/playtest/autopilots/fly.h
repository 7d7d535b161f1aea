#pragma once

#include "playtest/autopilots/hands.h"

// The aircraft, flown with the axes, in either flight model.
namespace playtest {

struct FlyOptions {
  float Within = 60;     // metres over the ground
  float Clearance = 45;  // metres kept over the scenery on the way
  float Throttle = 1;
  float Stick = 1;  // the most that it deflects the stick
  float Seconds = 300;
  Condition StopWhen{};
};

/// Holds the start button until the engine runs.
void StartEngine(Play& play);
/// On the ground or the water. It is still rolling at the end.
void TaxiAlong(Play& play, const Path& line, const FlyOptions& options = {});
/// Taxis straight across to the runway's middle line, and turns down it.
void LineUp(Play& play, const Anchor& runway, const FlyOptions& options = {});
/// Straight ahead, from land or water, until it is `height` metres up.
void TakeOff(Play& play, float height = 20, const FlyOptions& options = {});
void FlyTo(Play& play, Vec3 point, const FlyOptions& options = {});
/// After something that moves.
void FlyTo(Play& play, const std::function<Vec3()>& point, const FlyOptions& options = {});
/// Lines up `approach` metres out, touches down just past the threshold, and stops.
void LandAircraft(Play& play, const Anchor& threshold, const FlyOptions& options = {}, float approach = 550);

}  // namespace playtest
