#pragma once

#include <array>
#include <vector>

#include "game/core/config.h"
#include "game/menus/turntable.h"

namespace game {

/// A weapon's display model.
struct WeaponOneMenu {
  Config::WeaponEnum Id;
  Template Model;
};

/// The main menu's view of the player's officer and his two weapons.
class SelvarnMenu : public Component {
 public:
  Ref<Node> modelParent, gun1Parent, gun2Parent, TransitionEffect;
  std::array<Config::WeaponEnum, 2> CurrentEquipment{};
  std::vector<WeaponOneMenu> AllWeapons;
  std::vector<int> AllMissionsId;  // the story's
  Turntable View;
  float RotateAutoHz = 0, RotateAutoAmp = 0;  // the sway: radians a second, and degrees

  Ref<Node> thisChar;

  const WeaponOneMenu* GetGunByID(Config::WeaponEnum id) const;
  void ShowTransitionEffect();

 private:
  void OnEnable() override;
  void OnFrame() override;
  Routine Dress();
  void ShowWeapon(int slot, Node& parent);

  float timeTransitionEffect = 1;  // seconds
  float RotateAutoTime = 0;
};

}  // namespace game
