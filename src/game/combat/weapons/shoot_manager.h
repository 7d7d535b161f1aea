#pragma once

#include <optional>
#include <vector>

#include "engine/physics/contact.h"
#include "game/combat/weapons/gun.h"

namespace game {

class ShootingTrainingTarget;

/// Turns the player's trigger pulls into hits, rockets and thrown grenades.
class ShootManager : public Component {
 public:
  int NbShoot = 0;
  Template Bullet556, BulletRocket;
  Template ImpactGeneric, ImpactWater, ImpactBlood;
  float MaxDistance = 300;  // metres
  LayerMask layerBulletMask = 0;
  Ref<GunsManager> MyGunManager;

  void ShootBullet556();
  void ShootRocket();
  void ThrowGrenade();

 private:
  /// What the rays of one shot have found so far.
  struct Shot {
    bool Refused = false;
    Ref<ShootingTrainingTarget> Target;
  };

  Routine KeepFiring(void (ShootManager::*fire)());
  bool RanDry();
  void FireBullets();
  void FireRocket();
  /// Applies a hit, and returns the mark that it leaves.
  const Template& Resolve(const Hit& hit, Vec3 direction, Shot& shot);
  void SpendRound();
  Routine ShowRefusal();
  Routine Throw();

  RoutineHandle SetDefautCrosshairDelayCO;
};

/// The rays of one shot: `main`, and for a shotgun four more round it.
std::vector<Ray> RaysOfShot(const Ray& main, Config::WeaponTypeEnum type);

/// Seconds to wait after the shot that was due at `due`, which becomes the time of the next. Intervals run from when
/// each shot was due, not from the frame that fired it, so a weapon keeps its rate at any frame rate; a shot that came
/// more than an interval late starts the count anew.
float NextShotIn(double& due, float interval);

/// Knocks a collider away if it is a loose prop. Bullets have force 1, blasts 2.
void PushIfLoose(const Collider& collider, Vec3 direction, float force);

/// A tracer. It also leaves the mark where its bullet has hit.
class Bullet : public Component {
 public:
  float Speed = 150;  // m/s
  Ref<Node> Trail;

  /// `IncreaseDecalSize` makes the hole large enough to be seen from a vehicle's camera.
  void Init(Vec3 to, const std::optional<Hit>& hit, const Template* Decal, bool IncreaseDecalSize, Ref<Node> parent,
            float fov);

 private:
  void OnCreate() override;
  void OnFrame() override;

  Vec3 PosTo;
  float Lifetime = 0;
};

}  // namespace game
