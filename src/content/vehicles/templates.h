#pragma once

#include "content/vehicles/catalogue.h"

// The player's vehicles. Each furnishes the root of an instance.
namespace content {

void BuildCar(Node& root, const CarRow& row);
void BuildHelicopter(Node& root, const HelicopterRow& row);
void BuildAircraft(Node& root, const AircraftRow& row);
void BuildBoat(Node& root, const BoatRow& row);

}  // namespace content
