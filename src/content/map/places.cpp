/*
 * Fixes the anchors of the island's named places, and from them lays out the rows of vehicle spots
 * and the positions of the hidden stars. Two lists of places merge into one table indexed by
 * `Place`; `At` reads it, and `Spots` and `HiddenStarSpots` build on `At`. Each of the three
 * results is made on first use and kept for the life of the program. The table asks `Roads()` and
 * the surface height while it is being built, so neither may call `At` in order to answer:
 * entering a static again during its own initialisation is undefined behaviour.
 */
#include "content/map/places.h"

#include "content/map/plan.h"

namespace content {
namespace {

using plan::Airport;
using plan::BigCity;

// `Name` points at a string literal made by the PLACE macro, so what `NameOf` returns stays valid
// for the whole run.
struct NamedPlace {
  Place Id;
  const char* Name;
  Anchor Where;
};

// The height passed in is only a filler, since `OnSurface` replaces it. Over water the anchor lies
// on the water, not on the bed.
Anchor Surface(float x, float z, float heading = 0) { return {OnSurface({x, 0, z}), heading}; }
// The height counts from the anchor's own height, not from the sea, so a roof follows the ground
// its building stands on.
Anchor Raised(Anchor anchor, float height) { return {anchor.Local(0, height, 0), anchor.Heading}; }

// The coordinates need only be nearer to the intended road than to any other, as the anchor snaps
// to that road. Its heading is that of the road's line, so reversing the order of a road's points
// turns the places on it round.
Anchor OnRoad(float x, float z) {
  const traffic::RoadPoint point = Roads().Nearest({x, 0, z});
  return {point.Position, Roads().Roads[point.Road].Line.HeadingAt(point.Distance)};
}

/// Metres east and north of the middle of a block.
Anchor InBlock(const plan::Grid& grid, int column, int row, float east = 0, float north = 0, float heading = 0) {
  // The offsets follow the map's axes whatever the heading, unlike those of `Moved`. The
  // headquarters' door is 4.5 m north of the middle and its yard 12 m south, so the yard lies 16.5
  // m before a door that faces 180.
  return {grid.Block(column, row) + Vec3{east, 0, north}, heading};
}

// Braces do not shield commas from the preprocessor, so an anchor such as {{-2320, 4, 1100}, 90}
// arrives as several arguments, and __VA_ARGS__ puts them together again.
#define PLACE(id, ...) \
  NamedPlace { Place::id, #id, __VA_ARGS__ }

// In an entry such as the first, the macro turns the leading BigCity into `Place::BigCity`, while
// the one inside the anchor is the grid from the plan. An anchor given without a heading faces
// north.
std::vector<NamedPlace> UrbanPlaces() {
  return {
      PLACE(BigCity, {BigCity.Crossing(4, 4)}),
      PLACE(HeadquartersDoor, InBlock(BigCity, 3, 2, 0, 4.5f, 180)),
      PLACE(HeadquartersYard, InBlock(BigCity, 3, 2, 0, -12, 180)),
      PLACE(HeadquartersRoof, Raised(InBlock(BigCity, 3, 2, 0, 20, 180), plan::HeadquartersHeight)),
      PLACE(BankFront, InBlock(BigCity, 1, 2, 0, -25)),
      PLACE(BankDoor, InBlock(BigCity, 1, 2, 0, -5.5f, 180)),
      PLACE(BankBackDoor, InBlock(BigCity, 1, 2, 0, 21.5f)),
      PLACE(BankStreet, {BigCity.Crossing(1, 2) + Vec3{55, 0, 0}, 90}),
      PLACE(HeadquartersKerb,
            {BigCity.Crossing(3, 2) + Vec3{BigCity.Pitch / 2 + 12, 0, plan::StreetHalfWidth - 1.3f}, 270}),
      PLACE(MallPlaza, InBlock(BigCity, 2, 5, 0, -21)),
      PLACE(MallRoof, Raised(InBlock(BigCity, 2, 5, 0, 23, 180), plan::MallHeight)),
      PLACE(TowerHelipad, Raised(InBlock(BigCity, 2, 3), plan::TowerHeight)),
      PLACE(TowerEdge, Raised(InBlock(BigCity, 2, 3, 0, 19.5f), plan::TowerHeight)),
      PLACE(TowerFoot, InBlock(BigCity, 2, 3, 0, -32, 180)),
      PLACE(CityPark, InBlock(BigCity, 2, 4)),
      PLACE(CityLawn, InBlock(BigCity, 3, 4)),
      PLACE(CityHouse, InBlock(BigCity, 7, 7, 0, -30)),
      PLACE(CitySquare, InBlock(BigCity, 5, 3)),
      PLACE(PetrolStation, InBlock(BigCity, 0, 3, 0, -30, 180)),
      PLACE(CityStation, Surface(1922, -1020, 90)),
      PLACE(CityMarina, plan::CityMarina.Shore),
      PLACE(Runway14L, Airport.Moved(0, -620)),
      PLACE(Runway14LEnd, Airport.Moved(0, 620, 180)),
      PLACE(AirportApron, Airport.Moved(-95, 0, 90)),
      PLACE(AirportTerminal, Airport.Moved(-325, 0, 90)),
      PLACE(AirportTower, Raised(Airport.Moved(-262, 140, 90), plan::ControlTowerHeight)),
      PLACE(AirportHangar, Airport.Moved(-215, -310, 90)),
      PLACE(PortCity, {plan::PortCity.Crossing(2, 2)}),
      PLACE(PortPoliceDoor, InBlock(plan::PortCity, 2, 1, 0, 4.5f, 180)),
      PLACE(PortRunway, plan::PortAirfield.Moved(0, -425)),
      PLACE(PortRunwayEnd, plan::PortAirfield.Moved(0, 425, 180)),
      PLACE(PortApron, Surface(-1820, 1815)),
      PLACE(Quay, Surface(-2168, 1390, 270)),
      PLACE(ContainerYard, Surface(-2110, 1180, 270)),
      PLACE(HarbourPlatform, {{-2320, 4, 1100}, 90}),
      PLACE(Marina, plan::Marina.Shore),
      PLACE(BoatHangar, Surface(-2180, 930, 270)),
      PLACE(BoatHangarWater, Surface(-2228, 930, 315)),
      PLACE(HarbourMouth, Surface(-2560, 1480, 270)),
      PLACE(Scrapyard, Surface(-1960, 800, 270)),
      PLACE(Town, {plan::Town.Crossing(1, 1)}),
      PLACE(TownPoliceDoor, InBlock(plan::Town, 0, 0, 0, 4.5f, 180)),
      PLACE(Church, InBlock(plan::Town, 1, 1, 0, -20)),
      PLACE(ChurchRoof, Raised(InBlock(plan::Town, 1, 1, 0, 17), plan::ChurchRidge)),
  };
}

// The jetty, the carrier's deck and the cliff top give their heights outright, because the surface
// height there would be that of the water or ground beneath. The cliff top's 350.3 is 0.3 m above
// the summit height in plan.cpp and has to be changed along with it.
std::vector<NamedPlace> CountryPlaces() {
  return {
      PLACE(Lighthouse, Surface(350, 2665)),
      PLACE(LighthouseWater, Surface(720, 2860, 270)),
      PLACE(Beach, Surface(830, 2425)),
      PLACE(BeachWater, Surface(830, 2560, 90)),
      PLACE(VillaGate, Surface(1400, 2275)),
      PLACE(Villa, Surface(1400, 2310)),
      PLACE(VillaJetty, {{1400, plan::PontoonHeight, 2500}}),
      PLACE(VillaWater, Surface(1400, 2545, 180)),
      PLACE(Carrier, {{-600, plan::CarrierDeck, 2950}, 90}),
      PLACE(CarrierStern, {{-750, plan::CarrierDeck, 2950}, 90}),
      PLACE(Farm, Surface(1585, 260, 270)),
      PLACE(EastFarm, Surface(2665, 900, 90)),
      PLACE(Hideout, Surface(2250, -360, 90)),
      PLACE(UraniumHideout, Surface(-1960, -1160, 180)),
      PLACE(ForestHideout, Surface(-350, 1950, 180)),
      PLACE(ForestRoad, OnRoad(510, 1900)),
      PLACE(ForestClearing, Surface(150, 1950)),
      PLACE(Lake, {plan::LakeCenter, 90}),
      PLACE(LakeJetty, plan::LakeJetty.Shore),
      PLACE(RiverBridge, OnRoad(2262, 900)),
      PLACE(RiverMouth, Surface(2740, 136, 105)),
      PLACE(LevelCrossing, OnRoad(1700, 0)),
      PLACE(NuclearPlant, Surface(-1900, -450, 270)),
      PLACE(MountainFoot, OnRoad(200, -1385)),
      PLACE(Hairpin, OnRoad(-540, -690)),
      PLACE(Lookout, OnRoad(450, -520)),
      PLACE(Summit, Surface(62, 58, 45)),
      PLACE(CliffTop, {{131, 350.3f, 131}, 45}),
      PLACE(CliffMeadow, Surface(583, 583, 45)),
      PLACE(CrashSite, plan::MountainStrip.Moved(32, 120, -90)),
      PLACE(CrashStrip, plan::MountainStrip.Moved(0, -195)),
      PLACE(StraightStart, OnRoad(-1400, -950)),
      PLACE(StraightEnd, OnRoad(-1400, 750)),
      PLACE(MotorwayNorth, OnRoad(100, 1620)),
      PLACE(MotorwayEast, OnRoad(1300, 420)),
      PLACE(MotorwaySouth, OnRoad(-100, -1420)),
      PLACE(SpeedCamera, OnRoad(-1400, 250)),
      PLACE(WestSea, Surface(-2750, -200)),
      PLACE(SouthSea, Surface(1100, -2450, 60)),
      PLACE(EastSea, Surface(2750, -1200)),
      PLACE(NorthSea, Surface(1500, 2850, 270)),
  };
}

#undef PLACE

// `Place::Count` is not a valid argument, as it indexes one past the end of the table.
const NamedPlace& Find(Place place) {
  static const auto places = [] {
    // Entries are stored by the value of their `Place`, so their order in the lists is free. A new
    // enumerator must go before `Count` and needs an entry in one list; without it the name stays
    // null. If a place is listed twice, the later entry wins.
    std::array<NamedPlace, static_cast<size_t>(Place::Count)> all{};
    for (const auto& list : {UrbanPlaces(), CountryPlaces()}) {
      for (const NamedPlace& entry : list) all[static_cast<size_t>(entry.Id)] = entry;
    }
    return all;
  }();
  return places[static_cast<size_t>(place)];
}

/// Spots side by side, from `first` towards its right; after `perRank` of them another rank begins behind.
std::vector<Anchor> Ranks(const Anchor& first, int count, float spacing, int perRank = 100, float rankSpacing = 0) {
  std::vector<Anchor> spots;
  // With 6 spots, spacing 29 and 3 to a rank 40 m apart, spots 0 to 2 stand 0, 29 and 58 m to the
  // right, and spot 3 is back at 0 but 40 m behind. A negative spacing runs to the left. `Moved`
  // keeps the first spot's height, so a row needs level ground.
  for (int i = 0; i < count; ++i) spots.push_back(first.Moved(spacing * (i % perRank), -rankSpacing * (i / perRank)));
  return spots;
}

/// Bays either side of the walk to a police station's door, the nearest first.
std::vector<Anchor> PoliceBays(Place door, int count, float ahead) {
  std::vector<Anchor> spots;
  // Even indices go right and odd ones left, and the integer division widens the gap once for
  // every pair: 9, -9, 16, -16, up to 37 and -37 for ten bays. The bays face as the door does,
  // away from the building.
  for (int i = 0; i < count; ++i) spots.push_back(At(door).Moved((i % 2 ? -1 : 1) * (9 + 7.f * (i / 2)), ahead));
  return spots;
}

std::vector<Anchor> BerthsOf(const plan::Mooring& mooring) {
  std::vector<Anchor> spots;
  // The plan's `Berths` alone decides how long such a row is, so the counts noted beside `SpotRow`
  // have to follow it.
  for (int i = 0; i < mooring.Berths; ++i) spots.push_back(mooring.Berth(i));
  return spots;
}

// The switch has no default label, which lets a compiler warn about a row without a layout. Such a
// row would come out empty.
std::vector<Anchor> LayOut(SpotRow row) {
  switch (row) {
    case SpotRow::HeadquartersParking: return PoliceBays(Place::HeadquartersDoor, 10, 26);
    case SpotRow::PortParking: return PoliceBays(Place::PortPoliceDoor, 4, 26);
    case SpotRow::TownParking: return PoliceBays(Place::TownPoliceDoor, 4, 22);
    case SpotRow::AirportParking: return Ranks(Airport.Moved(-308, 22, -90), 6, 7);
    case SpotRow::MarinaParking: return Ranks(Surface(2140, -1188, 270), 4, 7);
    // Facing south, the right is west: the first pad is 33 m east of the block's middle and the
    // second 66 m further west, so they lie evenly about it.
    case SpotRow::HeadquartersHelipads: return Ranks(InBlock(BigCity, 3, 2, 33, 18, 180), 2, 66);
    case SpotRow::CityHelipads: return Ranks(InBlock(BigCity, 4, 2, -29, 20), 6, 29, 3, 40);
    case SpotRow::AirportHelipads: return Ranks(Airport.Moved(-125, 350, 90), 6, -45, 2, 40);
    case SpotRow::PortHelipads: return Ranks(Surface(-1615, 1875), 4, 40, 2, 40);
    // Two to a rank puts the third pad alone in the second rank, 32 m behind the first.
    case SpotRow::TownHelipads: return Ranks(InBlock(plan::Town, 2, 0, -16, 16), 3, 32, 2, 32);
    case SpotRow::AirportStands: return Ranks(Airport.Moved(-150, 5, 90), 10, 45);
    case SpotRow::AirlinerStands: return Ranks(Airport.Moved(-160, 85, 90), 3, -90);
    case SpotRow::PortStands: return Ranks(Surface(-1900, 1865), 6, 45);
    case SpotRow::MarinaBerths: return BerthsOf(plan::Marina);
    case SpotRow::CityBerths: return BerthsOf(plan::CityMarina);
    case SpotRow::LakeBerths: return BerthsOf(plan::LakeJetty);
    case SpotRow::SeaplaneBerths: return BerthsOf(plan::SeaplaneBase);
    case SpotRow::Count: break;
  }
  return {};
}

/// Metres to the right of a place and ahead of it.
struct StarSpot {
  Place By;
  // Both default to zero, so an entry that names only a place puts its star straight above the
  // anchor.
  float Right = 0, Ahead = 0;
};

// These stars take their height from the anchor itself. Looking up the surface instead would drop
// those on roofs and decks to whatever lies below.
constexpr StarSpot StarsAtPlaceHeight[] = {
    {Place::HeadquartersRoof, 8},     {Place::MallRoof, 20},
    {Place::TowerHelipad, 15, -15},   {Place::AirportTower},
    {Place::HarbourPlatform, 11, 11}, {Place::VillaJetty, 0, -3},
    {Place::Carrier, 0, 150},         {Place::CarrierStern, -20},
    {Place::CliffTop, 0, -6},         {Place::RiverBridge, 4},
};

// The height here is looked up where the star is, not at its place, so an offset may lead from a
// shore onto the water. A place may occur twice, or in both lists: `RiverBridge` has one star up
// on the bridge and another 120 m to its side.
constexpr StarSpot StarsOnTheSurface[] = {
    {Place::HeadquartersYard, 28, 2},
    {Place::BankBackDoor, 26, 6},
    {Place::BankFront, -27, 12},
    {Place::MallPlaza, 32, 18},
    {Place::TowerFoot, 30},
    {Place::CityPark, -18, 14},
    {Place::CityLawn, 20, -18},
    {Place::CityHouse, 9, 4},
    {Place::CitySquare, -18, 18},
    {Place::PetrolStation, 20},
    {Place::CityStation, 50},
    {Place::CityMarina, -30, -8},
    {Place::CityMarina, 40, 160},
    {Place::Runway14L, 0, -45},
    {Place::Runway14LEnd, 0, -45},
    {Place::AirportHangar, 0, -38},
    {Place::AirportTerminal, 45},
    {Place::AirportApron, -380},
    {Place::PortPoliceDoor, 34, 6},
    {Place::PortRunway, 0, -40},
    {Place::PortRunwayEnd, 0, -40},
    {Place::PortApron, -70},
    {Place::Quay, 15, 24},
    {Place::ContainerYard, 20, -18},
    {Place::BoatHangar, -25},
    {Place::HarbourMouth},
    {Place::BoatHangarWater, 0, 160},
    {Place::Scrapyard, 18, 18},
    {Place::Lighthouse, 14, -6},
    {Place::LighthouseWater},
    {Place::Beach, -120},
    {Place::Beach, 190, 4},
    {Place::BeachWater, 0, 90},
    {Place::Villa, 42, 65},
    {Place::VillaWater, 90},
    {Place::TownPoliceDoor, -26, 4},
    {Place::Church, 22, 40},
    {Place::Farm, 14, 12},
    {Place::EastFarm, -14, 12},
    {Place::Hideout, 20, -18},
    {Place::UraniumHideout, -20, -18},
    {Place::ForestHideout, 20, -18},
    {Place::ForestClearing, 35, 20},
    {Place::Lake},
    {Place::Lake, 0, -320},
    {Place::LakeJetty, 15, -10},
    {Place::RiverBridge, 120},
    {Place::RiverMouth},
    {Place::LevelCrossing, -60, 8},
    {Place::NuclearPlant, 24, 16},
    {Place::Hairpin, -9},
    {Place::Lookout, 9},
    {Place::Summit, -35, -20},
    {Place::CliffMeadow, 50, -40},
    {Place::CrashSite, 25},
    {Place::CrashStrip, 0, -20},
    {Place::WestSea},
    {Place::SouthSea},
    {Place::EastSea},
    {Place::NorthSea},
};

/// Stars by the roadside, on the longer ways between places.
constexpr std::pair<Place, Place> StarredJourneys[] = {
    {Place::MountainFoot, Place::Summit},      {Place::Town, Place::VillaGate},
    {Place::Lighthouse, Place::MotorwayNorth}, {Place::Scrapyard, Place::UraniumHideout},
    {Place::AirportTerminal, Place::BigCity},
};

}  // namespace

// An anchor only turns about the vertical and never tilts, so offsets from it stay level.
Quat Anchor::Rotation() const { return Quat::Yaw(Heading); }
Vec3 Anchor::Forward() const { return DirectionOf(Heading); }
// `up` is kept out of the rotation and added to the anchor's own height. With a heading of 90, 10
// m to the right is 10 m south, at z - 10.
Vec3 Anchor::Local(float right, float up, float ahead) const {
  return (Position + Rotation() * Vec3{right, 0, ahead}).WithY(Position.y + up);
}
// The offset is measured along the old heading; `turn` affects only the way the new anchor faces.
// The sum is not wrapped into 0 to 360, so headings should be compared as angles, not as plain
// numbers.
Anchor Anchor::Moved(float right, float ahead, float turn) const { return {Local(right, 0, ahead), Heading + turn}; }
Anchor Anchor::Grounded(float right, float ahead, float turn) const {
  return {OnSurface(Local(right, 0, ahead)), Heading + turn};
}

Anchor At(Place place) { return Find(place).Where; }
const char* NameOf(Place place) { return Find(place).Name; }

// The span looks into a static table that does not change once built, so callers may keep it.
std::span<const Anchor> Spots(SpotRow row) {
  static const auto rows = [] {
    std::array<std::vector<Anchor>, static_cast<size_t>(SpotRow::Count)> all;
    // Casting the index relies on the enumerators running from 0 without gaps, with `Count` last.
    for (size_t i = 0; i < all.size(); ++i) all[i] = LayOut(static_cast<SpotRow>(i));
    return all;
  }();
  return rows[static_cast<size_t>(row)];
}

const std::vector<Vec3>& HiddenStarSpots() {
  static const auto spots = [] {
    // The lists add up to 10 + 60 + 5 x 4 = 90 stars, the number promised in the header. They are
    // appended in list order, so a new entry shifts the index of every star after it.
    std::vector<Vec3> all;
    for (const StarSpot& star : StarsAtPlaceHeight) all.push_back(At(star.By).Local(star.Right, 1, star.Ahead));
    // The metre is added after grounding. The other way round, `OnSurface` would overwrite it.
    for (const StarSpot& star : StarsOnTheSurface)
      all.push_back(At(star.By).Grounded(star.Right, star.Ahead).Local(0, 1, 0));
    for (const auto& [from, to] : StarredJourneys) {
      const Path way = Roads().Route(from, to);
      // The shares scale with the route: one of 1000 m has stars at 140, 360, 610 and 800 m from
      // its start.
      for (const float share : {0.14f, 0.36f, 0.61f, 0.8f})
        all.push_back(OnSurface(way.PointAt(way.Length() * share, 6)) + Vec3::Up);
    }
    return all;
  }();
  return spots;
}

}  // namespace content
