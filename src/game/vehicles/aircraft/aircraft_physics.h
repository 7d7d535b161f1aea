#pragma once

#include "game/vehicles/vehicle_physics.h"

namespace engine {
class Animator;
class ParticleEmitter;
class Wheel;
}  // namespace engine

namespace game {

class AntiRollBar;
class Engine;
class ExplodeAll;
class LightsManager;
class WaterSplash;

/// The fixed-wing aircraft. In flight its attitude is set directly and the throttle moves its speed cap; on the ground
/// and on water it rolls on wheels. "Décroche" is the stall, "hélice" a propeller, "aile" a wing.
class AircraftPhysics : public VehiclePhysics {
 public:
  enum class StatusEnum { Ground, Fly, Water };
  using OnActionBT = Event<bool>;

  StatusEnum Status = StatusEnum::Ground;
  StatusEnum StatusInit = StatusEnum::Ground;  // applied at each entry

  // Inputs
  float Pitch = 0;   // negative pulls the nose up
  float Roll = 0;    // positive banks and turns right
  float Thrust = 0;  // negative reverses on the ground
  bool Breaks = false;
  bool AutoHandBrake = false;

  bool EasyPitch = true;  // the easy flight model
  bool EasyRoll = true;   // the hard model levels its wings
  bool InitEngineOn = true;
  bool DisableFly = false;
  bool DisableThrust = false;
  bool hasAnimGear = true;
  bool hasWaterLanding = true;  // floats, which cannot land on the ground
  bool GearON = true;
  bool FixHorizontalAngle = false;  // the model sits on its tail while on the ground
  float HorizontalAngle = -10;
  int inversePitch = 1;
  float MODELE_MAXANGLE = 30;  // degrees that the surfaces deflect

  // Flight. Speeds in m/s, forces as accelerations, angles in degrees, rates per physics step.
  float THRUST_MAXSPEED = 26;
  float THRUST_GOAL_ACC = 0.006f;
  float THRUST_MINAIR_RATIOSPEED = 0.53f;
  float TRHUST_FORCE_DECROCHE = 20;
  Curve THRUST_DECROCHE_CURVE;   // stall by `Speed01`
  Curve ALLCONTROL_SPEED_CURVE;  // authority by `Speed01`
  float SPEEDPOURCENT_ASCENSION = 0;
  Curve COEF_ASCENSION_CURVE;  // by the share of full pitch
  float PITCH_EZ_SPEED = 50, PITCH_EZ_MAX = 25, PITCH_EZ_ATT = 1, PITCH_EZ_FORCE_SUP = 1;
  float PITCH_HD_SPEED = 0.6f, PITCH_HD_GOAL_ACC = 0.3f;
  Curve PITCH_HD_BYSPEED_CURVE;
  float ROLL_EZ_SPEED = 30, ROLL_EZ_MAX = 30, ROLL_EZ_ATT = 0.8f;
  float ROLL_HD_SPEED = 1.3f, ROLL_HD_GOAL_ACC = 0.3f;
  float TURN_EZ_FORCE = 1200, TURN_DECROCHE = 6;
  float TURN_HD_SPEED = 0.5f, TURN_HD_FORCE_DECROCHE = 0.5f;

  // Ground, water and landing. Ratios are shares of the top speed.
  Curve GROUND_THRUST_CURVE;
  float THRUST_MAXSPEED_BACK = 5;
  float GROUND_TAKEOFF_RATIOSPEED = 0.7f;
  float GROUND_LAND_RATIOSPEEDFWD_BEFORECRASH = 0.9f;
  float GROUND_LAND_RATIOSPEEDDOWN_BEFORECRASH = 0.25f;
  float GROUND_RATIOSPEED_BEFORECRASH = 0.5f;
  float GROUND_WAIT_TAKEOFF = 1.5f, FLY_WAIT_CRASH = 1;  // seconds
  float AIR_DRAG = 1.4f, GROUND_DRAG = 0.2f, GROUND_BREAK_DRAG = 1.2f;
  float GROUND_TURN_MAX = 17;
  Curve GROUND_TURN_CURVE;  // steering share by `Speed01`
  float GROUND_ANTIBAR = 5000;

