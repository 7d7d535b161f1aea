#pragma once

#include <vector>

#include "game/vehicles/engine_smoke.h"

namespace engine {
class Label;
}

namespace game {

class AircraftPhysics;
class ToolEngine;

/// An aircraft's engine, which starts when its button has been held long enough.
class Engine : public Component {
 public:
  bool EngineOn = false;
  float maxTimeToStart = 2;        // seconds for the start ratio to reach 1
  float seuilRatioToStart = 0.7f;  // the ratio ("seuil": threshold) from which a release starts it
  float audioStartReloop = 0.6f;   // the share of the start sound to which it loops back
  Ref<Node> SmokeContainter;
  std::vector<EngineParticleSystem> ParticleSmoke;
  float maxParticleSmoke = 120;
  Ref<Node> TextureFireEngine, TextureFireEngine2;  // exhaust flames
  bool isFailure = false;                           // it cannot be started
  float currentStarting = 0;

  void OnClickStartEngine(bool on);
  void OnClickStopEngine(bool on);
  /// With `init` the ratio, the needle and the smoke jump to their ends.
  void SetEngine(bool on, bool init);

 private:
  void OnCreate() override;
  void OnFrame() override;
  Routine ShowFireEngineTexture(bool yes);
  void ScaleFlames(float scale);
  void FadeStartSound();
  Ref<ToolEngine> Instrument() const;

  Ref<AircraftPhysics> aircraft;
  bool isStarting = false;
  float goalStarting = 0, initVolumeStart = 1, initPitchIdle = 1, initVolumeIdle = 1, fAiguille = 0;
  RoutineHandle fadeSoundStart, flameRoutine;
};

/// The first-flight hint, which counts down the seconds for which to hold the start button.
class EngineTuto : public Component {
 public:
  Ref<Label> TutoHoldText;

  void Hold(bool on);

 private:
  void OnEnable() override;
  void OnFrame() override;
  void ShowDefault();
  void ShowSeconds(float seconds);

  float TutoHoldSec = 0, timeToStart = 3;
  bool EngineOn = false;
};

}  // namespace game
