/*
 * Provides lines measured in metres, the graph of roads built from them, and the search for a way
 * through it. Path keeps two parallel vectors, its points and the distance of each from the start;
 * operations that change a line build a new Path through the constructor, which fills both.
 * RoadGraph links roads and junctions by index. Route finds the nearest road at both positions,
 * searches back from the goal, then walks forward from the start and joins the stretches.
 */
#include "packages/traffic/road_graph.h"

#include <queue>

namespace traffic {

using namespace engine;

namespace {

/// Adds the curve from `a` to `b` that `corner` pulls on.
void AddCurve(std::vector<Vec3>& points, const Vec3& a, const Vec3& corner, const Vec3& b) {
  constexpr float DegreesPerStep = 4, ShortestStep = 3;
  const float most = (Distance(a, corner) + Distance(corner, b)) / ShortestStep;
  // One step for 4 degrees, but limited so that steps are not much shorter than 3 m: a right angle
  // with 9 m on each side wants 22.5 steps and gets 6. The minimum of one keeps the division below
  // from dividing by zero.
  const int steps = std::max(CeilToInt(Min(Angle(corner - a, b - corner) / DegreesPerStep, most)), 1);
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    points.push_back(Lerp(Lerp(a, corner, t), Lerp(corner, b, t), t));
  }
}

/// Joins stretches of road that meet at junctions, cutting the corner at each.
Path JoinLegs(const std::vector<Path>& legs) {
  constexpr float CornerRadius = 9;
  std::vector<Vec3> points;
  for (size_t i = 0; i < legs.size(); ++i) {
    const float cut = Min(CornerRadius, legs[i].Length() / 2);
    const Path middle = legs[i].Slice(i > 0 ? cut : 0, legs[i].Length() - (i + 1 < legs.size() ? cut : 0));
    // The copy matters: AddCurve appends to the vector that `points.back()` refers into, and
    // growing it would leave a reference dangling.
    if (i > 0) AddCurve(points, Vec3(points.back()), legs[i].PointAt(0), middle.PointAt(0));
    points.insert(points.end(), middle.Points().begin(), middle.Points().end());
  }
  return Path(points);
}

}  // namespace

Path::Path(const std::vector<Vec3>& given) {
  constexpr float Coincident = 0.01f;
  for (const Vec3& point : given) {
    const float step = points.empty() ? 0 : Distance(points.back(), point);
    // Dropping points that coincide with the last one kept gives each segment a length, on which
    // direction and interpolation depend.
    if (!points.empty() && step < Coincident) continue;
    distances.push_back(Length() + step);
    points.push_back(point);
  }
}

size_t Path::SegmentAt(float distance) const {
  // Leaving out the first and last distances keeps the result a valid segment even beyond the
  // ends: with 0, 10 and 25, a distance of -5 gives 0 and 30 gives 1. It needs at least two
  // points, which the callers check.
  return std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin() - 1;
}

Vec3 Path::PointAt(float distance, float right) const {
  if (points.size() < 2) return points.empty() ? Vec3{} : points.front();
  const size_t i = SegmentAt(distance);
  const Vec3 point = Lerp(points[i], points[i + 1], InverseLerp(distances[i], distances[i + 1], distance));
  if (right == 0) return point;
  // Taken over a short stretch, the direction turns gradually at a corner.
  constexpr float Stretch = 2;
  // Held inside the line, or both samples below could fall on the same end and give no direction.
  // They ask for no offset, so the recursion stops there.
  const float along = Clamp(distance, 0, Length());
  return point + Cross(Vec3::Up, PointAt(along + Stretch) - PointAt(along - Stretch)).Normalized() * right;
}

Vec3 Path::DirectionAt(float distance) const {
  if (points.size() < 2) return Vec3::Forward;
  const size_t i = SegmentAt(distance);
  return (points[i + 1] - points[i]).Normalized();
}

float Path::HeadingAt(float distance) const { return HeadingOf(DirectionAt(distance)); }

float Path::Nearest(const Vec3& position) const {
  float best = Infinity, along = 0;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 segment = (points[i + 1] - points[i]).XZ(), offset = (position - points[i]).XZ();
    // The floor is for a vertical segment, whose length seen from above is 0.
    const float t = Clamp01(Dot(offset, segment) / Max(segment.LengthSquared(), 1e-6f));
    const float gap = (offset - segment * t).LengthSquared();
    if (gap < best) best = gap, along = Lerp(distances[i], distances[i + 1], t);
  }
  return along;
}

Path Path::Slice(float from, float to) const {
  if (points.empty()) return {};
  const float low = Min(from, to), high = Max(from, to);
  std::vector<Vec3> kept{PointAt(low)};
  for (size_t i = 0; i < points.size(); ++i) {
    if (distances[i] > low && distances[i] < high) kept.push_back(points[i]);
  }
  kept.push_back(PointAt(high));
  if (to < from) std::ranges::reverse(kept);
  return Path(kept);
}

Path Path::Shifted(float right) const {
  std::vector<Vec3> shifted;
  // Distances are measured anew on the shifted line, so one taken on the original does not carry
  // over.
  for (const float distance : distances) shifted.push_back(PointAt(distance, right));
  return Path(shifted);
}

