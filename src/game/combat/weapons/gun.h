#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/render/material.h"
#include "engine/ui/sprite.h"
#include "game/core/config.h"
#include "game/core/engine_types.h"

namespace game {

class GunSelectionPrefabUI;

/// A weapon's model, in somebody's hand.
class GunPhysics : public Component {
 public:
  enum class AmmoEnum { Bullet556, Rocket };
  static constexpr float ScopedFov = 10;

  int NbAmmo = 30;  // left in the clip
  Ref<Node> IKLeftHand, IKLeftHandAI;
  Ref<Node> BulletPos;  // the muzzle
  bool FullAuto = false;
  int Damage = 25;
  float FireRate = 0.2f;        // seconds between shots
  float AimFOV = 46;            // degrees
  float AimZoomOffset = -4.4f;  // degrees of the camera's pitch while aiming
  float AimZoomSensibilityX = 1;
  Vec3 Recoil{10, 2, 5};
  Ref<SoundSource> audioShoot;
  Ref<ParticleEmitter> MuzzleFlash;
  AmmoEnum AmmoType = AmmoEnum::Bullet556;
  Ref<Node> ParentColor;
  std::vector<MaterialPtr> AllColorTex;

  bool IsScoped() const { return AimFOV <= ScopedFov; }
  /// Ignores a skin that it does not have.
  void SetColor(int color);
  /// The report and the flash.
  void ShowShot();
};

/// A record of the catalogue: a weapon, a kind of grenade or a skin.
class GunOne : public Component {
 public:
  std::string Name;
  Config::WeaponEnum Id = Config::WeaponEnum::None;
  Config::WeaponTypeEnum Type = Config::WeaponTypeEnum::None;
  Config::WeaponTypeUIEnum TypeUI = Config::WeaponTypeUIEnum::None;
  Template Prefab;
  Config::UnlockTypeEnum UnlockType = Config::UnlockTypeEnum::PreUnlocked;
  float UnlockValue = 0;
  Sprite Screenshot;
  int NbAmmo = 0;  // the size of the clip, or the grenades carried
  Ref<GunSelectionPrefabUI> ListItemUI;
  int CurrentColor = 0;

  /// Makes its model in a hand, with a full clip.
  Ref<GunPhysics> CreateIn(Node& holder) const;

 private:
  void OnCreate() override;
};

/// Where a person holds each kind of weapon.
struct WeaponHolders {
  Ref<Node> PistolHolder, RifleHolder, SnipeHolder, ShotgunHolder, BazookaHolder, GrenadeHolder;

  Ref<Node> GetParentByWeaponType(Config::WeaponTypeEnum type) const;
};

/// The points of the officer's model that weapons and the outfit screen's lines attach to.
class GunCharacter : public Component, public WeaponHolders {
 public:
  Ref<Node> HairHolder, FaceHolder, BodyHolder, BodyBottomHolder, CapHolder, GlassHolder;

  Ref<Node> GetParentByAvatarTag(std::string_view tag) const;
};

/// The sounds of handling a weapon.
struct HandlingSounds {
  Ref<SoundSource> audioChangeWeapon, audioChangeWeapon2, audioReload, audioNoAmmo;
  Sound reloadPistol, reloadRocket;

  void PlayReload(const GunOne& weapon) const;
};

class GunCrosshair : public Component {
 public:
  Ref<Frame> DefaultCross, PistolCross, RifleCross, ShotgunCross, SnipeCross, ForbiddenCross;
  Ref<Frame> snip;                            // the scope
  Ref<Frame> snip_L, snip_R, snip_T, snip_B;  // black bands that fill the screen round it
  Ref<Canvas> myCanvas;
  Ref<Frame> CurrentCrosshair;

  /// `lasttype` keeps the scope up behind the sign of a refused shot.
  void ShowCrosshair(Config::WeaponTypeEnum type, Config::WeaponTypeEnum lasttype = Config::WeaponTypeEnum::None);
  void HideCrosshair() { ShowCrosshair(Config::WeaponTypeEnum::None); }
  /// In screen pixels: where every shot and throw goes.
  Vec2 AimPoint() const;
  /// From the game's camera through that point.
  Ray AimRay() const;

 private:
  void FitScopeBands();
};

}  // namespace game
