#pragma once

#include "game/vehicles/engine_smoke.h"
#include "game/vehicles/vehicle_physics.h"

namespace game {

class ExplodeAll;
class HelicopterPhysics;
class LightsManager;
class SparksEffect;
class WaterSplash;

/// Spins a rotor.
class HeliRotorController : public Component {
 public:
  enum class Axis { X, Y, Z };

  float CoefPale4 = 1;  // multiplies the speed
  Axis RotateAxis = Axis::X;
  Ref<HelicopterPhysics> myHeli;  // once it has crashed the rotor stands still

  /// Degrees per second.
  float RotarSpeed() const { return rotarSpeed; }
  void SetRotarSpeed(float speed) { rotarSpeed = Clamp(speed, 0, 3000); }

 private:
  void OnStart() override;
  void OnFrame() override;

  float rotarSpeed = 0, rotateDegree = 0;
  Vec3 OriginalRotate;
};

/// The helicopter's start button.
class HeliEngine : public Component {
 public:
  void OnClickStartEngine(bool on);
};

/// The helicopter. Its four inputs build up inertia values that lift, push and turn it; its tilt is drawn rather than
/// simulated. A "pale" is a rotor blade.
class HelicopterPhysics : public VehiclePhysics {
 public:
  enum class EngineStatusEnum {
    Engine_OFF = -3,
    Engine_STOP,
    Engine_IDLEGROUND,
    Engine_START = 1,
    Engine_READY,
    Engine_MAX
  };

  // Accelerations in m/s², tilts in degrees, speeds in m/s (the turn in rad/s), inertia rates per second.
  float ALTITUDE_ACC = 30, FORWARD_ACC = 80, TURN_ACC = 10, STRAFE_ACC = 30;
  float FORWARD_TILT_ACC = 16, TURN_TILT_ACC = 30, TURN_TILT_ACCSPEED = 1.4f, STRAFE_TILT_ACC = 15;
  float SimuleDragY = 0.5f;
  float ForceMaxFreefall = 15;
  float FORWARD_MAXSPEED = 70, ALTITUDE_MAXSPEED = 30, TURN_MAXSPEED = 0.66f;
  float STRAFE_MAXSPEED = 14, BACKWARD_MAXSPEED = 14;
  float CRASH_LAND_MAXSPEED = 13, CRASH_MAXSPEED = 25;
  float FORWARD_INERTIE_ACC = 1.2f, TURN_INERTIE_ACC = 3, TURN_INERTIE_ACCMAX = 0.6f;
  float STRAFE_INERTIE_ACC = 3, ALTITUDE_INERTIE_ACC = 1;
  float FORWARD_INERTIE_ATT = 1.5f, TURN_INERTIE_ATT = 3, STRAFE_INERTIE_ATT = 3, ALTITUDE_INERTIE_ATT = 3;
  float rotatePaleStart = 73, rotatePaleIdle = 1100, rotatePaleForce = 400;  // degrees per second
  float rotatePale2Percent = 2;                                              // the tail rotor's multiple
  float forceUp_turbulance = 0.6f, forceTurn_turbulance = 0.5f;
  float StatusEngineIdlePercent = 0.5f;
  float maxParticleSmoke = 65;
  float maxTimeToStart = 2;  // seconds that the smoke fades
  float baseGravity = 14;    // the engine speed that holds it up; the world's gravity once created
  bool CanCrash = true;
  float MissionReduceTurn = 0;  // scales turn and bank; 0 stands for the usual 0.95

  // Inputs, -1 to 1, and the gusts that add to them
  float forceAltitude = 0, forceForward = 0, forceStrafe = 0, forceRight = 0;
  float tempestForward = 0, tempestRight = 0;

  EngineStatusEnum EngineStatus = EngineStatusEnum::Engine_OFF;
  float SpeedForward = 0, SpeedForward01 = 0, SpeedTurn = 0, SpeedStrafe = 0, SpeedAltitude = 0;
  float SpeedEngine = 0, SpeedPale = 0;
  float FORWARD_MAXSPEED_CURRENT = 0, FORWARD_MAXSPEED_SQUARE = 0;
  bool IsOnGround = true;
  bool IsEngineFailure = false, IsPaleContact = false, IsJumpingOut = false;
  bool JumpDontCrash = false;  // it hovers on after the pilot has jumped
  Ref<Node> JumpDirection;     // what he jumps towards

  Ref<HeliRotorController> MainRotorController, MainRotorController2, SubRotorController, MainRotorOmbre;
  Ref<Node> CenterMass;
  Ref<SparksEffect> SparksEffects;
  Ref<Node> Pale1ColForSparks;
  Ref<Node> PropSlow, PropFast, PropSlow2, PropFast2;
  Ref<WaterSplash> WatterSplash;
  Ref<LightsManager> thisLights;
  Ref<ExplodeAll> ExplodeAircraft;
  std::vector<EngineParticleSystem> ParticleSmoke;
  Ref<SoundSource> SoundPale, SoundStartEngine, SoundStopEngine, SoundGroundHit;
  Ref<Body> HelicopterRigid;
  Ref<Node> HelicopterTransform;
  Ref<Node> LadderPos;  // the child "PlayerLadder", from which tools hang
  Ref<Node> CameraPos;  // the mount of the photo camera

  bool GetEngineOn() const override { return EngineStatus >= EngineStatusEnum::Engine_IDLEGROUND; }
  void SetMaxSpeedInit() override { SetMaxSpeed(FORWARD_MAXSPEED); }
  void SetMaxSpeed(float speed) override;
  void StopAll() override;

  void InputChangeControl(bool isActive);
  void InputThrust(float value) { forceAltitude = value; }
  void InputForward(float value) { forceForward = tempestForward + value; }
  void InputTurn(float value) { forceRight = tempestRight + value; }
  void InputStrafe(float value) { forceStrafe = value; }
  void InputAction(bool on);
  void InputResetSoft();
  /// Leaves the collective alone.
  void InputResetSoftTurn();
  void StartEngine(bool on);
  void SetProp(bool fast);
  void statusGround(bool onGround);
  void EngineFailure();
  void JumpOut();
  void FailedCrash(float forceCrashVitesse);
  void FailedWater();
  void OnClickCrash(float i) { FailedCrash(i); }
  void DisableAllDelayed();
  void Restart();

 private:
  void OnCreate() override;
  void OnStep() override;
  void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;
  void OnTriggerEnter(const Collider& other) override;

  void SmoothInputs();
  void RunEngine();
  void Lift();
  void FallWithoutEngine();
  void FallAbandoned();
  void Turn();
  void Push();
  void Tilt();
  void Shake();
  void SpinRotors();
  void EnableRotors(bool on);
  float TurnFactor() const;

  void TryLanding(const Contact& contact);
  void Scrape(Vec3 point, bool sparks);
  void StopScraping();
  void Tumble(Vec3 impulse, float angularDrag);
  void BreakUp(float force, const char* reason);

  float hAltitude = 0, hMove = 0, hStrafe = 0, hTurn = 0;
  Vec2 hTilt;  // bank and nose tilt
  float lastTiltTurn = 0, curForceForward = 0, goalHeight = 0, FORWARD_ACC_CURRENT = 0;
  float countTurb1 = 0, countTurb2 = 0, countTurb3 = 0, addTurbX = 0, addTurbY = 0;
  float initAngularDrag = 0, CountMaxFreefall = 0, JumpOutSpeed = 0, countSoundGround = 0;
  Vec3 ForwardJumpOut, paleContactPos;
};

}  // namespace game
