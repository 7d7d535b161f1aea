#pragma once

#include "game/vehicles/vehicle_physics.h"
#include "packages/driving/car_controller.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class DestructableCarPart;
class InteractionCar;
class LightsManagerCar;

/// The player's car. It works the car controller on its node, and adds nitro, fuel, damage and the rules of contact.
/// `Speed` is signed, and the speed caps are in km/h ("bride": limiter).
class CarPhysics : public VehiclePhysics {
 public:
  static constexpr float COEF_BOOST_SPEED = 1.35f;
  static constexpr float SPEED_REACH_BOOSTSPEED = 0.5f;  // per second

  std::vector<Ref<DestructableCarPart>> destructRight, destructLeft;
  Ref<Node> DoorLeft;  // holds the door until it is torn off
  Ref<InteractionCar> interactionCar;
  Ref<Node> SteerModel;
  Ref<Node> LittleExplosionEffect;
  std::vector<Ref<ParticleEmitter>> waterWheels;
  Ref<SoundSource> myAudioWater;
  Template heliSplash;

  float FuelDecrease = 0.0001f;  // per metre
  float TimeBwt2Destruct = 2;    // seconds after a contact in which others do nothing
  float DamageIntensity = 0.05f;
  float SpeedUseNos = 0.3f;  // charge per second
  float SpeedRecoveryNos = 0.3f;

  float maximumBrideSpeed = 0;  // the cap without nitro
  float goalMaxSpeed = 0;       // where the live cap is heading
  float Nos = 1;
  bool wantToUseNos = false;
  float goalSteer = 0, currentSteer = 0;
  Ref<driving::CarController> driveController;
  Ref<Body> thisRigidbody;
  Ref<ParticleEmitter> SpeedTrail;
  Ref<LightsManagerCar> thisLights;

  void SetMaxSpeedInit() override { SetDefaultMaxspeed(); }
  void SetMaxSpeed(float speed) override { SetCustomMaxspeed(speed); }
  void StopAll() override;
  void StartAll() override;

  void InputChangeControl(bool isActive);
  void InputMotor(float force);
  void InputSteer(float force);
  float InputGetSteer() const { return currentSteer; }
  /// The handbrake.
  void InputBreak(float force) { driveController->handbrakeInput = force; }
  void InputNos(bool nos);
  void InputStartEngine(bool start);
  void InputReset();
  void StartAfterLoadingMission() { InputStartEngine(true); }
  void SetNosSpeed(bool yes);
  void AddInertie(bool yes);
  void SetDefaultMaxspeed();
  void SetCustomMaxspeed(float maxs);
  float GetRealMaxspeed() const { return driveController->TopSpeed; }
  void SetRealMaxspeed(float speed) { driveController->TopSpeed = speed; }
  void NewCarDamage(float intensity) { Damage = Max(0, Damage - DamageIntensity * intensity); }
  void FailedWater() { Fail(true); }
  void FailedDamage() { Fail(false); }
  void Explode(bool playsound);
  void ResetAndRepare();
  void ResetPhysics();
  bool isDoorLeftDestroyed() const { return DoorLeft->ChildCount() == 0; }
  /// Switches the siren of the player's car, and its button.
  void ForceSiren(bool yes);
  void DisableAllDelayed() { SetSimulated(false); }
  void StopWaterEffect();

 private:
  void OnCreate() override;
  void OnStart() override { SetDefaultMaxspeed(); }
  void OnStep() override;
  void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void SetSimulated(bool on);
  void SetSpeedTrail(bool on);
  void UpdateNos();
  void UpdateWater();
  void TearPartOff(Vec3 point);
  void Fail(bool inWater);

  float WaitUntilNextDestruct = 0;
  Vec3 rotationSteer, currentVel, currentVelAngle;
  bool isSpeedTrailActive = false;
  Config::GroundEnum onSurface = Config::GroundEnum::None;
};

}  // namespace game
