#pragma once

#include <array>
#include <optional>

#include "game/core/utils.h"

namespace game {

/// Turns the officer's head and chest to where he aims, and keeps his left hand on the weapon.
class IKController : public Component {
 public:
  Vec2 MaxAngleChest{50, 50};  // degrees sideways, and up or down
  Vec2 OffsetAngleChest;
  float OffsetAngleChestAIM = 10;

  void SetAimStart();
  void SetAimEnd();

 private:
  void OnCreate() override;
  void AimChest();
  void HoldWeapon();
  Routine AimEnd();

  Ref<Animator> animator;
  float AngleHead = 0;  // 1 while aiming, fading to 0 afterwards
  float HandLeftWWeight = 0;
  float angleChestForWeaponAim = 0;
  Quat AngleChestTarget;
  Param2Point myParam2Point;
};

/// Sets the officer's feet on kerbs, steps and slopes.
class CharacterIK : public Component {
 public:
  float startCastHeight = 0.75f;  // metres above the model's origin
  float distanceToCast = 0.5f;    // and below it
  unsigned groundLayerMask = 0;
  float offSetFromGround = 0;
  float bodySpeed = 0.5f, footSpeed = 0.5f;  // share of the way covered in each frame

 private:
  struct Foot {
    std::optional<Pose> Ground;  // its height over the model, and its slope
    float Lift = 0;              // metres above the animated height
  };

  void OnCreate() override;
  void OnStep() override;
  void PlaceFeet();

  Ref<Animator> animator;
  std::array<Foot, 2> feet;
  float bodyLift = 0;
};

/// Moves the seated officer's hands with the controls.
class CharacterSteer : public Component {
 public:
  float speedSteerLerp = 0.1f;  // seconds
  Ref<Animator> animator;

 private:
  void OnFrame() override;
};

}  // namespace game
