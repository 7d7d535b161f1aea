#pragma once

#include "packages/driving/car_controller.h"
#include "packages/driving/route_follower.h"

namespace driving {

/// Drives the car on its node along a route, through the same inputs as a player. It sets off whenever the car's
/// engine runs and `canControl` is set, backs out when stuck, and stops at the end of its last lap.
class AiDriver : public engine::Component {
 public:
  std::vector<engine::Vec3> Route;  // world positions, in the order of driving
  int TotalLap = 1;
  float MaximumSpeed = 110;  // km/h
  float SpeedRatio = 1;      // the share of `MaximumSpeed` in force
  float Cornering = 6.5f;    // m/s² that the driver dares in bends
  bool UseRays = true;       // steers round and slows for what lies ahead
  unsigned ObstacleLayers = 0;
  /// Raised by `SetBeacon`; the builder of the car binds its beacons to it.
  engine::Event<bool> BeaconSwitched;

  int currentWaypoint = 0;  // the index in `Route` being driven to
  int lap = 0;              // laps completed
  bool isFinnished = false;

  /// Usable before the car has ever been shown.
  CarController& Car() const { return *Object().Get<CarController>(); }
  void SetBeacon(bool on) { BeaconSwitched.Raise(on); }

 private:
  void OnStep() override;
  void Advance();
  float Avoid(float speed, float& wantedSpeed);
  void Recover(CarController& car, float wantedSpeed);

  RouteFollower follower;
  bool underWay = false;
  float swerve = 0;                      // metres to the right of the route
  float stuckTime = 0, backingTime = 0;  // seconds
  int failedRecoveries = 0;
};

}  // namespace driving
