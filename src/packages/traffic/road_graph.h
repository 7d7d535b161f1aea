#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace traffic {

using engine::Vec3;

/// A line through points, measured in metres from its start. Distances beyond either end give that end.
class Path {
 public:
  Path() = default;
  explicit Path(const std::vector<Vec3>& points);

  const std::vector<Vec3>& Points() const { return points; }
  float Length() const { return distances.empty() ? 0 : distances.back(); }
  float DistanceOf(size_t point) const { return distances[point]; }

  /// `right` metres to the right of the line, for someone going along it.
  Vec3 PointAt(float distance, float right = 0) const;
  Vec3 DirectionAt(float distance) const;
  /// Degrees from +Z towards +X.
  float HeadingAt(float distance) const;
  /// The distance along it of its nearest point, seen from above.
  float Nearest(const Vec3& position) const;

  /// Runs backwards when `to` is less than `from`.
  Path Slice(float from, float to) const;
  Path Reversed() const { return Slice(Length(), 0); }
  Path Shifted(float right) const;
  /// With points at even steps of about `spacing`, both ends included.
  Path Resampled(float spacing) const;
  /// With its sharp corners cut by curves that begin up to `radius` before them.
  Path Rounded(float radius) const;
  Path Then(const Path& next) const;

 private:
  size_t SegmentAt(float distance) const;

  std::vector<Vec3> points;
  std::vector<float> distances;
};

enum class RoadKind { Street, Country, Motorway, Track };

struct Junction {
  Vec3 Position;
  float Radius = 0;  // metres from its centre to where the lanes begin
  std::vector<int> Roads;
};

/// A two-way road. Traffic keeps to the right.
struct Road {
  int From = 0, To = 0;  // junctions
  RoadKind Kind = RoadKind::Street;
  Path Line;               // its middle, at road height, from the centre of one junction to that of the other
  bool HasTraffic = true;  // false on tracks and dead ends: the roads with traffic form loops only

  float HalfWidth() const;
  /// Each way.
  int Lanes() const { return Kind == RoadKind::Motorway ? 2 : 1; }
  /// Metres to the right of the middle; lane 0 is the innermost.
  float LaneOffset(int lane = 0) const;
  int OtherEnd(int junction) const { return junction == From ? To : From; }
};

struct RoadPoint {
  int Road = -1;
  float Distance = 0;  // along its line
  Vec3 Position;
};

struct RoadGraph {
  std::vector<Junction> Junctions;
  std::vector<Road> Roads;
  /// Where people walk: closed loops (the last point is the first), each round one block.
  std::vector<Path> Pavements;

  int AddJunction(const Vec3& position);
  void AddRoad(Road road);

  RoadPoint Nearest(const Vec3& position) const;
  /// The shortest drive between the road points nearest to the two positions, along the middle of the road and with
  /// rounded corners; `Shifted(3)` of it keeps to the right-hand lane. Empty when there is no way.
  Path Route(const Vec3& from, const Vec3& to) const;
};

}  // namespace traffic
