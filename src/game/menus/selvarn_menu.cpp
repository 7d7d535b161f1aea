/*
 * Stands the player's character in the menu with two weapons, sways it and replays an effect every
 * 5 seconds. OnEnable starts Dress, which spreads the spawning over several frames and skips what
 * is already there, so it can be cut short and run again. OnFrame turns the character once it
 * exists.
 */
#include "game/menus/selvarn_menu.h"

#include "engine/storage/preferences.h"
#include "game/menus/widgets.h"
#include "game/player/avatar.h"

namespace game {
namespace {

constexpr float EffectPeriod = 5;  // seconds

}  // namespace

// Hiding the menu ends the routine, so it starts again until the officer and both weapons are there.
void SelvarnMenu::OnEnable() {
  timeTransitionEffect = EffectPeriod;
  StartRoutine(Dress());
}

Routine SelvarnMenu::Dress() {
  co_await NextFrame();
  if (!thisChar) {
    Template officer =
        Resources::Load(AvatarManager::Instance->Male ? "charmenu/CharacterMenuMale" : "charmenu/CharacterMenuFemale");
    // Gives up on the weapons too; the next enable tries again.
    if (!officer) co_return Log::Error("The menu character is missing");
    officer.Name = "Character";
    thisChar = Spawn(officer, modelParent);
    AvatarManager::Instance->SetCharacter(*thisChar->GetInChildren<AvatarCharacter>());
  }
  co_await NextFrame();
  ShowWeapon(0, *gun1Parent);
  co_await NextFrame();
  ShowWeapon(1, *gun2Parent);
}

void SelvarnMenu::ShowWeapon(int slot, Node& parent) {
  // Slot 0 reads equipment1. With -1 the preset weapon stays, and a parent that has a child gets
  // no second one.
  const int stored = Preferences::GetInt(Format("equipment{}", slot + 1), -1);
  if (stored != -1) CurrentEquipment[slot] = static_cast<Config::WeaponEnum>(stored);
  const WeaponOneMenu* weapon = GetGunByID(CurrentEquipment[slot]);
  if (weapon && parent.ChildCount() == 0) Spawn(weapon->Model, parent);
}

const WeaponOneMenu* SelvarnMenu::GetGunByID(Config::WeaponEnum id) const {
  const auto found = std::ranges::find(AllWeapons, id, &WeaponOneMenu::Id);
  return found == AllWeapons.end() ? nullptr : &*found;
}

void SelvarnMenu::OnFrame() {
  View.Follow();
  // RotateAutoHz acts as radians per second: at 0.5 a full sway takes about 12.6 s. Wrapping at
  // TwoPi leaves the sine unbroken.
  RotateAutoTime = Repeat(RotateAutoTime + Clock::Delta() * RotateAutoHz, Config::TwoPi);
  if (thisChar) thisChar->SetLocalAngles({0, -View.currentRotateView - std::sin(RotateAutoTime) * RotateAutoAmp, 0});
  if ((timeTransitionEffect -= Clock::Delta()) <= 0) ShowTransitionEffect();
}

void SelvarnMenu::ShowTransitionEffect() {
  Restart(*TransitionEffect);
  timeTransitionEffect = EffectPeriod;
}

}  // namespace game
