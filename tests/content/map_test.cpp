/*
 * Checks that the built island can be played on: places stand on something, mission grounds and
 * parking spots are clear, stars can be reached, and roads, waterways and runways are open. The
 * fixture spawns the land in a game and runs a frame, after which the tests probe it with rays,
 * many of them through Drop and IsClear. The road graph's test uses only route and junction data
 * and needs no fixture.
 */
#include <gtest/gtest.h>

#include "content/map/environment.h"
#include "content/map/plan.h"
#include "engine/physics/physics.h"
#include "engine/scene/game.h"

namespace content {
namespace {

using traffic::Road;

/// The island's land and solids, without a game on it.
class Map : public testing::Test {
 protected:
  Map() {
    Spawn({"Land", [](Node& node) { AddLand(node); }});
    game.Frame();
  }

  /// Metres from a point down to the first solid thing, or to the water.
  static float Drop(const Vec3& point) {
    // The ray starts a metre higher so that a point slightly below a surface still finds it: 0.2 m
    // under the ground, the hit is at 0.8 and the result is -0.2.
    constexpr float Lift = 1;
    const auto hit = Physics::Raycast(point + Vec3::Up * Lift, Vec3::Down, 1000);
    // The nearer of the solid and the water counts, so a point 3 m above the sea gives 3 however
    // deep the bed is.
    return Min(hit ? hit->Distance - Lift : Infinity, point.y - SeaLevel);
  }
  /// Whether nothing stands within `radius` of a point, a little above the ground.
  static bool IsClear(const Vec3& point, float radius) {
    // Casts 72 level rays, five degrees apart. At a radius of 30 m their ends are about 2.6 m from
    // each other, and things lower than the rays are not noticed.
    for (float heading = 0; heading < 360; heading += 5) {
      if (Physics::Raycast(point + Vec3::Up * 1.2f, DirectionOf(heading), radius)) return false;
    }
    return true;
  }

