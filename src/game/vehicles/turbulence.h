#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class HelicopterPhysics;

/// Three waves, whose strengths are drawn anew at intervals.
class TurbulenceWaves : public Component {
 public:
  float turbulenceForce = 1;
  float AmpX = 0.15f, AmpZ = 0.2f, AmpY = 10;
  float Hz = 0.5f;                           // seconds between draws
  float SpeedX = 3, SpeedZ = 2, SpeedY = 2;  // rad/s

  virtual void RandomForce();

 protected:
  void AdvanceWaves(float time);

  float countX = 0, countZ = 0, countY = 0, countRandom = 0;
  float force01X = 0, force01Z = 0, force01Y = 0;
};

/// Shakes the body on its node. The aircraft enables it in flight.
class Turbulence : public TurbulenceWaves {
 public:
  void RandomForce() override;

 private:
  void OnStep() override;
};

/// Gusts that push the helicopter on its node and tug at its controls.
class TurbulenceHeli : public TurbulenceWaves {
 public:
  TurbulenceHeli();

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnStep() override;

  Ref<HelicopterPhysics> thisHeli;
};

/// One wing-tip trail.
class TrailTurbulence : public Component {
 public:
  void SetUpdate(float Amplitude);

 private:
  void OnCreate() override { initPos = Object().LocalPosition(); }

  Vec3 initPos;
};

/// Makes the trails below it shiver.
class TrailTurbulenceManager : public Component {
 public:
  float Speed = 25, Speed2 = 0.5f;
  float Amplitude = 0.03f;  // metres

 private:
  void OnCreate() override { allTrails = Object().GetAllInChildren<TrailTurbulence>(); }
  void OnFrame() override;

  float count = 0, count2 = 0;
  std::vector<Ref<TrailTurbulence>> allTrails;
};

}  // namespace game
