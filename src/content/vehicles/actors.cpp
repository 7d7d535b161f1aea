/*
 * Chains check points for a course and finds the mesh of a catalogue vehicle from its number
 * alone.
 */
#include "content/vehicles/actors.h"

#include "content/vehicles/catalogue.h"

namespace content {

std::vector<Ref<CheckPoint>> AddCheckPoints(Node& parent, const std::vector<Vec3>& points, float distanceOK) {
  std::vector<Ref<CheckPoint>> chain;
  Quat facing;
  for (size_t i = 0; i < points.size(); ++i) {
    // The last point has no successor and keeps the facing of the one before; a lone point keeps
    // the default rotation.
    if (i + 1 < points.size()) facing = Quat::Look((points[i + 1] - points[i]).Flat());
    CheckPoint& point = parent.AddChild("CheckPoint").SetPose({points[i], facing}).Add<CheckPoint>();
    point.DistanceOK = distanceOK;
    if (i > 0) chain.back()->NextGoal = point;
    chain.push_back(point);
  }
  return chain;
}

// Each kind's numbers start at its Default, so the tests must run from the highest range down;
// aircraft take what remains.
MeshPtr VehicleMesh(int id) {
  if (id >= static_cast<int>(Config::BoatEnum::Default)) return RowOf(Boats(), Config::BoatEnum{id}).Model().Whole;
  if (id >= static_cast<int>(Config::HeliEnum::Default))
    return RowOf(Helicopters(), Config::HeliEnum{id}).Model().Whole;
  if (id >= static_cast<int>(Config::CarEnum::Default)) return RowOf(Cars(), Config::CarEnum{id}).Model().Whole;
  return RowOf(Aircraft(), Config::AircraftEnum{id}).Model().Whole;
}

}  // namespace content
