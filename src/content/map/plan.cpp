/*
 * Holds the layout of the island as plain numbers and turns it into levelled sites, lowland
 * heights, a graph of roads, a railway, a coast and a river. Sites come first, `Lowland` blends
 * them into rolling ground, and country roads, tracks and the railway take their heights from
 * `Lowland`. This dependency must stay one-way, since most of these results are statics built on
 * first call. Coast and river stay flat at height 0.
 */
#include "content/map/plan.h"

namespace content::plan {
namespace {

using traffic::RoadKind;

// Shared by the levelled summit and the end of the climbing track, so that the two meet at one
// height.
constexpr float SummitHeight = 350;
constexpr size_t HighSites = 3;  // the last of the sites are on the mountain, and leave the lowland alone

// The site reaches 30 m beyond the outermost streets on every side: a grid 880 m wide gets a half
// width of 440 + 30 = 470.
Site SiteOf(const Grid& grid) {
  const Vec3 half = (grid.Crossing(grid.Columns, grid.Rows) - grid.Corner) / 2;
  return {{grid.Corner + half}, half.XZ() + Vec2{30, 30}};
}

// The second number of each pair is z, not height; the height is left at 0.
Path Line(std::initializer_list<Vec2> points) {
  std::vector<Vec3> flat;
  for (const Vec2& point : points) flat.push_back({point.x, 0, point.y});
  return Path(flat);
}

// Heights are set only at the points a line already has, so it must be resampled first, or a long
// leg would cut straight through rises and dips.
Path OnLowland(const Path& line) {
  std::vector<Vec3> points = line.Points();
  for (Vec3& point : points) point.y = Lowland(point.x, point.z);
  return Path(points);
}

/// Lays roads by their points; two roads that end on the same point meet there.
class RoadLayer {
 public:
  traffic::RoadGraph Graph;

  // The order matters: corners are rounded, then points set every 10 m, and only then does each
  // point take its height from the ground.
  void Lay(RoadKind kind, std::initializer_list<Vec2> points, bool hasTraffic = true) {
    constexpr float Step = 10;
    Add(kind, OnLowland(Line(points).Rounded(kind == RoadKind::Motorway ? 400 : 140).Resampled(Step)), hasTraffic);
  }
  /// A dead end or a track.
  void Spur(RoadKind kind, std::initializer_list<Vec2> points) { Lay(kind, points, false); }

  /// It keeps one gradient from the lowland to the summit.
  void Climb(std::initializer_list<Vec2> points) {
    constexpr float LevelStart = 120, LevelEnd = 90;
    const Path line = Line(points).Rounded(120).Resampled(6);
    std::vector<Vec3> climbing = OnLowland(line).Points();
    // The first 120 m follow the lowland and the last 90 m are level with the summit. On a track
    // of 3000 m, the point at 1515 m has a share of 1395 / 2790 = 0.5, so from a start at 10 m it
    // lies at 180. The slope starts from the height of point 0, which the loop leaves as it was
    // because its share is 0. This relies on the share staying within 0 to 1.
    for (size_t i = 0; i < climbing.size(); ++i) {
      const float share = InverseLerp(LevelStart, line.Length() - LevelEnd, line.DistanceOf(i));
      climbing[i].y = Lerp(climbing[share > 0 ? 0 : i].y, SummitHeight, share);
    }
    Add(RoadKind::Track, Path(climbing), false);
  }

  // Each crossing lays only the streets to its east and north, so none is laid twice. Street
  // heights come from the grid, not from `Lowland`.
  void Streets(const Grid& grid) {
    for (int row = 0; row <= grid.Rows; ++row) {
      for (int column = 0; column <= grid.Columns; ++column) {
        const Vec3 here = grid.Crossing(column, row);
        if (column < grid.Columns) Add(RoadKind::Street, Path({here, grid.Crossing(column + 1, row)}), true);
        if (row < grid.Rows) Add(RoadKind::Street, Path({here, grid.Crossing(column, row + 1)}), true);
        // Crossings on the far edges have no block to their north-east, so no pavement starts
        // there.
        if (column == grid.Columns || row == grid.Rows) continue;
        const Vec3 middle = grid.Block(column, row);
        // The loop round the block runs half a metre inside the middle of a pavement along its
        // edge, and repeats its first corner to close.
        const float r = (grid.BlockSize() - PavementWidth) / 2 - 0.5f;
        Graph.Pavements.emplace_back(std::vector{middle + Vec3{-r, 0, -r}, middle + Vec3{-r, 0, r},
                                                 middle + Vec3{r, 0, r}, middle + Vec3{r, 0, -r},
                                                 middle + Vec3{-r, 0, -r}});
      }
    }
  }

