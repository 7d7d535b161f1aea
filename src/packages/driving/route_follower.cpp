/*
 * Measures a route as distances over the ground and answers questions about it by distance
 * travelled. Update moves the leg and that distance forward, and the look-ahead queries start from
 * there, so it has to run before them.
 */
#include "packages/driving/route_follower.h"

namespace driving {

using namespace engine;

RouteFollower::RouteFollower(Vec3 start, const std::vector<Vec3>& points) : line{start}, along{0} {
  for (const Vec3 point : points) {
    along.push_back(along.back() + FlatDistance(line.back(), point));
    line.push_back(point);
  }
}

void RouteFollower::Update(Vec3 position) {
  const auto directionOf = [&](size_t i) { return (line[i + 1] - line[i]).Flat().Normalized(); };
  for (; !IsDone(); ++leg) {
    // A point is passed on crossing the line that halves the corner there, so that cutting the corner counts.
    const Vec3 in = directionOf(leg), out = leg + 2 < line.size() ? directionOf(leg + 1) : in;
    if (Dot(position - line[leg + 1], Dot(in, out) > -0.7f ? in + out : in) < 0) {
      travelled = Max(travelled, Clamp(along[leg] + Dot(position - line[leg], in), along[leg], along[leg + 1]));
      return;
    }
  }
  if (!line.empty()) travelled = along.back();
}

Vec3 RouteFollower::PointAt(float distance) const {
  if (line.size() < 2) return line.empty() ? Vec3{} : line.front();
  // The clamp keeps a distance beyond either end on the first or last leg. There the share leaves
  // 0 to 1: 30 m into a last leg of 20 m gives 1.5.
  const size_t to = std::clamp<size_t>(std::ranges::upper_bound(along, distance) - along.begin(), 1, line.size() - 1);
  const float length = along[to] - along[to - 1];
  if (length < 1e-3f) return line[to];
  const float share = (distance - along[to - 1]) / length;
  return LerpUnclamped(line[to - 1], line[to], share).WithY(Lerp(line[to - 1].y, line[to].y, share));
}

Vec3 RouteFollower::PointAhead(float distance) const { return PointAt(travelled + distance); }

float RouteFollower::SafeSpeed(float cornering, float braking) const {
  constexpr float Span = 9, Sight = 300;  // metres
  float safe = Infinity;
  // Stops looking once braking distance alone would allow the speed already found. A turn of 30
  // degrees in 9 m has a radius of 17.2 m, which at 6.5 m/s² allows 10.6 m/s.
  for (float ahead = 0; ahead < Min(Sight, Remaining()) && 2 * braking * (ahead - Span) < Square(safe);
       ahead += Span / 2) {
    const Vec3 middle = PointAhead(ahead);
    const float turn = Angle((middle - PointAhead(ahead - Span)).Flat(), (PointAhead(ahead + Span) - middle).Flat());
    const float radius = Span / Max(1e-3f, turn * DegToRad);
    safe = Min(safe, std::sqrt(cornering * radius + 2 * braking * Max(0, ahead - Span / 2)));
  }
  return safe;
}

float CurvatureTo(Vec3 position, Vec3 forward, Vec3 aim) {
  const Vec3 to = (aim - position).Flat();
  // An aim 10 m away at 30 degrees gives 2 * 0.5 / 10, a radius of 10 m.
  const float bearing = Clamp(DeltaAngle(HeadingOf(forward), HeadingOf(to)), -90, 90);
  // An aim that lies well off the nose calls for the tightest turn, however far it is.
  return 2 * SinDeg(bearing) / Clamp(to.Length(), 1, Abs(bearing) > 60 ? 5 : Infinity);
}

}  // namespace driving
