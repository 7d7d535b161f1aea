#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace driving {

/// Keeps track of a vehicle along a line of points, and says where to aim and how fast the bends ahead allow.
/// Progress is measured over the ground and only ever goes forward.
class RouteFollower {
 public:
  RouteFollower() = default;
  /// The first leg runs from `start` to the first of `points`.
  RouteFollower(engine::Vec3 start, const std::vector<engine::Vec3>& points);

  void Update(engine::Vec3 position);
  /// The index of the point being approached; the number of points once the last is passed.
  int NextPoint() const { return static_cast<int>(leg); }
  bool IsDone() const { return leg + 1 >= line.size(); }
  /// Metres left along the route.
  float Remaining() const { return line.empty() ? 0 : along.back() - travelled; }
  /// The point `distance` metres farther along. Past the end the last leg goes straight on.
  engine::Vec3 PointAhead(float distance) const;
  /// The highest speed from which every bend ahead can be taken with those accelerations, all in m/s and m/s².
  float SafeSpeed(float cornering, float braking) const;

 private:
  engine::Vec3 PointAt(float distance) const;

  std::vector<engine::Vec3> line;
  std::vector<float> along;  // metres from the start to each point of the line
  std::size_t leg = 0;
  float travelled = 0;
};

/// The curvature (1 / radius, positive to the right) of the arc that leads from a vehicle to `aim`.
float CurvatureTo(engine::Vec3 position, engine::Vec3 forward, engine::Vec3 aim);

}  // namespace driving
