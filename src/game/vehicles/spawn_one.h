#pragma once

#include <vector>

#include "game/core/config.h"

namespace game {

class MissionOne;
class VehicleOne;

enum class SpawnDisplayStep { Reset = -1, Hidden, Far, Near };

/// A parking spot. It makes its vehicle when it comes into view and keeps it until the officer first gets in.
class SpawnOne : public Component {
 public:
  Ref<Node> CurrentVehicle;  // the instance parked here
  float FastDistance = 0;    // metres to the camera's target
  SpawnDisplayStep Step = SpawnDisplayStep::Hidden;
  Ref<MissionOne> myMission;  // on the same node, if any
  bool DontCareRespawnChoice = false;
  Ref<Node> SpawnCharacter;  // where the officer stands after a respawn here
  Ref<Node> AllGO;           // holds the vehicle
  bool forceRefresh = false;

  virtual Ref<VehicleOne> GetNewVehicle() const { return {}; }
  virtual int GetVehicleID() const { return 0; }
  virtual std::vector<int> GetRecommendedVehicle() const { return {}; }
  virtual std::vector<int> GetBlacklistVehicle() const { return {}; }

  void Reset();
  void ChangeDisplay(SpawnDisplayStep step);
  /// While the player is in the way, the spot waits until it is clear.
  void CreateNewVehicle();
  void CreateNewVehicle(Ref<VehicleOne> vehicle);
  /// Hands the vehicle over to the world controller.
  void DetachVehicle();
  void GetOutVehicle() {}

 protected:
  /// The kind's default vehicle, except at the developer mission's spot.
  template <class Enum>
  Ref<VehicleOne> RecordOfKind() const {
    return RecordOrOwn(static_cast<int>(Enum::Default));
  }
  template <class Enum>
  static std::vector<int> Ids(const std::vector<Enum>& list) {
    std::vector<int> ids;
    for (const Enum id : list) ids.push_back(static_cast<int>(id));
    return ids;
  }

 private:
  void OnCreate() override;
  void OnFrame() override;
  Ref<VehicleOne> RecordOrOwn(int defaultId) const;

  bool waitsForRoom = false;
};

class AirplaneSpawnOne : public SpawnOne {
 public:
  Config::AircraftEnum AircraftID = Config::AircraftEnum::Default;
  std::vector<Config::AircraftEnum> RecommendedAircraft, BlackListAircraft;
  bool IsWaterMission = false;

  Ref<VehicleOne> GetNewVehicle() const override { return RecordOfKind<Config::AircraftEnum>(); }
  int GetVehicleID() const override { return static_cast<int>(AircraftID); }
  std::vector<int> GetRecommendedVehicle() const override { return Ids(RecommendedAircraft); }
  std::vector<int> GetBlacklistVehicle() const override { return Ids(BlackListAircraft); }
};

class CarSpawnOne : public SpawnOne {
 public:
  Config::CarEnum CarID = Config::CarEnum::Default;
  std::vector<Config::CarEnum> RecommendedCar, BlackListCar;

  Ref<VehicleOne> GetNewVehicle() const override { return RecordOfKind<Config::CarEnum>(); }
  int GetVehicleID() const override { return static_cast<int>(CarID); }
  std::vector<int> GetRecommendedVehicle() const override { return Ids(RecommendedCar); }
  std::vector<int> GetBlacklistVehicle() const override { return Ids(BlackListCar); }
};

class HelicopterSpawnOne : public SpawnOne {
 public:
  Config::HeliEnum HelicopterID = Config::HeliEnum::Default;
  std::vector<Config::HeliEnum> RecommendedHelicopter, BlackListHelicopter;

  Ref<VehicleOne> GetNewVehicle() const override { return RecordOfKind<Config::HeliEnum>(); }
  int GetVehicleID() const override { return static_cast<int>(HelicopterID); }
  std::vector<int> GetRecommendedVehicle() const override { return Ids(RecommendedHelicopter); }
  std::vector<int> GetBlacklistVehicle() const override { return Ids(BlackListHelicopter); }
};

class BoatSpawnOne : public SpawnOne {
 public:
  Config::BoatEnum BoatID = Config::BoatEnum::Default;
  std::vector<Config::BoatEnum> RecommendedBoat, BlackListBoat;

  Ref<VehicleOne> GetNewVehicle() const override { return RecordOfKind<Config::BoatEnum>(); }
  int GetVehicleID() const override { return static_cast<int>(BoatID); }
  std::vector<int> GetRecommendedVehicle() const override { return Ids(RecommendedBoat); }
  std::vector<int> GetBlacklistVehicle() const override { return Ids(BlackListBoat); }
};

/// The start of a mission on foot: it makes no vehicle.
class BasejumpSpawnOne : public SpawnOne {};

}  // namespace game
