#pragma once

#include "content/map/places.h"
#include "engine/math/curve.h"
#include "playtest/play.h"

// What the vehicles' autopilots share.
namespace playtest {

using content::Anchor;
using content::Path;
using Condition = std::function<bool()>;

/// Holds the four axes, by the hands of the player: see `Hand::HoldAxes`. Those left out go to rest; the sticks of
/// what flies a novice moves there gently too.
void Hold(const Axes& axes);
/// The position of a stick that one of the controls' response curves turns into `wanted`.
float StickFor(const Curve& response, float wanted);

/// Calls `steer` before each frame until it returns true or `stopWhen` holds, then lets go. Fails when the run is lost
/// or `seconds` have passed, and ends early and well when it is won.
void Pilot(Play& play, std::string_view what, float seconds, const Condition& stopWhen, const Condition& steer);

/// The node of the vehicle under control.
Node& OwnVehicle();
/// Degrees that it has to turn to the right to face a point.
float BearingTo(Vec3 point);
/// The height of the highest scenery along a line over the ground.
float HighestBetween(Vec3 from, Vec3 to);
/// "12, 3, -450".
std::string Describe(Vec3 position);

}  // namespace playtest
