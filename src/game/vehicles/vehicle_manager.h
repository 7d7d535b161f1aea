#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/config.h"

namespace engine {
class Texture;
}

namespace game {

/// A record of the vehicle catalogue.
class VehicleOne : public Component {
 public:
  std::string Name;
  Template PrefabGO;  // its first child carries the `VehiclePhysics`
  Config::UnlockTypeEnum UnlockType = Config::UnlockTypeEnum::PreUnlocked;
  float UnlockValue = 0;  // stars, coins, days or videos
  std::shared_ptr<Texture> Screenshot;
  bool IsRecommended = false;

  virtual int GetID() const { return 0; }
};

template <class Enum>
class VehicleOneOf : public VehicleOne {
 public:
  Enum Id = Enum::Default;

  int GetID() const override { return static_cast<int>(Id); }
};

class VehicleOneAirplane : public VehicleOneOf<Config::AircraftEnum> {
 public:
  bool isWater = false;
};

class VehicleOneCar : public VehicleOneOf<Config::CarEnum> {};

class VehicleOneHelicopter : public VehicleOneOf<Config::HeliEnum> {
 public:
  bool isWater = false;
};

class VehicleOneBoat : public VehicleOneOf<Config::BoatEnum> {};

/// The catalogue. The first record of each list is the kind's default vehicle.
class VehicleManager : public Component {
 public:
  Ref<Node> AircraftContainer, CarContainer, HeliContainer, BoatContainer;
  std::vector<Ref<VehicleOneAirplane>> AllAircrafts;
  std::vector<Ref<VehicleOneCar>> AllCars;
  std::vector<Ref<VehicleOneHelicopter>> AllHelicopters;
  std::vector<Ref<VehicleOneBoat>> AllBoats;

  /// An unknown id gives the first airplane.
  Ref<VehicleOne> GetVehicleFromID(int id) const;
  std::vector<Ref<VehicleOne>> GetAllVehicle(Config::VehicleTypeEnum VehcileType) const;

 private:
  void OnCreate() override;
};

}  // namespace game
