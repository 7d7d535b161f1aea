/*
 * Creates the weapon records below the GunsManager and describes how each firearm is assembled.
 * AddWeaponCatalogue runs once per manager and fills the records from the Firearms table, while
 * BuildFirearm runs later, when a record's Prefab is used to fill a node. Grenades follow the same
 * pattern with a template from the ammunition code, and colours are bare records that are also
 * listed in AllColors. AddRecord is the first step for all of them.
 */
#include "content/catalogues/weapons.h"

#include "content/catalogues/economy.h"
#include "content/combat/ammunition.h"
#include "content/kit/effects.h"
#include "content/kit/model_picture.h"
#include "content/models/weapons.h"
#include "content/sounds/weapon_sounds.h"
#include "game/combat/weapons/guns_manager.h"

namespace content {
namespace {

using Weapon = Config::WeaponEnum;
using Category = Config::WeaponTypeUIEnum;
using Handling = Config::WeaponTypeEnum;

// One row of the table below. Kind also decides the handling, automatic fire and ammunition, so
// those have no columns. A row that leaves AimFov out gets 46.
struct Firearm {
  Weapon Id;
  const char* Name;
  Category Kind;
  int Clip;
  int Damage;      // of a bullet, a pellet or a blast
  float Interval;  // seconds between shots
  // Drives both the recoil and the size of the muzzle flash: the Magnum's 9 gives a recoil of 18
  // and 9, and a flash of 0.22 + 0.198 = 0.418.
  float Kick;
  float AimFov = 46;
};

constexpr Firearm Firearms[] = {
    {Weapon::Glock, "Warden 9", Category::Pistol, 17, 26, 0.2f, 3},
    {Weapon::Colt, "Marshal .45", Category::Pistol, 10, 38, 0.24f, 4},
    {Weapon::Magnum, "Rattler .44", Category::Pistol, 6, 70, 0.55f, 9},
    {Weapon::Deagle, "Goliath .50", Category::Pistol, 8, 62, 0.36f, 8},
    {Weapon::M24Snipe, "Heron", Category::Snipe, 5, 130, 1.1f, 4, 10},
    {Weapon::Dragunov, "Taiga", Category::Snipe, 10, 105, 0.55f, 3, 9},
    {Weapon::Awp, "Longbow", Category::Snipe, 8, 300, 1.3f, 4, 7},
    {Weapon::Remington, "Porch 12", Category::Shotgun, 7, 26, 0.85f, 12, 50},
    {Weapon::Sp12, "Breacher", Category::Shotgun, 9, 25, 0.42f, 10, 50},
    {Weapon::Negev, "Hailstorm", Category::LMG, 100, 32, 0.09f, 3, 44},
    {Weapon::Famas, "Bugle", Category::SmallRifle, 25, 27, 0.085f, 2, 40},
    {Weapon::Aks, "Jackal", Category::SmallRifle, 30, 30, 0.14f, 2.4f, 42},
    {Weapon::Scar, "Dune", Category::Rifle, 24, 48, 0.13f, 2.6f, 32},
    {Weapon::M4A1, "Sentinel", Category::Rifle, 30, 36, 0.1f, 1.8f, 35},
    {Weapon::Ak47, "Wolverine", Category::Rifle, 30, 42, 0.16f, 3.2f, 38},
    {Weapon::Mac10, "Gnat", Category::SMG, 32, 18, 0.065f, 1.8f},
    {Weapon::Mp5, "Hornet", Category::SMG, 30, 22, 0.1f, 1.4f, 42},
    {Weapon::Uzi, "Wasp", Category::SMG, 40, 25, 0.115f, 1.7f},
    {Weapon::M72, "Stovepipe", Category::Bazooka, 1, 150, 0.6f, 14},
    {Weapon::CarlGustav, "Thunderhead", Category::Bazooka, 2, 260, 0.9f, 16, 36},
};

// The camera looks down on the officer by this much; aiming brings it nearly level.
constexpr float AimPitch = -7.5f;
// Equal to the default AimFov, so that a row without its own value aims at a sensitivity factor of
// exactly 1. Change the two together.
constexpr float PlainAimFov = 46;

// LMG, SmallRifle, Rifle and SMG share the Rifle handling through the default case, and
// BuildFirearm makes exactly that handling fully automatic. A new category would therefore fire
// automatically unless it gets a case of its own.
Handling HandlingOf(Category kind) {
  switch (kind) {
    case Category::Pistol: return Handling::Pistol;
    case Category::Shotgun: return Handling::Shotgun;
    case Category::Snipe: return Handling::Snipe;
    case Category::Bazooka: return Handling::Bazooka;
    default: return Handling::Rifle;
  }
}

void BuildFirearm(Node& node, const Firearm& arm) {
  auto& gun = node.Add<GunPhysics>();
  gun.ParentColor = WeaponModel(node.AddChild("Model"), arm.Id).Object();
  gun.AllColorTex = WeaponSkins(arm.Id);
  const Pose support = SupportGripOf(arm.Id);
  // One node serves as the left hand's target in both fields, so moving the support grip changes
  // both.
  gun.IKLeftHand = gun.IKLeftHandAI = node.AddChild("Support", support.Position, support.Rotation);
  gun.BulletPos = node.AddChild("Muzzle", MuzzleOf(arm.Id));
  gun.MuzzleFlash =
      effects::Flash(gun.BulletPos->AddChild("Flash", Vec3::Forward * 0.08f), 0.22f + arm.Kick * 0.022f, palette::Gold);
  gun.MuzzleFlash->PlayOnEnable = false;
  gun.MuzzleFlash->Local = true;
  gun.audioShoot = AddSound(node, sounds::Shot(arm.Kind), {.Volume = 0.7f, .Range = 260});
  // Weapons of one category share a shot sound, and the id sets them apart by pitch: the remainder
  // by 4 gives 1.06, 1.02, 0.98 or 0.94.
  gun.audioShoot->Pitch = 1.06f - 0.04f * static_cast<float>(static_cast<int>(arm.Id) % 4);

  gun.FullAuto = HandlingOf(arm.Kind) == Handling::Rifle;
  gun.AmmoType = arm.Kind == Category::Bazooka ? GunPhysics::AmmoEnum::Rocket : GunPhysics::AmmoEnum::Bullet556;
  gun.Damage = arm.Damage;
  gun.FireRate = arm.Interval;
  gun.Recoil = {arm.Kick * 2, arm.Kick, 7};
  gun.AimFOV = arm.AimFov;
  gun.AimZoomOffset = AimPitch;
  // A narrower view turns more slowly, down to a floor. The Scar's 32 gives about 0.70, the sniper
  // rifles fall below 0.3 and are raised to it, and the shotguns' 50 gives about 1.09, as there is
  // no upper limit.
  gun.AimZoomSensibilityX = Max(0.3f, arm.AimFov / PlainAimFov);
}

// The node is named after the enum value, while the record holds the name given here. The caller
// fills in the remaining fields through the returned reference.
GunOne& AddRecord(GunsManager& manager, Weapon id, const char* name) {
  auto& record = manager.Object().AddChild(std::string(NameOf(id))).Add<GunOne>();
  record.Id = id;
  record.Name = name;
  return record;
}

// Pictures are kept in a static array for the whole run, so building the catalogue again reuses
// them. The array ends at Smoke1, so no id beyond that may be passed.
Sprite PictureOf(Weapon id) {
  static std::array<Sprite, static_cast<std::size_t>(Weapon::Smoke1) + 1> pictures;
  Sprite& picture = pictures[static_cast<std::size_t>(id)];
  if (!picture)
    picture =
        ModelPicture([id] { return WeaponMesh(id); },
                     {.Width = 320, .Height = 160, .Yaw = 80, .Pitch = 8, .Materials = {WeaponSkins(id).front()}});
  return picture;
}

}  // namespace

void AddWeaponCatalogue(GunsManager& manager) {
  manager.CurrentEquipment = IssuedWeapons;
  AddRecord(manager, Weapon::None, "Bare hands");
  for (const Firearm& arm : Firearms) {
    GunOne& record = AddRecord(manager, arm.Id, arm.Name);
    record.Type = HandlingOf(arm.Kind);
    record.TypeUI = arm.Kind;
    record.NbAmmo = arm.Clip;
    // The lambda keeps a reference to the row and runs long after this loop. That holds because
    // the table has static storage; a copy made inside the loop would be gone by then.
    record.Prefab = {arm.Name, [&arm](Node& node) { BuildFirearm(node, arm); }};
    record.Screenshot = PictureOf(arm.Id);
  }
  // Only the first entry spells out its type, from which the list's element type is deduced; the
  // other converts to it.
  for (const auto& [id, name] : {std::pair{Weapon::He1, "Grenade"}, {Weapon::Smoke1, "Smoke"}}) {
    GunOne& record = AddRecord(manager, id, name);
    record.Type = Handling::Grenade;
    record.NbAmmo = 5;
    record.Prefab = GrenadeTemplate(id);
    record.Screenshot = PictureOf(id);
  }
  for (const auto& [id, name] : {std::pair{Weapon::ColorDefault, "Default"},
                                 {Weapon::ColorBlue, "Blue"},
                                 {Weapon::ColorRed, "Red"},
                                 {Weapon::ColorWhite, "White"}}) {
    // Colours are GunOne records too, so the pass that prices the guns reaches them. They get
    // neither a prefab nor a screenshot, and AllColors keeps the order written here.
    manager.AllColors.push_back(AddRecord(manager, id, name));
  }
}

}  // namespace content
