#pragma once

#include "content/map/places.h"

// The surveyor's plan of the island: what the land, the roads, the places and the districts all agree on.
namespace content::plan {

inline constexpr float KerbHeight = 0.14f;
inline constexpr float StreetHalfWidth = 7, PavementWidth = 4;
inline constexpr float PontoonHeight = 0.5f;
inline constexpr float TrackHalfWidth = 3.5f;  // of the railway's bed

/// A town's blocks and the streets round them.
struct Grid {
  Vec3 Corner;  // the south-west crossroads
  int Columns, Rows;
  float Pitch;

  constexpr Vec3 Crossing(int column, int row) const { return Corner + Vec3(column, 0, row) * Pitch; }
  /// The middle of a block, at pavement height.
  constexpr Vec3 Block(int column, int row) const {
    return Crossing(column, row) + Vec3{Pitch / 2, KerbHeight, Pitch / 2};
  }
  /// From kerb to kerb, and inside the pavement.
  constexpr float BlockSize() const { return Pitch - 2 * StreetHalfWidth; }
  constexpr float PlotSize() const { return BlockSize() - 2 * PavementWidth; }
};

inline constexpr Grid BigCity{{960, 8, -1640}, 8, 8, 110};
inline constexpr Grid PortCity{{-2040, 3, 1080}, 4, 4, 110};
inline constexpr Grid Town{{1665, 14, 810}, 3, 2, 90};
inline constexpr Grid Grids[] = {BigCity, PortCity, Town};

// The middles of the runways.
inline constexpr Anchor Airport{{-900, 6, -2150}, 140};
inline constexpr Anchor PortAirfield{{-1500, 3, 1950}, 90};
inline constexpr Anchor MountainStrip{{-620, 135, 420}, 34};

inline constexpr float QuayEdge = -2200, QuayHeight = 3, QuaySouth = 850, QuayNorth = 1820, QuayWidth = 153;
inline constexpr float TowerHeight = 112, HeadquartersHeight = 17.5f, MallHeight = 14, ControlTowerHeight = 38;
inline constexpr float CarrierDeck = 18, ChurchRidge = 15;
inline constexpr Vec3 LakeCenter{1850, 0, 1500};
inline constexpr Vec2 LakeRadii{400, 220};

/// A gangway from the shore to a row of berths, each with a finger pontoon on its left.
struct Mooring {
  Anchor Shore;
  float Reach;  // metres from the shore to the walk that links the fingers
  int Berths;
  float Spacing;

  static constexpr float BerthAhead = 14;  // of the walk
  Anchor Berth(int index) const;
};

inline constexpr Mooring Marina{{{QuayEdge, QuayHeight, 1500}, 270}, 26, 6, 18};
inline constexpr Mooring SeaplaneBase{{{QuayEdge, QuayHeight, 1700}, 270}, 26, 4, 45};
inline constexpr Mooring CityMarina{{{2165, 2.5f, -1200}, 90}, 62, 4, 18};
inline constexpr Mooring LakeJetty{{{1850, 2, 1258}, 0}, 42, 2, 45};

/// A rectangle of level ground.
struct Site {
  Anchor Middle;
  Vec2 Half;         // across and along
  float Slope = 45;  // metres over which the land about it meets it

  /// 0 inside.
  float DistanceTo(float x, float z) const;
};

std::span<const Site> Sites();
/// Ground kept for building on: nothing grows wild within `margin` metres of it.
bool IsBuiltOn(float x, float z, float margin);

/// Metres from the ground that aircraft cross low, on their way to a runway.
float DistanceToApproach(float x, float z);

/// The shore, as a loop that has the sea on its right.
const Path& Coast();
/// The gentle lie of the land that roads follow.
float Lowland(float x, float z);

/// The roads and the railway at the heights that the land is graded to.
const traffic::RoadGraph& DesignedRoads();
const Path& DesignedRailway();
/// The railway as it lies on the finished land.
const Path& Railway();

}  // namespace content::plan
