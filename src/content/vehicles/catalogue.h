#pragma once

#include <algorithm>
#include <span>

#include "content/models/vehicles/aircraft_model.h"
#include "content/models/vehicles/boat_model.h"
#include "content/models/vehicles/car_model.h"
#include "content/models/vehicles/helicopter_model.h"
#include "engine/scene/log.h"
#include "game/core/config.h"

// Every vehicle that the player can have. Each table is in the order of its ids, with the kind's default first.
namespace content {

struct CarRow {
  Config::CarEnum Id;
  const char* Name;
  float TopSpeed;      // km/h
  float Acceleration;  // m/s²
  float Cornering;     // m/s²
  CarLook Look;

  const VehicleModel& Model() const { return CarModel(Look); }
};

struct HelicopterRow {
  Config::HeliEnum Id;
  const char* Name;
  float TopSpeed;  // m/s
  float TurnRate;  // rad/s
  HelicopterDesign Design;

  const VehicleModel& Model() const { return HelicopterModel(Name, Design); }
};

struct AircraftRow {
  Config::AircraftEnum Id;
  const char* Name;
  float TopSpeed;  // m/s
  float TurnRate;  // rad/s; 0 flies by the hard model, which can loop and roll
  AircraftDesign Design;

  const VehicleModel& Model() const { return AircraftModel(Name, Design); }
};

struct BoatRow {
  Config::BoatEnum Id;
  const char* Name;
  float TopSpeed;  // m/s
  float TurnRate;  // rad/s
  BoatDesign Design;

  const VehicleModel& Model() const { return BoatModel(Name, Design); }
};

std::span<const CarRow> Cars();
std::span<const HelicopterRow> Helicopters();
std::span<const AircraftRow> Aircraft();
std::span<const BoatRow> Boats();

/// The row whose `Id` is `id`, wherever it stands; a missing id is an error, answered with the kind's default.
template <class Row, class Enum>
const Row& RowOf(std::span<const Row> table, Enum id) {
  const auto found = std::ranges::find(table, id, &Row::Id);
  if (found != table.end()) return *found;
  Log::Error(Format("No vehicle has the id {}", static_cast<int>(id)));
  return table.front();
}

}  // namespace content
