// What is under a point, and the roads as they lie on the finished land.
#include "content/map/land.h"
#include "content/map/plan.h"

namespace content {
namespace {

// Bridged points keep the height they were designed with; the others drop onto the terrain. Needs
// the finished land.
Path Draped(const Path& designed) {
  std::vector<Vec3> points = designed.Points();
  for (Vec3& point : points) {
    if (!TheLand().IsBridged(point)) point.y = TheLand().Height.At(point.x, point.z);
  }
  return Path(points);
}

// Repeat() wraps the offset into one pitch, in whose middle the block lies. With a pitch of 100
// and blocks of 80, an offset of 215 wraps to 15, 35 from the middle and on the block; 205 wraps
// to 5, 45 away, and is street.
bool IsOnBlock(const plan::Grid& grid, float x, float z) {
  const auto inside = [&](float offset, int count) {
    const float across = Repeat(offset, grid.Pitch);
    return offset > 0 && offset < grid.Pitch * static_cast<float>(count) &&
           Abs(across - grid.Pitch / 2) <= grid.BlockSize() / 2;
  };
  return inside(x - grid.Corner.x, grid.Columns) && inside(z - grid.Corner.z, grid.Rows);
}

/// The loop that boats follow round the island, clear of every cape, pier and ship.
const Path& ShippingLane() {
  static const Path lane =
      Path({{-2700, 0, 1400}, {-2700, 0, 300}, {-2600, 0, -1550}, {-1900, 0, -2600}, {-750, 0, -3170},
            {-50, 0, -3080},  {750, 0, -2560}, {1200, 0, -2220},  {1950, 0, -2220},  {2430, 0, -1780},
            {2450, 0, -1100}, {2850, 0, -700}, {2900, 0, 100},    {3110, 0, 600},    {3100, 0, 1500},
            {2500, 0, 2380},  {1750, 0, 2680}, {850, 0, 2700},    {550, 0, 2990},    {150, 0, 2990},
            {-150, 0, 2680},  {-900, 0, 2680}, {-2350, 0, 2460},  {-2700, 0, 1900},  {-2700, 0, 1400}})
          .Rounded(200);
  return lane;
}

}  // namespace

float GroundHeight(float x, float z) {
  // The first match wins: block, quay, bridge deck, then bare terrain.
  for (const plan::Grid& grid : plan::Grids) {
    if (IsOnBlock(grid, x, z)) return grid.Corner.y + plan::KerbHeight;
  }
  if (x >= plan::QuayEdge && x < plan::QuayEdge + plan::QuayWidth && z >= plan::QuaySouth && z <= plan::QuayNorth) {
    return plan::QuayHeight;
  }
  const Land& land = TheLand();
  const Vec3 point{x, 0, z};
  // The grid lookup spares points far from a road the search for the nearest one. ToRoad counts
  // the railway too, so the width test below still decides.
  if (land.ToRoad.At(x, z) < 10 && land.IsBridged(point)) {
    const traffic::RoadPoint nearest = Roads().Nearest(point);
    if (FlatDistance(nearest.Position, point) <= Roads().Roads[nearest.Road].HalfWidth()) return nearest.Position.y;
  }
  return land.Height.At(x, z);
}

float SurfaceHeight(float x, float z) { return Max(GroundHeight(x, z), SeaLevel); }

// Under a bridge the depth is that of the water below, so the deck height that GroundHeight may
// return there isn't used.
float WaterDepth(float x, float z) {
  const Land& land = TheLand();
  return Max(SeaLevel - (land.IsBridged({x, 0, z}) ? land.Height.At(x, z) : GroundHeight(x, z)), 0);
}

const RoadNetwork& Roads() {
  static const RoadNetwork network = [] {
    RoadNetwork roads{plan::DesignedRoads()};
    for (traffic::Road& road : roads.Roads) {
      road.Line = Draped(road.Line);
      roads.Junctions[road.From].Position = road.Line.Points().front();
      roads.Junctions[road.To].Position = road.Line.Points().back();
    }
    return roads;
  }();
  return network;
}

Anchor RoadNetwork::Kerb(const Vec3& near) const {
  constexpr float CarHalfWidth = 1.4f;
  const traffic::RoadPoint point = Nearest(near);
  const traffic::Road& road = Roads[point.Road];
  // Positive when `near` lies on the side of positive offsets. There the heading runs along the
  // line, on the other side against it. A road with a half width of 5 gives a place 3.6 from its
  // middle line.
  const float side = Sign(Dot(near - point.Position, road.Line.PointAt(point.Distance, 1) - point.Position));
  return {road.Line.PointAt(point.Distance, side * (road.HalfWidth() - CarHalfWidth)),
          road.Line.HeadingAt(point.Distance) + (side > 0 ? 0.f : 180.f)};
}

const Path& plan::Railway() {
  static const Path line = Draped(DesignedRailway());
  return line;
}

Path SeaRoute(const Vec3& from, const Vec3& to) {
  constexpr float Merge = 120;  // metres along the lane over which the way joins it and leaves it
  const float lap = ShippingLane().Length();
  const Path twice = ShippingLane().Then(ShippingLane());
  float start = ShippingLane().Nearest(from), end = ShippingLane().Nearest(to);
  // Goes the short way round, across the lane's seam if need be. With a lap of 18000, start 17000
  // and end 1000, the end becomes 19000, which the doubled lane covers, and the way is 2000 long,
  // not 16000.
  if (Abs(end - start) > lap / 2) (start < end ? start : end) += lap;
  // Negative when the way runs backwards, and at most half of the way, so that the two cuts can't
  // pass each other.
  const float merge = Min(Merge, Abs(end - start) / 2) * Sign(end - start);
  const Path middle = twice.Slice(start + merge, end - merge).Resampled(Merge);
  return Path({from.WithY(SeaLevel)}).Then(middle).Then(Path({to.WithY(SeaLevel)})).Rounded(Merge);
}

}  // namespace content
