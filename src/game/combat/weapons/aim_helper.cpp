/*
 * Looks for a soldier near the crosshair while the officer aims without a scope, then turns the
 * officer towards him until the lock breaks. Searches are spaced by `RefreshHz`, while tracking
 * runs in every aiming frame. `CurrentSoldier` is the switch between the two, and it also changes
 * how the line of sight is answered.
 */
#include "game/combat/weapons/aim_helper.h"

#include "engine/physics/physics.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/combat/weapons/shoot_manager.h"
#include "game/player/control_manager.h"
#include "game/player/input/pads.h"
#include "game/player/officer/character.h"

namespace game {
namespace {

constexpr Vec3 Chest{0, 1.2f, 0}, Shoulders{0, 1.4f, 0};
constexpr float OutsideWindow = 100;  // degrees

}  // namespace

void AimHelper::OnCreate() {
  if (Instance) return Object().Destroy();
  Instance = this;
}

void AimHelper::Reset() {
  CurrentSoldier = nullptr;
  DirectLineOfSight = false;
}

void AimHelper::SetKillSoldier(Ref<Node> soldier) {
  std::erase(AllSoldiers, soldier);
  Reset();
}

void AimHelper::OnLateFrame() {
  const Ref<GunPhysics> weapon = MyGunManager->CurrentWeaponPhysics;
  // These returns leave `CurrentSoldier` alone, so a lock is taken up again, and tested by Track,
  // at the next aiming frame.
  if (!Config::AimHelper || AllSoldiers.empty() || !weapon || weapon->IsScoped() || !Config::MyCharacter) return;
  if (MyGunManager->AimStatus != GunsManager::AimEnum::Aiming) return;

  const Ray aim = MyGunManager->Crosshair->AimRay();
  if (CurrentSoldier) return Track(aim);
  RefreshCount += Clock::Delta();
  if (RefreshCount < RefreshHz) return;
  RefreshCount = 0;
  Search(aim);
}

void AimHelper::Track(const Ray& aim) {
  const Vec2 angles = CalculAngles(aim, CurrentSoldier->Position() + Chest);
  const bool pulledAway = Abs(Config::MyControl->ctrlAimStickChar->deltaPosition.x) > AimHelperDecroche;
  // The pitch of 100 that CalculAngles gives outside the width ends the lock here too.
  if (!HasDirectLineOfSight(aim.Origin, CurrentSoldier->Position() + Shoulders) || angles.y > AimHelperDistance.y ||
      pulledAway) {
    return Reset();
  }
  // Turns by a share of what is left, so it slows as it closes in: 2 degrees off at speed 2 gives
  // 4 degrees per second. Pitch stays with the player.
  Config::MyCharacter->Object().Rotate({0, angles.x * Clock::Delta() * AimHelperSpeed, 0});
}

void AimHelper::Search(const Ray& aim) {
  std::erase_if(AllSoldiers, [](const Ref<Node>& soldier) { return !soldier; });
  // Goes from the newest entry back and takes the first that fits, not the nearest. The angle is
  // tested first, which spares a ray for soldiers outside the window.
  for (auto soldier = AllSoldiers.rbegin(); soldier != AllSoldiers.rend() && !CurrentSoldier; ++soldier) {
    const Vec3 feet = (*soldier)->Position();
    if (Abs(CalculAngles(aim, feet + Chest).y) < AimHelperDistance.y &&
        HasDirectLineOfSight(aim.Origin, feet + Shoulders)) {
      CurrentSoldier = *soldier;
    }
  }
}

Vec2 AimHelper::CalculAngles(const Ray& ray, Vec3 point) const {
  const Vec3 toPoint = point - ray.Origin;
  const float yaw = SignedAngle(ray.Direction.Flat(), toPoint.Flat(), Vec3::Up);
  return {yaw, Abs(yaw) >= AimHelperDistance.x ? OutsideWindow : SignedAngle(ray.Direction, toPoint, Vec3::Right)};
}

bool AimHelper::HasDirectLineOfSight(Vec3 from, Vec3 to) {
  const ShootManager& shots = *MyGunManager->MyShootManager;
  if (Distance(from, to) > shots.MaxDistance) {
    // Once a soldier is locked no ray is cast: the stored answer is returned, and only the
    // distance can turn it false.
    DirectLineOfSight = false;
  } else if (!CurrentSoldier) {
    const auto hit = Physics::Linecast(from, to, {.Layers = shots.layerBulletMask});
    // A hit on an enemy counts as a clear view, as the line ends inside the soldier himself.
    DirectLineOfSight = !hit || hit->Other->HasTag(Tag::Enemy) || hit->Other->HasTag(Tag::EnemyHead);
  }
  return DirectLineOfSight;
}

}  // namespace game
