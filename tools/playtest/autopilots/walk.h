#pragma once

#include <vector>

#include "playtest/play.h"

namespace game {
class InteractiveObject;
}

// The officer on foot, steered with the axes. Each fails the scenario if it does not get there.
namespace playtest {

struct WalkOptions {
  float Within = 0.7f;  // metres, over the ground
  float Seconds = 60;
  std::function<bool()> StopWhen{};  // ends the walk early, and well
};

Vec3 OfficerPosition();
/// Degrees that he has to turn to the right to face a point.
float OfficerBearingTo(Vec3 point);
/// Sets the axes for this frame.
void StepTowards(Vec3 point);

/// Finds a way round what is solid, up kerbs and stairs, over some hundred metres at most.
void WalkTo(Play& play, Vec3 goal, const WalkOptions& options = {});
/// Until the object is the one within his reach, so that its button shows.
void WalkUpTo(Play& play, Ref<InteractiveObject> object, float seconds = 60);

/// The turning points of a way on foot, ending as near to `goal` as one can get.
std::vector<Vec3> FindWayOnFoot(Vec3 start, Vec3 goal, float within);

}  // namespace playtest
