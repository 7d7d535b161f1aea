/*
 * Joins the catalogue of weapons to what is seen in play. A GunOne record spawns its GunPhysics
 * model into a holder chosen by weapon type, and the crosshair shows the frame for that type. The
 * position of the current frame is also where shots are aimed, so it is kept even when no frame is
 * visible.
 */
#include "game/combat/weapons/gun.h"

#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "game/player/camera_move.h"

namespace game {

using WeaponType = Config::WeaponTypeEnum;

void GunPhysics::SetColor(int color) {
  // The index may come from stored preferences; one outside the list leaves the model's materials
  // as they are.
  if (color < 0 || color >= std::ssize(AllColorTex)) return;
  for (const Ref<MeshView>& view : ParentColor->GetAllInChildren<MeshView>()) view->SetMaterial(AllColorTex[color]);
}

void GunPhysics::ShowShot() {
  audioShoot->PlayOneShot(audioShoot->Clip);
  MuzzleFlash->Play();
}

void GunOne::OnCreate() { CurrentColor = Preferences::GetInt(Format("color-gun-{}", NameOf(Id))); }

Ref<GunPhysics> GunOne::CreateIn(Node& holder) const {
  const Ref<GunPhysics> weapon = Spawn(Prefab, holder).SetLocalScale(Vec3::One * 0.99f).Get<GunPhysics>();
  // A new model starts with the record's full clip; rounds left in the model it replaces are not
  // carried over.
  weapon->NbAmmo = NbAmmo;
  return weapon;
}

Ref<Node> WeaponHolders::GetParentByWeaponType(WeaponType type) const {
  switch (type) {
    case WeaponType::Pistol: return PistolHolder;
    case WeaponType::Rifle: return RifleHolder;
    case WeaponType::Snipe: return SnipeHolder;
    case WeaponType::Shotgun: return ShotgunHolder;
    case WeaponType::Bazooka: return BazookaHolder;
    case WeaponType::Grenade: return GrenadeHolder;
    // GunsManager::ChangeWeapon dereferences the result, so each type that can be carried needs
    // its own case.
    default: return {};
  }
}

Ref<Node> GunCharacter::GetParentByAvatarTag(std::string_view tag) const {
  if (tag == "hair") return HairHolder;
  if (tag == "face") return FaceHolder;
  if (tag == "body") return BodyHolder;
  if (tag == "bodybottom") return BodyBottomHolder;
  if (tag == "cap") return CapHolder;
  return tag == "glass" ? GlassHolder : nullptr;
}

void HandlingSounds::PlayReload(const GunOne& weapon) const {
  audioReload->Clip = weapon.Type == WeaponType::Bazooka ? reloadRocket : reloadPistol;
  audioReload->Play();
}

void GunCrosshair::ShowCrosshair(WeaponType type, WeaponType lasttype) {
  Ref<Frame> shown;
  switch (type) {
    case WeaponType::None: shown = DefaultCross; break;
    case WeaponType::Pistol: shown = PistolCross; break;
    case WeaponType::Rifle:
    case WeaponType::Bazooka: shown = RifleCross; break;
    case WeaponType::Snipe: shown = SnipeCross; break;
    case WeaponType::Shotgun: shown = ShotgunCross; break;
    case WeaponType::Forbidden:
      shown = ForbiddenCross;
      // The sign takes over the place of the crosshair in use, so the aim point does not move.
      // This needs an earlier call to have set `CurrentCrosshair`.
      shown->Object().SetPosition(CurrentCrosshair->Object().Position());
      break;
    default: break;
  }
  for (const Ref<Frame>& cross : {DefaultCross, PistolCross, RifleCross, ShotgunCross, SnipeCross, ForbiddenCross}) {
    cross->Object().SetActive(cross == shown);
  }
  // Has to follow the loop, which has just switched the scope off.
  if (type == WeaponType::Forbidden && lasttype == WeaponType::Snipe) SnipeCross->Object().SetActive(true);
  if (SnipeCross->Object().IsActiveSelf()) FitScopeBands();
  // For a type without a crosshair the previous one is hidden but stays current, and AimPoint goes
  // on working.
  if (shown) CurrentCrosshair = shown;
}

void GunCrosshair::FitScopeBands() {
  // The scope's low corner gives the margin in pixels, and dividing by the canvas scale gives
  // canvas units. The extra unit overlaps the scope's edge: 240 pixels at scale 2 make a band of
  // 121. A margin of one pixel or less needs no band.
  const Vec2 margin = snip->ScreenRect().Low();
  const Vec2 size = margin / myCanvas->ScaleFactor();
  for (const Ref<Frame>& band : {snip_L, snip_R}) band->SetExtraSize({size.x + 1, 0}).Object().SetActive(margin.x > 1);
  for (const Ref<Frame>& band : {snip_T, snip_B}) band->SetExtraSize({0, size.y + 1}).Object().SetActive(margin.y > 1);
}

Vec2 GunCrosshair::AimPoint() const { return CurrentCrosshair->Object().Position().XY(); }

Ray GunCrosshair::AimRay() const { return Config::MyCamera->thisCam->ScreenPointToRay(AimPoint()); }

}  // namespace game
