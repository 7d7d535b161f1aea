#pragma once

#include "content/models/vehicles/car_model.h"
#include "game/core/config.h"
#include "game/vehicles/movers/movers.h"
#include "packages/driving/ai_driver.h"

// The vehicles that missions and scenery need besides the player's. An actor's `node` carries its body and all its
// components; its colliders are on `LooseLayer` and get the tag that `node` has when it is passed in.
namespace content {

/// A 1500 kg car that stands at `node` until its engine is started and `Car().canControl` is set. `route` is in world
/// positions. A police style has beacons and a siren on `SetBeacon`, and so has the limousine.
driving::AiDriver& AddAiCar(Node& node, const CarLook& look, std::vector<Vec3> route);

/// A 15 kg boat, in `paint` and without police markings, for the course under `waypoints`. Its top speed, 24 m/s, is
/// the `maxVelocity` of the `BoatPhysics` on `node`.
BoatAI& AddAiBoat(Node& node, Config::BoatEnum model, Color paint, Node& waypoints);

/// A kinematic 1000 kg aircraft, whose origin is at the bottom of its wheels. It flies at 32 m/s.
AircraftAI& AddAiAircraft(Node& node, Config::AircraftEnum model);

/// A chain of check points under `parent`, in world positions, each facing the next. The first is the start.
std::vector<Ref<CheckPoint>> AddCheckPoints(Node& parent, const std::vector<Vec3>& points, float distanceOK);

/// Any vehicle of the catalogue as one opaque mesh, standing on the ground or afloat at its origin.
MeshPtr VehicleMesh(int id);
template <class Enum>
MeshPtr VehicleMesh(Enum id) {
  return VehicleMesh(static_cast<int>(id));
}
/// A boat as `AddAiBoat` shows it.
MeshPtr CivilianBoatMesh(Config::BoatEnum model, Color paint);

}  // namespace content
