#pragma once

#include <array>

#include "game/vehicles/vehicle_physics.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// A boat, the player's or an AI's, with its own buoyancy and water drag. It finds its hull ("船"), motor and
/// effects among its children by name. Vectors hold one value per local axis.
class BoatPhysics : public VehiclePhysics {
 public:
  float enginePower = 2000;  // newtons
  float steerPower = 200;    // newton-metres
  float reverseThrust = 0.3f;
  float maxVelocity = 30;         // m/s, the boat's own cap
  float currentMaxVelocity = 30;  // the cap in force; 0 holds the boat
  Vec3 waterLinearDrag{4, 10, 1};
  Vec3 waterAngularDrag{2, 2, 2};
  float dragCoef = 0.01f, dragCoefAngular = 0.05f, dragCoefAngularY = 0.07f;  // per physics step
  float waterLine = 0;        // metres above the surface up to which the hull counts as afloat
  float oscilationTime = 30;  // seconds that one swell lasts
  float oscilationForce = 3;
  Vec3 oscilationVelocityFactor{3, 0, 2};  // x: m/s per degree of pitch
  Vec3 oscilationVelocitySpeed{2, 0, 4};
  Vec2 pitchOscilationMaxAngle{10, 2};  // degrees bow up and bow down
  float rollOscilationMaxAngle = 30;
  bool MoveHandWheel = true;  // the officer's hands follow the steering
  float motorRotationLimite = 60;
  Vec2 motorSoundPitchLimit{0.2f, 1};
  float maxDragEffectOffsetDueToVelocity = 10;
  float waterDragEffectOffset = 0;
  float rayOffset = 4;  // metres above the boat at which the water-line ray starts
  unsigned layerMask = MaskOf(WaterLayer, GroundLayer, MediumLayer, LargeLayer);

  bool engineOn = false;
  float thrust = 0, absThrust = 0, steer = 0;
  bool inWater = true;
  float groundDistance = 0;  // metres above the surface
  Ref<Body> thisRigidbody;

  void SetMaxSpeedInit() override { SetMaxSpeed(maxVelocity); }
  void SetMaxSpeed(float speed) override { currentMaxVelocity = speed; }
  void StopAll() override;

  void InputChangeControl(bool isActive);
  void InputMotor(float force);
  void InputSteer(float force) { steer = force; }
  void InputReset() { thrust = absThrust = steer = 0; }
  void SetEngine(bool on);
  void StartAIPhysics();
  void StartAfterLoadingMission();

 private:
  void OnCreate() override;
  void OnStep() override;
  void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;
  void FindWaterLine();
  void PushAndFloat();
  void RockHull();
  void Damp();
  void AnimateMotor();
  void ShowWake();
  void StartSprays();

  bool isPlayerBoat = true, isBoarded = false;
  bool previousInWater = true, isGroundedWater = false;
  Vec3 velocity, angularVelocity, boatRotation, oscilationAmplitude, oscilationFrequency;
  float oscilationTimer = 0, motorRotation = 0, previousInWaterCount = 0;
  Ref<Node> boat, motor;
  Ref<SoundSource> motorSound;
  Ref<ParticleEmitter> motorWaterEject, leftWaterEject, rightWaterEject, waterDragEffect, waterSplashWave;
  std::array<Ref<ParticleEmitter>, 4> waterSplashEject;
};

}  // namespace game