  // Derived by `SetMaxSpeed`
  float THRUST_MAXSPEED_REALMAX = 0, THRUST_MAXSPEED_CURRENT = 0;
  float THRUST_FORCE = 50, GROUND_THRUST_FORCE = 10;
  float GROUND_TAKEOFF_SPEED = 0;
  float GROUND_LAND_SPEEDFWD_BEFORECRASH = 0, GROUND_LAND_SPEEDDOWN_BEFORECRASH = 0, GROUND_SPEED_BEFORECRASH = 0;
  float DELTASPEED_ASCENSION = 0;

  float currentThrustCmd = 0;
  bool IsJumpingOut = false;
  OnActionBT onActionBT;
  float colisionSpeedFwd = 0, colisionSpeedDown = 0;  // m/s at the last touchdown or contact

  Ref<Engine> MyEngine;
  Ref<Wheel> FrontWheel;
  Ref<Node> COM;
  Ref<LightsManager> thisLights;
  Ref<ExplodeAll> ExplodeAircraft;
  Ref<WaterSplash> WatterSplash;
  Ref<Animator> AnimGear;
  Ref<Node> WaterEffect;
  std::vector<Ref<Node>> allDestructibleGears;
  Ref<Node> TrailerEffect, TrailerAutonome, MainModel;
  Ref<Node> ModelePitchL, ModelePitchR, ModeleRollL, ModeleRollR, ModeleRollL2, ModeleRollR2;
  Ref<Node> ModeleRudder, ModeleRudder2, ModeleRudder3, ModeleWheelF;
  Ref<Node> ModeleHelice, ModeleHelice2, ModeleHelice3, ModeleHelice4, ModeleHeliceFast, ModeleHeliceFast2;
  Ref<SoundSource> AudioStartProp, AudioLoopProp, myAudioWind, myAudioGear, myAudioWater, myAudioWheel, myAudioBrake,
      myAudioGrounding;

  bool GetEngineOn() const override;
  void SetMaxSpeedInit() override { SetMaxSpeed(THRUST_MAXSPEED); }
  void SetMaxSpeed(float speed) override;
  void StopAll() override;

  void InputChangeControl(bool isActive);
  void InputAction(bool on) { onActionBT.Raise(on); }
  void InputResetSoft() { Pitch = Roll = Thrust = 0; }
  void GearOnOff(bool status);
  bool BreaksOnOff(bool status) { return Breaks = status; }
  void JumpOut();
  void SetHasWaterLanding();
  void SetFastProp(bool yes);
  void FailedCrash(float forceCrashVitesse);
  void FailedWater();
  void DisableAllDelayed() { SetSimulated(false); }
  void Restart();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnStep() override;
  void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void SetSimulated(bool on);

  void AirThrustStep();
  float StayAloft();
  void EasyFlightStep();
  void HardFlightStep();
  void MeasureSpeed();
  void MeasureClimb(float fullPitch);
  void FallAbandoned();

  void GroundThrustStep();
  void TaxiStep();
  void LandingCheck();
  void SwitchSurface(StatusEnum surface);
  void SwitchGround(bool start);
  void SwitchFly();
  void SwitchWater();
  void SetSpray(bool on);
  void BreakUp(float force, const char* reason);

  void AnimateSurfaces();
  void AnimatePropellers();
  void ShowPropellers(bool fast);

  Ref<Body> body;
  Ref<AntiRollBar> myAntiRoll;
  std::vector<Ref<Wheel>> AllWheel;
  std::vector<Ref<ParticleEmitter>> WaterRLR;
  Vec2 tyreGrip;             // forward and sideways, as authored on the front wheel
  float COEF_ASCENSION = 0;  // positive nose down
  float currentPitchCmd = 0, currentRollCmd = 0, currentDrag = 0, takeoffPitch = 0;
  float currentGroundWait = 0, currentFlyWait = 0;
  float JumpOutSpeed = 0, CountMaxFreefall = 0, mainTransformYrot = 0;
  bool fastProp = false, audioOnceBrake = false, bTrailerAile = false;
};

/// Runs a gear animation forwards (down) or backwards from where it stands.
void MoveGear(Animator& gear, bool down);

}  // namespace game