  Game game;
};

TEST_F(Map, EveryPlaceStandsOnSomething) {
  for (int i = 0; i < static_cast<int>(Place::Count); ++i) {
    const auto place = static_cast<Place>(i);
    ASSERT_NE(NameOf(place), nullptr) << i;
    // The church roof needs a name but is not held to the height check.
    if (place == Place::ChurchRoof) continue;
    EXPECT_NEAR(Drop(At(place).Moved(0, -0.1f).Position), 0, 0.35f) << NameOf(place);
  }
}

TEST_F(Map, MissionGroundsAndVehicleSpotsAreClear) {
  const std::pair<Place, float> grounds[] = {
      {Place::BankFront, 17}, {Place::MallPlaza, 22},     {Place::CityPark, 25},       {Place::CityLawn, 30},
      {Place::Quay, 25},      {Place::ContainerYard, 25}, {Place::Scrapyard, 25},      {Place::Villa, 20},
      {Place::Church, 18},    {Place::Hideout, 28},       {Place::UraniumHideout, 28}, {Place::ForestHideout, 28},
      {Place::Farm, 20},      {Place::NuclearPlant, 30},  {Place::Summit, 30},         {Place::CliffMeadow, 75}};
  for (const auto& [place, radius] : grounds) EXPECT_TRUE(IsClear(At(place).Position, radius)) << NameOf(place);

  for (int i = 0; i < static_cast<int>(SpotRow::Count); ++i) {
    const auto row = static_cast<SpotRow>(i);
    // These comparisons rely on the order of SpotRow's values: rows from MarinaBerths on are
    // afloat, and the rows ashore need more room as they go, 3.5 m, then 11, then 20. A new row
    // must be put in the group whose rules it should meet.
    const bool afloat = row >= SpotRow::MarinaBerths;
    const float room = afloat || row <= SpotRow::MarinaParking ? 3.5f : row <= SpotRow::TownHelipads ? 11 : 20;
    for (const Anchor& spot : Spots(row)) {
      EXPECT_NEAR(Drop(spot.Position), 0, 0.05f) << "row " << i;
      EXPECT_TRUE(IsClear(spot.Position, room)) << "row " << i;
      // This holds both ways: a berth needs more than 2 m of water, and a spot ashore must not
      // have it.
      EXPECT_EQ(WaterDepth(spot.Position.x, spot.Position.z) > 2, afloat) << "row " << i;
    }
  }
}

TEST_F(Map, NinetyStarsLieApartAndWithinReach) {
  const std::vector<Vec3>& stars = HiddenStarSpots();
  EXPECT_EQ(stars.size(), 90u);
  for (size_t i = 0; i < stars.size(); ++i) {
    // A star hangs between 0.4 and 1.6 m above what is under it.
    EXPECT_NEAR(Drop(stars[i]), 1, 0.6f) << "star " << i;
    // Something above a star is allowed, such as a roof, if a ray up from the star meets it too.
    // If only the ray from above hits, the star counts as inside a solid.
    const auto roof = Physics::Raycast(stars[i] + Vec3::Up * 200, Vec3::Down, 200);
    EXPECT_TRUE(!roof || Physics::Raycast(stars[i], Vec3::Up, 200)) << "star " << i << " is inside a solid";
    for (size_t j = 0; j < i; ++j) EXPECT_GT(Distance(stars[i], stars[j]), 15) << "stars " << i << " and " << j;
  }
}

TEST_F(Map, EveryLaneIsDryDrivableAndUnobstructed) {
  constexpr float Step = 4, Steepest = 0.2f;
  for (const Road& road : Roads().Roads) {
    for (float at = 0; at + Step <= road.Line.Length(); at += Step) {
      for (const float side : {-1.f, 1.f}) {
        // Only the outermost lane on each side is walked. Each step of 4 m may rise or fall by
        // less than 0.8 m, and the line to the next point, 0.8 m above the road, must meet
        // nothing.
        const float offset = side * road.LaneOffset(road.Lanes() - 1);
        const Vec3 here = road.Line.PointAt(at, offset), next = road.Line.PointAt(at + Step, offset);
        const std::string where = Format("at {:.0f}, {:.0f}", here.x, here.z);
        ASSERT_NEAR(Drop(here), 0, 0.35f) << where;
        ASSERT_GT(here.y, 1.5f) << where;
        ASSERT_LT(Abs(next.y - here.y), Steepest * Step) << where;
        ASSERT_FALSE(Physics::Linecast(here + Vec3::Up * 0.8f, next + Vec3::Up * 0.8f)) << where;
      }
    }
  }
}

TEST_F(Map, BoatsAndAircraftHaveAClearWay) {
  const Path ways[] = {River().Slice(0, River().Length()),
                       SeaRoute(At(Place::HarbourMouth).Position, At(Place::EastSea).Position),
                       SeaRoute(At(Place::HarbourMouth).Position, At(Place::VillaWater).Position),
                       SeaRoute(At(Place::VillaWater).Position, At(Place::EastSea).Position)};
  for (const Path& way : ways) {
    for (float at = 0; at < way.Length(); at += 10) {
      const Vec3 here = way.PointAt(at);
      ASSERT_GT(WaterDepth(here.x, here.z), 2) << here.x << ", " << here.z;
      // The ball's underside passes 0.1 m above the sampled point, and each sweep is as long as
      // the step between samples, so together they cover the way without gaps.
      ASSERT_FALSE(Physics::SphereCast(here + Vec3::Up * 2.5f, 2.4f, way.DirectionAt(at), 10))
          << here.x << ", " << here.z;
    }
  }
  for (const Place end : {Place::Runway14L, Place::Runway14LEnd, Place::PortRunway, Place::PortRunwayEnd,
                          Place::CrashStrip, Place::CarrierStern}) {
    // Tries the middle line and one 16 m to each side, for a corridor 32 m wide.
    for (const float wing : {-16.f, 0.f, 16.f}) {
      const Anchor threshold = At(end).Moved(wing, 0);
      // The approach comes down from 45 m to 1 m over 700 m, a slope of about 3.6 degrees; the
      // line after it follows the first 300 m of the ground run.
      EXPECT_FALSE(Physics::Linecast(threshold.Local(0, 45, -700), threshold.Local(0, 1, 0))) << NameOf(end);
      EXPECT_FALSE(Physics::Linecast(threshold.Local(0, 0.5f, 0), threshold.Local(0, 0.5f, 300))) << NameOf(end);
    }
  }
}

TEST(RoadGraph, LeadsEverywhereAndTrafficMeetsNoDeadEnd) {
  const Vec3 start = At(Place::BankStreet).Position;
  for (const traffic::Junction& junction : Roads().Junctions) {
    const Path route = Roads().Route(start, junction.Position);
    ASSERT_GT(route.Length(), 0);
    EXPECT_LT(Distance(route.Points().front(), start) + Distance(route.Points().back(), junction.Position), 0.1f);
    // Exactly one road with traffic would be a dead end for the cars on it. None is fine, as no
    // car comes there, and so are two or more.
    const auto busy = std::ranges::count_if(junction.Roads, [](int road) { return Roads().Roads[road].HasTraffic; });
    EXPECT_NE(busy, 1) << junction.Position.x << ", " << junction.Position.z;
  }
  // Eight blocks along and eight across make 16 pitches by any direct way through the grid, so a
  // longer route would show a detour.
  const Path across = Roads().Route(plan::BigCity.Crossing(0, 0), plan::BigCity.Crossing(8, 8));
  EXPECT_NEAR(across.Length(), 16 * plan::BigCity.Pitch, 10);
}

}  // namespace
}  // namespace content