Path Path::Resampled(float spacing) const {
  if (points.empty()) return {};
  const int steps = std::max(RoundToInt(Length() / spacing), 1);
  std::vector<Vec3> even;
  for (int i = 0; i <= steps; ++i)
    even.push_back(PointAt(Length() * static_cast<float>(i) / static_cast<float>(steps)));
  return Path(even);
}

Path Path::Rounded(float radius) const {
  if (points.size() < 3) return *this;
  std::vector<Vec3> round{points.front()};
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const auto towards = [&](const Vec3& next) {
      return MoveTowards(points[i], next, Min(radius, Distance(points[i], next) / 2));
    };
    AddCurve(round, towards(points[i - 1]), points[i], towards(points[i + 1]));
  }
  round.push_back(points.back());
  return Path(round);
}

Path Path::Then(const Path& next) const {
  std::vector<Vec3> both = points;
  both.insert(both.end(), next.points.begin(), next.points.end());
  return Path(both);
}

float Road::HalfWidth() const {
  switch (Kind) {
    case RoadKind::Street: return 7;
    case RoadKind::Country: return 6.5f;
    case RoadKind::Motorway: return 10.5f;
    case RoadKind::Track: break;
  }
  return 5;
}

float Road::LaneOffset(int lane) const { return Kind == RoadKind::Track ? 2 : 2.8f + 4.2f * static_cast<float>(lane); }

int RoadGraph::AddJunction(const Vec3& position) {
  Junctions.push_back({position});
  return static_cast<int>(Junctions.size()) - 1;
}

void RoadGraph::AddRoad(Road road) {
  constexpr float Margin = 4;
  for (const int end : {road.From, road.To}) {
    // The road's index is the size before it is added, so this comes before the push_back. Both
    // junctions must exist already.
    Junctions[end].Roads.push_back(static_cast<int>(Roads.size()));
    Junctions[end].Radius = Max(Junctions[end].Radius, road.HalfWidth() + Margin);
  }
  Roads.push_back(std::move(road));
}

RoadPoint RoadGraph::Nearest(const Vec3& position) const {
  RoadPoint best;
  float bestGap = Infinity;
  for (size_t i = 0; i < Roads.size(); ++i) {
    const Path& line = Roads[i].Line;
    // No point of a line is farther from its middle than half its length: a 200 m road whose
    // middle is 300 m away cannot come nearer than 200 m, and is skipped if a closer one is known.
    if (FlatDistance(line.PointAt(line.Length() / 2), position) - line.Length() / 2 > bestGap) continue;
    const float along = line.Nearest(position), gap = FlatDistance(line.PointAt(along), position);
    if (gap < bestGap) bestGap = gap, best = {static_cast<int>(i), along, line.PointAt(along)};
  }
  return best;
}

Path RoadGraph::Route(const Vec3& from, const Vec3& to) const {
  const RoadPoint start = Nearest(from), goal = Nearest(to);
  if (start.Road < 0) return {};
  const Road &first = Roads[start.Road], &last = Roads[goal.Road];
  if (start.Road == goal.Road) return first.Line.Slice(start.Distance, goal.Distance);
  const auto endOf = [](const Road& road, int junction) { return junction == road.From ? 0 : road.Line.Length(); };

  // Searching from the goal leaves each junction with the road that leads there. A turn costs a little, so that the
  // way through a grid is not a staircase.
  constexpr float TurnCost = 25;
  std::vector<float> cost(Junctions.size(), Infinity);
  std::vector<int> onward(Junctions.size(), goal.Road);
  std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> open;
  for (const int end : {last.From, last.To}) open.push({cost[end] = Abs(endOf(last, end) - goal.Distance), end});
  for (; !open.empty(); open.pop()) {
    const auto [reached, junction] = open.top();
    // Entries are not updated in the queue: a junction reached more cheaply later was queued
    // again, which makes this older entry stale.
    if (reached > cost[junction]) continue;
    const auto directionOf = [&](int road) { return Roads[road].Line.DirectionAt(endOf(Roads[road], junction)); };
    for (const int index : Junctions[junction].Roads) {
      const int next = Roads[index].OtherEnd(junction);
      // Going straight on adds nothing, and a right angle as much as 25 m of road. The sign is
      // dropped because a road's line may run into the junction or out of it.
      const float total = reached + Roads[index].Line.Length() +
                          TurnCost * (1 - Abs(Dot(directionOf(index), directionOf(onward[junction]))));
      if (total >= cost[next]) continue;
      onward[next] = index;
      open.push({cost[next] = total, next});
    }
  }

  const auto costVia = [&](int end) { return cost[end] + Abs(endOf(first, end) - start.Distance); };
  int junction = costVia(first.From) <= costVia(first.To) ? first.From : first.To;
  if (cost[junction] == Infinity) return {};
  // On a tie the chosen end may have its way back over the start road, as when the start lies at
  // `From` itself; the other end gives the same way without a first leg of no length.
  if (onward[junction] == start.Road) junction = first.OtherEnd(junction);
  std::vector<Path> legs{first.Line.Slice(start.Distance, endOf(first, junction))};
  while (onward[junction] != goal.Road) {
    const Road& road = Roads[onward[junction]];
    legs.push_back(junction == road.From ? road.Line : road.Line.Reversed());
    junction = road.OtherEnd(junction);
  }
  legs.push_back(last.Line.Slice(endOf(last, junction), goal.Distance));
  return JoinLegs(legs);
}

}  // namespace traffic
