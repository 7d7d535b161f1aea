#pragma once

#include "game/vehicles/tools/hanging_tool.h"

namespace engine {
class ParticleEmitter;
class SoundSource;
}  // namespace engine

namespace game {

class CanadairAircraft;
class CtrlButton;

/// A load of water that is scooped up and poured out, shown on the mission's progress bar.
class WaterLoad {
 public:
  bool isInWater = false;
  bool isEjectWater = false;
  float FillwaterCL = 0;         // 0 to 1
  float FillWaterSpeed = 0.14f;  // per second
  Ref<SoundSource> audioWaterfall, audioGetWaterIdle;
  Ref<ParticleEmitter> WaterFall;

 protected:
  void Fill(Component& owner, float rate);
  void FadeFillingSound(Component& owner);
  /// True on the frame in which it runs empty.
  bool Pour();
  /// False when the button has to spring back.
  bool SetPouring(bool on, bool fromPC);
  void ShowLoad() const;
  static void SpringBack(CtrlButton& button);

 private:
  RoutineHandle fillingFade;
};

/// The helicopter's water bucket.
class Bucket : public HangingTool, public WaterLoad {
 public:
  Ref<SoundSource> audioGetWaterStart;

  /// `fromPC` is set when the tool itself, not the player, ends the pouring.
  void EjectWater(bool on, bool fromPC);

 private:
  void OnCreate() override { ShowLoad(); }
  void OnStep() override;
  void OnFrame() override;
  void OnTriggerEnter(const Collider& other) override;
  void OnTriggerExit(const Collider& other) override;
  void SecondButtonOff();

  float newY = 0, lastY = 0;
  int waterOverlaps = 0;  // a bounce lifts only some of its colliders out
};

/// A water bomber's tank, which fills while the aircraft skims the water.
class BucketAircraft : public Component, public WaterLoad {
 public:
  bool isInFire = false;
  Ref<CanadairAircraft> myCanadairMission;

  void EjectWater(bool on, bool fromPC);

 private:
  void OnCreate() override;
  void OnStep() override;
  void OnFrame() override;
  void OnTriggerEnter(const Collider& other) override { SetInFire(other, true); }
  void OnTriggerExit(const Collider& other) override { SetInFire(other, false); }
  void SetInFire(const Collider& other, bool inFire);
  void SecondButtonOff();
};

}  // namespace game
