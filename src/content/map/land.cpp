/*
 * Shapes the island's land into grids of heights and of distances to sea, fresh water and roads.
 * Shape() fills the distances to water first, then raises lowland, hills and mountain and fits
 * roads, water, building sites, cliff, strip and harbour into them, each step working on the
 * heights left by the one before. TheLand() keeps the finished result, and Field::At reads it
 * between grid points.
 */
#include "content/map/land.h"

#include "content/map/plan.h"
#include "engine/scene/background.h"

namespace content {
namespace {

constexpr float GradingReach = 125;  // metres from a road over which the land is eased towards it
constexpr float SeaBed = -22;
constexpr Vec2 Beach{830, 2450};

// Rows are filled in parallel. A rule may read other fields freely, but of the field being filled
// only its own grid point, since the neighbours may already be new.
template <class Rule>
void Fill(Field& field, Rule rule) {
  Background::ForEach(field.Cells + 1, [&](int z) {
    for (int x = 0; x <= field.Cells; ++x) field(x, z) = rule(field.Coordinate(x), field.Coordinate(z));
  });
}

/// Calls `visit(x, z)` for the grid points in a square about a position.
template <class Visit>
void Around(const Field& field, const Vec3& center, float reach, Visit visit) {
  const auto index = [&](float v) {
    return ClampInt(RoundToInt((v + Field::Size / 2) / field.Step()), 0, field.Cells);
  };
  for (int z = index(center.z - reach), lastZ = index(center.z + reach); z <= lastZ; ++z) {
    for (int x = index(center.x - reach), lastX = index(center.x + reach); x <= lastX; ++x) visit(x, z);
  }
}

float DistanceToSea(float x, float z) {
  const Path& coast = plan::Coast();
  const float along = coast.Nearest({x, 0, z});
  const Vec3 shore = coast.PointAt(along), offset = Vec3{x, 0, z} - shore;
  // Positive on land and negative in the sea, as positive offsets from the coast line lie on its
  // seaward side.
  const float distance = offset.Length() * -Sign(Dot(offset, coast.PointAt(along, 1) - shore));
  // The disturbance below has faded to nothing at 250 metres, so returning early leaves no step.
  if (Abs(distance) > 250) return distance;
  // Coves and spits, except where something is built on the shore.
  float wild = Ease((Distance(Vec2{x, z}, Beach) - 200) / 150);
  for (const plan::Site& site : plan::Sites()) wild = Min(wild, Ease((site.DistanceTo(x, z) - 90) / 160));
  return distance + wild * Ease((250 - Abs(distance)) / 150) *
                        ((Noise(x / 210 + 50, z / 210 + 50) - 0.45f) * 110 + (Noise(x / 70 + 90, z / 70) - 0.5f) * 24);
}

float DistanceToFreshWater(float x, float z) {
  constexpr float RiverHalfWidth = 30;
  const Vec3 point{x, 0, z}, offset = point - plan::LakeCenter;
  // The ellipse's distance is scaled by its z radius, so it is exact along z and approximate
  // elsewhere. Negative means water here too.
  const float lake =
      (Vec2(offset.x / plan::LakeRadii.x, offset.z / plan::LakeRadii.y).Length() - 1) * plan::LakeRadii.y;
  const float bays = Ease((Distance(point, plan::LakeJetty.Shore.Position) - 80) / 150) * Noise(x / 130, z / 130) * 45;
  return Min(lake - bays, FlatDistance(River().PointAt(River().Nearest(point)), point) - RiverHalfWidth);
}

float Ridges(float x, float z, float size) { return 1 - 2 * Abs(Noise(x / size + 70, z / size + 40) - 0.5f); }

float Mountain(float x, float z) {
  // Runs from 0 at 1170 metres from the centre to 1 at 130; halfway, at 650, it is 0.5.
  const float rise = Clamp01((1170 - Vec2(x, z).Length()) / 1040);
  if (rise <= 0) return 0;
  const float crags = (Ridges(x, z, 380) - 0.7f) * 110 + (Ridges(x, z, 140) - 0.7f) * 34 +
                      (Noise(x / 45, z / 45) - 0.5f) * 13 + (Noise(x / 17, z / 17) - 0.5f) * 7 * rise;
  const float peak = 200 * Square(Clamp01(1 - Distance(Vec2{x, z}, {-190, 170}) / 420));
  return (rise * 335 + crags * Min(rise * 2.5f, 1)) * Ease(rise * 6) + peak;
}

/// They keep away from what is built, from the runways' ends and from the beach.
float Hills(float x, float z) {
  float room = Min(plan::DistanceToApproach(x, z), Distance(Vec2{x, z}, Beach) - 200);
  for (const plan::Site& site : plan::Sites()) room = Min(room, site.DistanceTo(x, z));
  // Hills start where the noise passes 0.375 and reach 75 at 1. The low swell of up to 3 is added
  // everywhere, even on sites, which LevelSites flattens later.
  return 75 * Square(Max(Noise(x / 420 + 5, z / 420 + 60) * 1.6f - 0.6f, 0)) * Ease(room / 260) +
         3 * Noise(x / 90, z / 90);
}

/// Eases the land towards the height of the roads near it, and notes how near they are.
void GradeForRoads(Land& land) {
  Field weight(Land::Cells), weighted(Land::Cells);
  const auto grade = [&](const Path& line, float halfWidth) {
    const Path points = line.Resampled(9);
    for (const Vec3& point : points.Points()) {
      Around(weight, point, GradingReach + 20, [&](int x, int z) {
        const float squared = Square(weight.Coordinate(x) - point.x) + Square(weight.Coordinate(z) - point.z);
        // Falls with the sixth power of distance, so the nearest road decides: a point 0 away
        // pulls with 0.3, one 20 away with 0.006. The 150 keeps it finite at the road itself.
        const float pull = 1e6f / ((squared + 150) * Square(squared + 150));
        weight(x, z) += pull;
        weighted(x, z) += pull * point.y;
        land.ToRoad(x, z) = Min(land.ToRoad(x, z), std::sqrt(squared) - halfWidth);
      });
    }
  };
  // The designed roads, not Roads(): those are draped over TheLand(), which is still being made
  // here.
  for (const traffic::Road& road : plan::DesignedRoads().Roads) grade(road.Line, road.HalfWidth());
  grade(plan::DesignedRailway(), plan::TrackHalfWidth);
  constexpr float Verge = 11;
  for (size_t i = 0; i < weight.Values.size(); ++i) {
    if (weight.Values[i] <= 0) continue;
    const float wild = Ease((land.ToRoad.Values[i] - Verge) / (GradingReach - Verge));
    land.Height.Values[i] = Lerp(weighted.Values[i] / weight.Values[i], land.Height.Values[i], wild);
  }
}

float CutByWater(const Land& land, float x, float z, float height) {
  const float sea = land.ToSea.At(x, z), fresh = land.ToFreshWater.At(x, z);
  if (sea < 0) height = Max(sea * 0.1f, SeaBed);
  if (sea >= 0) height = Lerp(sea * 0.055f, height, Ease((sea - 25) / 120));
  // Min() means that fresh water can only lower the land. Its bed levels out at -6, some 27 metres
  // in.
  return Min(height, Lerp(Max(fresh * 0.22f, -6), height, Ease((fresh - 3) / 42)));
}

void LevelSites(Land& land) {
  for (const plan::Site& site : plan::Sites()) {
    Around(land.Height, site.Middle.Position, site.Half.Length() + site.Slope, [&](int x, int z) {
      const float distance = site.DistanceTo(land.Height.Coordinate(x), land.Height.Coordinate(z));
      // On the site itself the ease is 0 and the ground takes the site's height; a slope's width
      // away the land is unchanged. Where sites overlap, the later one has the last word.
      land.Height(x, z) = Lerp(site.Middle.Position.y, land.Height(x, z), Ease(distance / site.Slope));
    });
  }
}

/// The cliff under the jumping deck, and the valley that runs from it to the meadow.
float CutByCliff(float x, float z, float height) {
  const float out = (x + z) * 0.7071f, across = Abs(x - z) * 0.7071f;
  if (out < 150 || out > 1000 || across > 400) return height;
  // The floor is 350 at 150 metres out, drops to 145 at 195 and then sinks by 0.17 per metre until
  // it stays at 60 from 695 on.
  const float floor = Max(350 - 205 * Ease((out - 150) / 45) - Max(out - 195, 0) * 0.17f, 60);
  const float cut = Lerp(Min(height, floor), height, Ease((across - 110) / 260));
  const float crags = (Ridges(x, z, 95) - 0.8f) * 34 + (Noise(x / 22, z / 22) - 0.6f) * 12;
  return cut + crags * Ease((height - cut) / 25) * Ease((cut - floor + Max(230 - out, 0)) / 40);
}

/// Lowers the mountain's shoulders under the ways to and from its strip.
float CutForStrip(float x, float z, float height) {
  constexpr float HalfLength = 230, HalfWidth = 45, Gradient = 0.03f;
  const Vec3 offset = Vec3{x, 0, z} - plan::MountainStrip.Position;
  if (offset.y + height <= 0) return height;
  const Vec3 local = plan::MountainStrip.Rotation().Inverse() * offset;
  // The height allowed near the strip: 330 metres along and 63 across, it is 100 * 0.03 + (18 /
  // 9)² = 7 above it.
  return Min(height, plan::MountainStrip.Position.y + Max(Abs(local.z) - HalfLength, 0) * Gradient +
                         Square(Max(Abs(local.x) - HalfWidth, 0) / 9));
}

float Dredged(float x, float z, float height) {
  const bool basin = x < plan::QuayEdge + 12 && z > plan::QuaySouth - 5 && z < plan::QuayNorth + 5;
  return basin ? Min(height, -8) : height;
}

Land Shape() {
  Land land;
  Fill(land.ToSea, DistanceToSea);
  Fill(land.ToFreshWater, DistanceToFreshWater);
  Field lowland(Land::Cells / 2);
  Fill(lowland, [](float x, float z) { return plan::Lowland(x, z) + Hills(x, z); });
  Fill(land.Height, [&](float x, float z) { return land.ToSea.At(x, z) < 0 ? 0 : lowland.At(x, z) + Mountain(x, z); });
  GradeForRoads(land);
  // Reads the exact grid value, for the reason given at Fill(); At() would blend in neighbours.
  const auto here = [&](float x, float z) {
    return land.Height(RoundToInt((x + Field::Size / 2) / land.Height.Step()),
                       RoundToInt((z + Field::Size / 2) / land.Height.Step()));
  };
  Fill(land.Height, [&](float x, float z) { return CutByWater(land, x, z, here(x, z)); });
  // After the water cut, which would otherwise eat into sites at the shore.
  LevelSites(land);
  Fill(land.Height, [&](float x, float z) { return Dredged(x, z, CutForStrip(x, z, CutByCliff(x, z, here(x, z)))); });
  return land;
}

}  // namespace

float Field::At(float x, float z) const {
  // Just short of the last point, so that index + 1 still exists. Positions off the map read its
  // border.
  const float limit = static_cast<float>(Cells) - 0.001f;
  const float gx = Clamp((x + Size / 2) / Step(), 0, limit), gz = Clamp((z + Size / 2) / Step(), 0, limit);
  const int ix = static_cast<int>(gx), iz = static_cast<int>(gz);
  const float u = gx - static_cast<float>(ix), v = gz - static_cast<float>(iz);
  const Field& f = *this;
  // Cut into triangles as the terrain is.
  if (u + v <= 1) return f(ix, iz) + (f(ix + 1, iz) - f(ix, iz)) * u + (f(ix, iz + 1) - f(ix, iz)) * v;
  // The far triangle, measured from the opposite corner. With that corner at 4, the others at 0
  // and u = v = 0.75, the height is 4 - 1 - 1 = 2.
  const float far = f(ix + 1, iz + 1);
  return far + (f(ix, iz + 1) - far) * (1 - u) + (f(ix + 1, iz) - far) * (1 - v);
}

const Land& TheLand() {
  static const Land land = Shape();
  return land;
}

}  // namespace content
