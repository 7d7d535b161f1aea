#pragma once

#include <span>
#include <vector>

#include "content/prelude.h"
#include "packages/traffic/road_graph.h"

namespace content {

using traffic::Path;

inline constexpr float MapSize = 6500;  // metres: the side of the square about the origin that the map shows
inline constexpr float SeaLevel = 0;    // of the sea, the lake and the river alike

/// A point on the ground, a roof, a deck or the water, and the way it faces.
struct Anchor {
  Vec3 Position;
  float Heading = 0;  // degrees from north (+Z) towards east (+X)

  Quat Rotation() const;
  Vec3 Forward() const;
  /// A point given in metres to its right, above it and ahead of it.
  Vec3 Local(float right, float up, float ahead) const;
  /// Another anchor at the same height.
  Anchor Moved(float right, float ahead, float turn = 0) const;
  /// Another anchor, on the ground or the water there.
  Anchor Grounded(float right, float ahead, float turn = 0) const;
};

/// "Clear" is level ground that the map leaves empty, for whatever a mission puts there.
enum class Place {
  // Big City: 8 x 8 blocks, streets every 110 m from x 960 to 1840 and from z -1640 to -760.
  BigCity,           // the middle crossroads
  HeadquartersDoor,  // at the door, facing out; so are the other two police doors
  HeadquartersYard,  // before the door
  HeadquartersRoof,
  HeadquartersKerb,  // in the street 12 m east of the walk from the door, facing west along the kerb to the bank
  BankFront,         // the forecourt, 60 x 36 m clear, facing the bank, whose door is 20 m ahead
  BankDoor,          // facing out
  BankBackDoor,      // facing out, on a yard 60 x 20 m clear that opens on the street
  BankStreet,        // on the street before the bank, which is the headquarters' street, two blocks to the west
  MallPlaza,         // 70 x 44 m clear, facing the shopping centre
  MallRoof,
  TowerHelipad,  // on the 40 x 40 m roof of the tower, 112 m up; no parapet on its north side
  TowerEdge,     // that roof's north edge, facing MallPlaza 32 degrees below, over the park
  TowerFoot,
  CityPark,    // under the glide from the tower; 25 m clear about it
  CityLawn,    // the park's second block; 30 m clear about it
  CityHouse,   // the front garden of a house on the north-east edge, 12 m clear, facing the house
  CitySquare,  // a paved square, 25 m clear
  PetrolStation,
  CityStation,  // the railway platform
  CityMarina,   // the shore end of its pontoon, facing the sea

  // The airport.
  Runway14L,     // the threshold, facing down its 1300 x 50 m
  Runway14LEnd,  // the far end, facing back
  AirportApron,
  AirportTerminal,  // the forecourt, where the road ends
  AirportTower,     // its roof
  AirportHangar,    // before its mouth, facing out

  // Port City: 4 x 4 blocks from x -2040 to -1600 and from z 1080 to 1520; the quay's edge is x -2200.
  PortCity,
  PortPoliceDoor,
  PortRunway,  // the threshold, facing down its 900 x 40 m
  PortRunwayEnd,
  PortApron,
  Quay,             // 25 m clear, facing the water
  ContainerYard,    // 25 m clear between the stacks
  HarbourPlatform,  // a 30 x 30 m deck standing in the harbour
  Marina,           // the shore end of its pontoon, facing the sea
  BoatHangar,       // on the quay before the hangar, 15 m clear and open to the sky
  BoatHangarWater,  // the water beside it
  HarbourMouth,     // water
  Scrapyard,        // 25 m clear

  // The north coast.
  Lighthouse,       // its foot
  LighthouseWater,  // 150 m of open water all round
  Beach,            // on the sand, facing the sea
  BeachWater,
  VillaGate,   // where the road ends, facing the villa
  Villa,       // the court, 60 x 40 m clear, facing the house
  VillaJetty,  // its seaward end
  VillaWater,  // water off the jetty
  Carrier,     // the middle of its 340 x 64 m deck, facing the bow
  CarrierStern,

