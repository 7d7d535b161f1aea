/*
 * Collects the vehicle records found below four containers and looks them up by id or by kind. The
 * lists are filled once on creation, and both lookups read from them.
 */
#include "game/vehicles/vehicle_manager.h"

namespace game {

void VehicleManager::OnCreate() {
  Config::MyVehicleManager = this;
  // Records that are inactive at this moment stay out of the catalogue.
  AllAircrafts = AircraftContainer->GetAllInChildren<VehicleOneAirplane>(Search::ActiveOnly);
  AllCars = CarContainer->GetAllInChildren<VehicleOneCar>(Search::ActiveOnly);
  AllHelicopters = HeliContainer->GetAllInChildren<VehicleOneHelicopter>(Search::ActiveOnly);
  AllBoats = BoatContainer->GetAllInChildren<VehicleOneBoat>(Search::ActiveOnly);
}

Ref<VehicleOne> VehicleManager::GetVehicleFromID(int id) const {
  using enum Config::VehicleTypeEnum;
  // Kinds are searched in this order, so an id that occurs in two of them yields the earlier one.
  for (const auto kind : {Airplane, Car, Heli, Boat}) {
    for (const auto& record : GetAllVehicle(kind)) {
      if (record->GetID() == id) return record;
    }
  }
  // Needs at least one active airplane.
  return AllAircrafts.front();
}

std::vector<Ref<VehicleOne>> VehicleManager::GetAllVehicle(Config::VehicleTypeEnum VehcileType) const {
  switch (VehcileType) {
    case Config::VehicleTypeEnum::Airplane: return {AllAircrafts.begin(), AllAircrafts.end()};
    case Config::VehicleTypeEnum::Car: return {AllCars.begin(), AllCars.end()};
    case Config::VehicleTypeEnum::Heli: return {AllHelicopters.begin(), AllHelicopters.end()};
    case Config::VehicleTypeEnum::Boat: return {AllBoats.begin(), AllBoats.end()};
  }
  return {};
}

}  // namespace game
