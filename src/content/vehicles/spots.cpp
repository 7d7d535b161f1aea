/*
 * Makes the parking spots for each kind of vehicle and for missions on foot. AddSpot does the
 * shared work of posing the node and adding the spawn component, its hidden holder and the
 * officer's place, and the other functions choose the component and where he stands.
 */
#include "content/vehicles/spots.h"

namespace content {

namespace {

/// `stand` is where the officer respawns, in the spot's own space. He faces the vehicle.
template <class Spot>
Spot& AddSpot(Node& node, const Anchor& at, Vec3 stand) {
  node.SetPose({at.Position, at.Rotation()});
  Spot& spot = node.Add<Spot>();
  spot.AllGO = node.AddChild("Parked").SetActive(false);
  // The opposite of his position points back to the spot's origin: from (-6, 0.1, 6) he looks
  // along (6, 0, -6). `stand` must therefore differ from the origin in x or z.
  spot.SpawnCharacter = node.AddChild("Officer", stand, Quat::Look(-stand.Flat()));
  return spot;
}

// He stands 5.2 - 4 = 1.2 m in from the pontoon's edge.
constexpr Vec3 OnPontoon{-5.2f, 0.7f, -1.5f};

}  // namespace

CarSpawnOne& AddCarSpot(Node& node, const Anchor& at) { return AddSpot<CarSpawnOne>(node, at, {-2.2f, 0.1f, 6.5f}); }

HelicopterSpawnOne& AddHelicopterSpot(Node& node, const Anchor& at) {
  return AddSpot<HelicopterSpawnOne>(node, at, {-6, 0.1f, 6});
}

AirplaneSpawnOne& AddAirplaneSpot(Node& node, const Anchor& at) {
  return AddSpot<AirplaneSpawnOne>(node, at, {-8, 0.1f, 8});
}

AirplaneSpawnOne& AddSeaplaneSpot(Node& node, const Anchor& at) {
  auto& spot = AddSpot<AirplaneSpawnOne>(node, at, OnPontoon);
  spot.IsWaterMission = true;
  spot.AircraftID = Config::AircraftEnum::CesnaWater;
  return spot;
}

BoatSpawnOne& AddBoatSpot(Node& node, const Anchor& at) { return AddSpot<BoatSpawnOne>(node, at, OnPontoon); }

BasejumpSpawnOne& AddFootSpot(Node& node, const Anchor& at) {
  return AddSpot<BasejumpSpawnOne>(node, at, {0, 0.1f, -4});
}

}  // namespace content