  // The country.
  Town,
  TownPoliceDoor,
  Church,      // the square before it, 18 m clear, facing it; the nave runs from 22 to 52 m ahead
  ChurchRoof,  // the ridge of the nave
  Farm,        // yards, 20 m clear
  EastFarm,
  Hideout,  // yards with sheds round them, 28 m clear, entered by a track from behind the anchor
  UraniumHideout,
  ForestHideout,
  ForestRoad,      // on the road through the forest; no trees within 16 m of any road
  ForestClearing,  // 60 m clear, 500 m from the sea
  Lake,            // water, 800 x 440 m, facing along it
  LakeJetty,       // its shore end, facing the water
  RiverBridge,
  RiverMouth,  // water
  LevelCrossing,
  NuclearPlant,  // the yard inside the gate, 30 m clear; the towers are 90 m high

  // The mountain.
  MountainFoot,  // where the track leaves the motorway
  Hairpin,
  Lookout,      // the second bend
  Summit,       // where the track ends, 30 m clear
  CliffTop,     // the end of the jumping deck, facing out
  CliffMeadow,  // 640 m ahead of it and 290 m lower, 80 m clear
  CrashSite,    // beside the strip
  CrashStrip,   // the threshold, facing down its 420 x 30 m

  // The ring motorway.
  StraightStart,  // 1700 m, level, to the north
  StraightEnd,
  MotorwayNorth,
  MotorwayEast,
  MotorwaySouth,
  SpeedCamera,  // on the road, by the camera

  // Open water.
  WestSea,  // between the airport and Port City
  SouthSea,
  EastSea,
  NorthSea,

  Count,
};

Anchor At(Place place);
const char* NameOf(Place place);

/// Rows of marked spots for vehicles, facing their way out. The first of each row is for a free vehicle.
enum class SpotRow {
  HeadquartersParking,   // 10
  PortParking,           // 4, at the police station
  TownParking,           // 4, at the police station
  AirportParking,        // 6
  MarinaParking,         // 4, at the city's marina
  HeadquartersHelipads,  // 2, on the ground
  CityHelipads,          // 6, the block east of the headquarters
  AirportHelipads,       // 6
  PortHelipads,          // 4
  TownHelipads,          // 3
  AirportStands,         // 10, 45 m apart
  AirlinerStands,        // 3, 90 m apart
  PortStands,            // 6
  MarinaBerths,          // 6, at Port City; the pontoon's edge is 4 m to the left of a berth
  CityBerths,            // 4
  LakeBerths,            // 2
  SeaplaneBerths,        // 4, at Port City; each has its own pontoon, 4 m to the left and 0.5 m high
  Count,
};

std::span<const Anchor> Spots(SpotRow row);
inline Anchor At(SpotRow row, size_t index) { return Spots(row)[index]; }

/// Ninety places worth finding, each a metre above something to stand, drive or float on.
const std::vector<Vec3>& HiddenStarSpots();

/// The height of land, road, pavement, bridge or quay; under water, of the bed. Buildings do not count.
float GroundHeight(float x, float z);
/// The ground, or the water where it covers the ground.
float SurfaceHeight(float x, float z);
/// 0 on land.
float WaterDepth(float x, float z);
inline Vec3 OnSurface(const Vec3& p) { return {p.x, SurfaceHeight(p.x, p.z), p.z}; }

/// The island's roads.
struct RoadNetwork : traffic::RoadGraph {
  using RoadGraph::Route;
  Path Route(Place from, Place to) const { return Route(At(from).Position, At(to).Position); }
  /// The right-hand edge of the road nearest to a position, facing with the traffic.
  Anchor Kerb(const Vec3& near) const;
};

const RoadNetwork& Roads();

/// A way over deep water from one point off the coast to another, the shorter way round the island.
Path SeaRoute(const Vec3& from, const Vec3& to);
/// The middle of the river, from the lake to the sea. Boats pass under its bridges.
const Path& River();

}  // namespace content
