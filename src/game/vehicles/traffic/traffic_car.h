#pragma once

#include "engine/physics/contact.h"
#include "game/core/config.h"

namespace engine {
class Wheel;
}
namespace traffic {
class Driver;
class Navigator;
}  // namespace traffic

namespace game {

class ArrestationMain;

/// Turns a traffic driver's decisions into motion. Far from the player the car is an imposter, a simple model moved
/// along the ground; near him, crashed or fleeing, it is a real car on wheels. Its origin is at road level.
class TSSimpleCar : public Component {
 public:
  bool CanBeArrested = false;
  Config::ArrestStatusType ArrestStatus = Config::ArrestStatusType::None;
  Ref<Node> ArrestBeacon;
  Ref<ArrestationMain> myArrestMission;

  Ref<Node> RealCar, ImposterCar;
  std::vector<Ref<Wheel>> FrontWheels, BackWheels;  // each has its model as its only child
  Ref<Node> CoM;
  Ref<ParticleEmitter> crashedSmokes;  // its node also has the sound of the crash

  float MaxSpeed = 13;         // m/s
  float currentMaxSpeed = 13;  // the limit in force
  float EngineTorque = 600;    // N m
  float brakeTorque = 400;     // N m
  float maxAcceleration = 5;   // m/s², above which the drag grows
  bool carCanCrash = false;
  float minSpdForCrash = 10;     // m/s
  float accXZ_imposter = 0.1f;   // m/s per standard step until created, then m/s²
  float turnSpeed_imposter = 3;  // degrees per standard step until created, then per second
  float RefreshTime = 0.25f;     // seconds between an imposter's ground probes
  LayerMask layerMask = MaskOf(GroundLayer, LargeLayer, ExtraLayer);

  bool superSimplePhysics = false;  // it is an imposter
  bool crashed = false, upSideDown = false, isBreaking = false, isPause = false;
  float mySpeed = 0, steering = 0;

  void SetArrestStatus(Config::ArrestStatusType status);
  Config::ArrestStatusType GetArrestStatus() const { return ArrestStatus; }
  void ChangeLaneArrest();
  Routine ChangeLaneSmoothly(float to);
  void MakeItReal(bool yes);
  /// Ends a fleeing car, with a splash or with a blast.
  void ForceFinnishCrashed(bool iswater);
  void AddForceExplosion();
  void GoingCrash();
  void SetPause(bool yes, bool setSpeedInit);
  void UpdateMaxSpeed();
  void UpdateMaxSpeedArrest(float speed) { currentMaxSpeed = speed; }

  // The driver's handlers.
  void UpdateCarSpeed(float& carSpeed) const { carSpeed = mySpeed / 1.5f; }
  void OnAIUpdate(float steeringL, float brake, float throttle, bool isUpSideDown);
  void OnCloserRange();
  void OnFarRange();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStep() override;
  void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;
  void OnTriggerEnter(const Collider& other) override;

  bool IsFleeing() const { return ArrestStatus == Config::ArrestStatusType::Run; }
  bool ReportsToMission() const { return ArrestStatus != Config::ArrestStatusType::None && myArrestMission; }
  void OnAIUpdateArrest(float steeringL, float brake, float throttle);
  void WorkWheels(float steerAngle, float brake, float motor);
  void StepReal(float step);
  void StepImposter(float step);
  void StepFleeing(float step);
  Routine SlipThroughTraffic();

  Ref<Body> body;
  Ref<traffic::Driver> trafficAI;
  Ref<traffic::Navigator> trafficNav;
  Ref<SoundSource> audioSource;
  float lastSpeed = 0, myAccel = 0;
  float vitesseXZ_imposter = 0, goalVitesseXZ_imposter = 0;  // "vitesse": speed
  Vec3 currentSpeed_imposter;
  Hit groundHit;
  float groundDistance = 0, countRefreshTime = 0, timeStuckArrest = 0;
};

}  // namespace game
