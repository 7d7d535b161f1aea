#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace engine {
class Body;
class Flare;
class Light;
struct Mesh;
class MeshView;
class SoundSource;
class Trail;
class Wheel;
}  // namespace engine

namespace driving {

using engine::Ref;

/// One corner of a car.
struct CarWheel {
  Ref<engine::Wheel> Collider{};
  Ref<engine::Node> Model{};      // follows the suspension, the steering and the spin
  Ref<engine::Trail> SkidMark{};  // optional
  bool Front = false;             // front wheels steer; the handbrake holds the others
};

/// The lamps of a car. Any of them may be left out.
struct CarLamps {
  std::vector<Ref<engine::Flare>> Head, Tail, Left, Right;
  Ref<engine::Light> Beam;
};

/// A car's engine, gearbox, brakes and steering, on the node of its body. Players and AI drivers work the same inputs.
class CarController : public engine::Component {
 public:
  enum class Indicator { Off, Left, Right };

  // Inputs
  float gasInput = 0;        // -1 to 1; a negative value reverses once the car has stopped
  float brakeInput = 0;      // 0 to 1
  float steerInput = 0;      // -1 (left) to 1
  float handbrakeInput = 0;  // 0 to 1
  float boostInput = 1;      // multiplies the engine's pull
  bool canControl = true;    // while false the inputs are ignored and the car brakes to a stand
  bool lowBeam = false, highBeam = false;
  Indicator indicator = Indicator::Off;
  bool useExhaustFlame = true;  // it spits fire as it changes up
  bool repairNow = false;       // asks for the dents to be taken out in the next frame

  // Tuning
  float TopSpeed = 210;                      // km/h at which the engine runs out of pull
  float maximumBrideSpeedDefaultInit = 220;  // km/h, the car's base cap ("bride": limiter)
  float maximumBrideSpeedCurrent = 220;      // km/h, the hard cap in force
  float Acceleration = 8;                    // m/s² from a standstill
  float Braking = 13;                        // m/s²
  float Cornering = 19;                      // m/s² that full lock asks of the tyres at speed
  float SteerLock = 36;                      // degrees at a crawl
  float ReverseSpeed = 12;                   // m/s
  int Gears = 5;
  float MinPitch = 0.6f, MaxPitch = 1.9f;  // of the engine sound, at 0 and 7000 rpm

  // Parts
  std::vector<CarWheel> Wheels;
  CarLamps Lamps;
  std::vector<Ref<engine::MeshView>> Panels;  // what a hard contact dents
  Ref<engine::Node> ExhaustFlame;
  Ref<engine::SoundSource> EngineSound, StartSound, SkidSound;
  Ref<engine::Component> carPhysics;  // the game's model of this car, if it has one

  // State
  bool engineRunning = false;
  bool forceStopEngine = false;  // a kill has cancelled the start in progress
  float fuelInput = 0;
  float lastStablePitch = 0, lastStablePitchCount = 0;  // the engine's wobble at the cap

  /// The engine runs one second later, unless it is killed first.
  void StartEngine();
  void KillEngine();

  /// In m/s, negative when reversing.
  float ForwardSpeed() const { return forwardSpeed; }
  float Rpm() const { return rpm; }
  /// From 1; -1 in reverse.
  int Gear() const { return gear; }
  /// The steer input that makes the car follow a bend of that curvature (1 / radius, positive to the right).
  float SteerFor(float curvature) const;

 private:
  struct Pedals {
    float drive, brake, handbrake, steer;
  };

  void OnCreate() override;
  void OnDisable() override;
  void OnStep() override;
  void OnFrame() override;
  void OnContactBegin(const engine::Contact& contact) override;
  void FinishStart();
  Pedals ReadPedals() const;
  float LockAtSpeed() const;
  void Shift(float drive);
  void WorkWheels(const Pedals& pedals);
  void Steady(const Pedals& pedals);
  void Repair();
  void PoseWheels();
  void PlaySounds();
  void ShowLamps(bool powered);

  Ref<engine::Body> body;
  std::vector<std::shared_ptr<const engine::Mesh>> soundPanels;  // their meshes without dents
  float wheelbase = 2.7f;                                        // metres
  float forwardSpeed = 0, sideSpeed = 0, steer = 0, rpm = 0, skid = 0, shiftPause = 0;
  int gear = 1, wheelsDown = 0;
  bool braking = false;
};

}  // namespace driving