 private:
  // Ends less than a metre apart on the map share a junction, whatever their heights, and the
  // junction keeps the position of whichever came first. Roads that merely cross do not meet.
  int JunctionAt(const Vec3& position) {
    for (size_t i = 0; i < Graph.Junctions.size(); ++i) {
      if (FlatDistance(Graph.Junctions[i].Position, position) < 1) return static_cast<int>(i);
    }
    return Graph.AddJunction(position);
  }

  void Add(RoadKind kind, const Path& line, bool hasTraffic) {
    const int from = JunctionAt(line.Points().front());
    Graph.AddRoad({from, JunctionAt(line.Points().back()), kind, line, hasTraffic});
  }
};

// Each stretch begins where the last one ended, and the ninth returns to the first. The ring is
// split wherever another road joins, because junctions exist only at road ends. Corners are
// rounded only within a stretch, so the points on either side of a split should lie in line with
// it.
void LayMotorway(RoadLayer& roads) {
  constexpr RoadKind M = RoadKind::Motorway;
  roads.Lay(M, {{-1400, -450}, {-1400, 750}, {-1400, 1200}, {-1150, 1350}, {-1000, 1440}});
  roads.Lay(M, {{-1000, 1440}, {-800, 1560}, {-600, 1560}});
  roads.Lay(M, {{-600, 1560}, {-300, 1560}, {100, 1640}, {400, 1550}, {600, 1550}});
  roads.Lay(M, {{600, 1550}, {950, 1550}, {1300, 1100}, {1300, 700}});
  roads.Lay(M, {{1300, 700}, {1300, 50}, {1150, -300}});
  roads.Lay(M, {{1150, -300}, {1060, -510}, {740, -760}, {700, -1050}, {640, -1200}});
  roads.Lay(M, {{640, -1200}, {550, -1420}, {200, -1420}});
  roads.Lay(M, {{200, -1420}, {-400, -1420}});
  roads.Lay(M, {{-400, -1420}, {-900, -1420}, {-1400, -1300}, {-1400, -950}, {-1400, -450}});
}

void LayCountryRoads(RoadLayer& roads) {
  constexpr RoadKind C = RoadKind::Country;
  // About Big City and the airport.
  roads.Lay(C, {{960, -1310}, {820, -1310}, {740, -1240}, {640, -1200}});
  // Ends on a city's edge must match a crossing of its grid. This one is Big City's column 4, row
  // 8: x 960 + 4 x 110 and z -1640 + 8 x 110. If the grid moves, these points must move too.
  roads.Lay(C, {{1400, -760}, {1400, -520}, {1290, -360}, {1150, -300}});
  roads.Lay(C, {{960, -1530}, {760, -1530}, {480, -1780}, {-60, -1860}, {-260, -1760}, {-400, -1760}});
  roads.Lay(C, {{-400, -1760}, {-400, -1420}});
  roads.Spur(C, {{-400, -1760}, {-470, -1790}, {-647, -1938}});
  roads.Spur(C, {{1840, -1200}, {2115, -1200}});
  // The east.
  roads.Lay(C, {{1620, -760}, {1620, -560}, {1700, -440}, {1700, -300}});
  roads.Lay(C, {{1700, -300}, {1700, 260}});
  roads.Lay(C, {{1700, 260}, {1700, 460}, {1755, 620}, {1755, 810}});
  roads.Lay(C, {{1665, 900}, {1530, 900}, {1450, 700}, {1300, 700}});
  roads.Lay(C, {{1935, 900}, {2560, 900}});
  roads.Lay(C, {{1700, 260}, {2020, 260}, {2200, 380}, {2560, 500}, {2560, 900}});
  // The north coast.
  roads.Lay(C, {{2560, 900}, {2560, 1450}, {2150, 2000}, {1700, 2200}, {1400, 2200}});
  roads.Lay(C, {{1400, 2200}, {1100, 2200}, {900, 2270}, {600, 2270}});
  roads.Lay(C, {{600, 1550}, {600, 1750}, {480, 1900}, {600, 2080}, {600, 2270}});
  roads.Lay(C, {{600, 2270}, {250, 2270}, {-50, 2200}, {-350, 2200}});
  roads.Lay(C, {{-350, 2200}, {-780, 2200}, {-800, 1900}, {-600, 1760}, {-600, 1560}});
  // The end repeats the coordinates of `VillaGate` in places.cpp, and the two are kept together by
  // hand.
  roads.Spur(C, {{1400, 2200}, {1400, 2275}});
  // The west.
  roads.Lay(C, {{-1000, 1440}, {-1090, 1590}, {-1330, 1560}, {-1450, 1410}, {-1600, 1410}});
  roads.Lay(C, {{-1820, 1080}, {-1820, 800}});
  roads.Lay(C, {{-1820, 800}, {-1820, 520}, {-1940, 180}, {-1700, -150}, {-1700, -450}});
  roads.Lay(C, {{-1700, -450}, {-1400, -450}});
  roads.Spur(C, {{-1820, 1520}, {-1820, 1795}});
  roads.Spur(C, {{-1820, 800}, {-1925, 800}});
  roads.Spur(C, {{-1700, -450}, {-1870, -450}});
}

// The tracks to the three hideouts stop 30 m short of their anchors, which is 25 m inside the
// levelled squares.
void LayTracks(RoadLayer& roads) {
  constexpr RoadKind T = RoadKind::Track;
  roads.Spur(T, {{1700, -300}, {2020, -300}, {2100, -360}, {2220, -360}});
  roads.Spur(T, {{-1700, -450}, {-1700, -700}, {-1960, -900}, {-1960, -1130}});
  roads.Spur(T, {{-350, 2200}, {-350, 1980}});
  roads.Spur(T, {{600, 2270}, {600, 2330}, {400, 2450}, {350, 2640}});
  roads.Spur(T, {{1845, 990}, {1850, 1225}});
  roads.Spur(T, {{1700, 260}, {1610, 260}});
  roads.Spur(T, {{2560, 900}, {2640, 900}});
  roads.Climb({{200, -1420},
               {200, -1130},
               {-250, -960},
               {-560, -760},
               {-500, -600},
               {0, -720},
               {460, -600},
               {420, -430},
               {0, -480},
               {-380, -360},
               {-300, -200},
               {0, -290},
               {230, -150},
               {150, -10},
               {70, 50}});
}

}  // namespace

Anchor Mooring::Berth(int index) const {
  Anchor berth =
      Shore.Moved((static_cast<float>(index) - static_cast<float>(Berths - 1) / 2) * Spacing, Reach + BerthAhead);
  berth.Position.y = SeaLevel;
  return berth;
}

// Zero anywhere inside the rectangle. `Half.x` is measured across the heading and `Half.y` along
// it. For the motorway's site, the point (-1377, 784) is 3 m past the side and 4 m past the end,
// hence 5 m away.
float Site::DistanceTo(float x, float z) const {
  const Vec3 offset{x - Middle.Position.x, 0, z - Middle.Position.z};
  const Vec3 ahead = Middle.Heading == 0 ? Vec3::Forward : Middle.Forward();
  return Vec2(Max(Abs(offset.x * ahead.z - offset.z * ahead.x) - Half.x, 0), Max(Abs(Dot(offset, ahead)) - Half.y, 0))
      .Length();
}

std::span<const Site> Sites() {
  // The last `HighSites` entries must be those on the mountain, because `Lowland` drops them by
  // position. Where sites overlap, the later one prevails there. The first covers z -980 to 780,
  // which is 30 m more at each end than the straight between its two places.
  static const Site sites[] = {
      {{{-1400, 10, -100}}, {20, 880}},       // the motorway's straight
      {{{1930, 8, -1020}}, {30, 100}},        // the city's station
      {{{2125, 2.5f, -1200}}, {42, 45}, 25},  // the city's marina
      {{{1850, 2, 1235}}, {25, 25}, 20},      // the lake's jetty
      {{{1400, 5, 2340}}, {62, 80}, 25},      // the villa
      {{{350, 12, 2665}}, {30, 35}, 35},      // the lighthouse
      {{{1580, 13, 260}}, {52, 52}},          // the farms
      {{{2670, 11, 900}}, {52, 52}},
      {{{2250, 14, -360}}, {55, 55}},  // the hideouts
      {{{-1960, 11, -1160}}, {55, 55}},
      {{{-350, 16, 1950}}, {55, 55}},
      {{{150, 16, 1950}}, {65, 65}},                 // the forest's clearing
      {{{-1990, 9, -450}}, {160, 150}},              // the nuclear plant
      {{{-1980, QuayHeight, 1290}}, {205, 560}, 4},  // the harbour
      {PortAirfield.Moved(70, 0), {140, 520}},
      {Airport.Moved(-140, 0), {240, 720}},
      SiteOf(PortCity),
      SiteOf(Town),
      SiteOf(BigCity),
      {MountainStrip, {50, 235}, 110},
      {{{583, 60, 583}}, {85, 85}, 110},
      {{{60, SummitHeight, 60}, 45}, {50, 58}, 60},
  };
  return sites;
}

// Distances are never negative, so a margin of 0 asks for the sites themselves, edges included.
// The mountain's sites count too.
bool IsBuiltOn(float x, float z, float margin) {
  return std::ranges::any_of(Sites(), [&](const Site& site) { return site.DistanceTo(x, z) <= margin; });
}

// The boxes run well past the runways: at the airport 1250 m from the middle, against thresholds
// at 620. Inside one the distance is 0.
float DistanceToApproach(float x, float z) {
  static const Site approaches[] = {{Airport, {70, 1250}}, {PortAirfield, {60, 1050}}, {MountainStrip, {50, 560}}};
  float distance = Infinity;
  for (const Site& approach : approaches) distance = Min(distance, approach.DistanceTo(x, z));
  return distance;
}

// The outline closes by repeating its first point, which lies in the middle of a straight side, so
// the seam has no corner left to round.
const Path& Coast() {
  static const Path coast =
      Line({{-2190, 1300},  {-2190, 680},   {-2400, 400},   {-2300, -100},  {-2400, -600}, {-2280, -1100},
            {-2350, -1500}, {-2050, -1950}, {-1750, -2400}, {-1300, -2680}, {-700, -2950}, {-150, -2880},
            {200, -2500},   {600, -2400},   {900, -2060},   {1350, -1930},  {1850, -2000}, {2200, -1700},
            {2200, -950},   {2500, -750},   {2640, -300},   {2600, 100},    {2860, 500},   {2900, 1100},
            {2760, 1700},   {2350, 2200},   {1950, 2330},   {1700, 2450},   {600, 2450},   {500, 2600},
            {440, 2800},    {240, 2780},    {170, 2520},    {-200, 2420},   {-700, 2500},  {-1200, 2330},
            {-1800, 2300},  {-2190, 2200},  {-2190, 1300}})
          .Rounded(130);
  return coast;
}

float Lowland(float x, float z) {
  constexpr float Blend = 170;
  float height = 8 + 14 * Noise(x / 650 + 31, z / 650 + 17);
  for (const Site& site : Sites().first(Sites().size() - HighSites)) {
    // No turned rectangle reaches further along an axis than the sum of its halves, so this cheap
    // test skips only sites too far away to matter.
    const float reach = site.Half.x + site.Half.y + Blend;
    if (Abs(x - site.Middle.Position.x) > reach || Abs(z - site.Middle.Position.z) > reach) continue;
    // Inside a site the ground is exactly the site's height, and from 170 m outside it the earlier
    // height stands.
    height = Lerp(site.Middle.Position.y, height, Ease(site.DistanceTo(x, z) / Blend));
  }
  return height;
}

const traffic::RoadGraph& DesignedRoads() {
  static const traffic::RoadGraph graph = [] {
    RoadLayer roads;
    // Streets go first, so a country road that ends on a city's edge joins the crossing already
    // there.
    for (const Grid& grid : Grids) roads.Streets(grid);
    LayMotorway(roads);
    LayCountryRoads(roads);
    LayTracks(roads);
    return roads.Graph;
  }();
  return graph;
}

// It crosses the road along x = 1700 at z = 0, the level crossing. Both take their height from
// `Lowland`, so they meet at one level.
const Path& DesignedRailway() {
  static const Path line = OnLowland(
      Line({{1930, -1110}, {1930, 0}, {1450, 0}, {1450, 560}, {1560, 720}, {1720, 720}}).Rounded(150).Resampled(10));
  return line;
}

}  // namespace content::plan

namespace content {

// The points run downstream, and whoever follows the path relies on that order. It skips
// `OnLowland`, so it stays at the level of the water and not of the land beside it.
const Path& River() {
  static const Path river =
      plan::Line({{2100, 1420}, {2300, 1200}, {2260, 900}, {2240, 680}, {2380, 440}, {2440, 230}, {2760, 130}})
          .Rounded(200);
  return river;
}

}  // namespace content
