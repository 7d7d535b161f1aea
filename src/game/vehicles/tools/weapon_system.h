#pragma once

#include "game/prelude.h"

namespace game {

class DemolitionHeliCars;
class DemolitionHeliObject;
class TurretHeli;
class TurretOne;
class WeaponSystem;

/// A homing rocket, tagged "Rocket". It does no damage itself: its targets recognise it. "Vitesse" is speed, and
/// "chercheuse" homing.
class Rocket : public Component {
 public:
  float vitesseZ = 0;                                            // m/s
  float forceZ = 50;                                             // m/s²
  float MAX_VITESSE = 120;                                       // m/s
  float VitesseChercheuseY = 0.06f, VitesseChercheuseX = 0.07f;  // degrees of yaw and pitch per metre flown
  float Life = 4;                                                // seconds
  Template rocketExplosion;
  Ref<Node> currentTarget;
  Ref<WeaponSystem> myWeaponS;  // who fired it: a pod or a turret
  Ref<TurretOne> myTurret;
  bool isDead = false;

  void SetInit(float initSpeed);

 private:
  void OnStep() override;
  void OnContactBegin(const Contact& contact) override;
  void OnTriggerEnter(const Collider& other) override { End(&other); }
  void Home();
  void End(const Collider* struck);
};

/// The helicopter's pod of four rockets. At most one of its mission links is set.
class WeaponSystem : public Component {
 public:
  Ref<Node> m1, m2, m3, m4;  // the rockets on show
  int currentM = 0;
  Template RocketT;
  float timeBeforeLaunch = 0;  // seconds of cooldown left
  Ref<Node> ViseurPos;         // the aiming mark
  float CareInclinaison = 1;   // the share of the pod's pitch that rockets and mark take
  Ref<Node> currentTarget;
  Event<> SetEventRocketMissed;
  Ref<DemolitionHeliCars> myDemolitionHeliCars;
  Ref<DemolitionHeliObject> myDemolitionHeliObjects;
  Ref<TurretHeli> myTurretHeli;

  void Launch();
  void RocketsMissed() { SetEventRocketMissed.Raise(); }
  void Reload();

 private:
  void OnFrame() override;
  void ChooseTarget(Rocket& rocket);
};

}  // namespace game
