#pragma once

#include "game/core/engine_types.h"

namespace engine {
class Trail;
}

namespace game {

/// A hand grenade. It is inert until it is thrown.
class GrenadePhysics : public Component {
 public:
  enum class GrenadeEnum { He, Smoke };

  GrenadeEnum AmmoType = GrenadeEnum::He;
  float Life = 3;             // seconds of fuse
  float ForceZ = 28;          // m/s towards the aim, at full strength
  float ForceY = 5;           // m/s upwards
  float RadiusExplosion = 7;  // metres
  int Damage = 200;
  Ref<SoundSource> audioThrow, audioRoll;
  Template ExplosionFX;
  Ref<engine::Trail> Trail;

  void AwakeMe();
  void StartThrow();

 private:
  void OnCreate() override { SetFlying(false); }
  void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void SetFlying(bool yes);

  bool isDead = false, playRollOnce = false;
};

/// A launcher's rocket, which flies straight.
class RocketGun : public Component {
 public:
  float RadiusExplosion = 5;  // metres
  float MAX_VITESSE = 120;    // m/s
  float forceZ = 50;          // m/s²
  float Life = 4;             // seconds
  int Damage = 0;             // the launcher's
  Template rocketExplosion;

  void SetInitSpeed(float initSpeed);

 private:
  void OnCreate() override;
  void OnStep() override;
  void OnContactBegin(const Contact& contact) override;
  void Burst();

  float vitesseZ = 0;
  bool isDead = false;
};

}  // namespace game
