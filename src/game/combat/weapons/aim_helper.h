#pragma once

#include <vector>

#include "game/core/config.h"

namespace game {

/// Aim assist: turns the aiming officer towards a soldier who is near the crosshair.
class AimHelper : public Component {
 public:
  static inline Ref<AimHelper> Instance;

  Vec2 AimHelperDistance{3, 6};     // half the window's width and height, in degrees
  float AimHelperDecroche = 0.05f;  // a sideways move of the stick in one frame that breaks the lock
  float AimHelperSpeed = 2;         // per second
  float RefreshHz = 0.5f;           // seconds between searches
  Ref<GunsManager> MyGunManager;

  std::vector<Ref<Node>> AllSoldiers;  // the living, who list themselves
  Ref<Node> CurrentSoldier;
  bool DirectLineOfSight = false;

  void SetKillSoldier(Ref<Node> soldier);
  void Reset();
  /// Degrees of yaw and pitch from the ray to the point. Outside the window's width the pitch reads 100.
  Vec2 CalculAngles(const Ray& ray, Vec3 point) const;
  bool HasDirectLineOfSight(Vec3 from, Vec3 to);

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  void Track(const Ray& aim);
  void Search(const Ray& aim);

  float RefreshCount = 0;
};

}  // namespace game
