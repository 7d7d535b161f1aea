#pragma once

#include <vector>

#include "game/menus/turntable.h"
#include "game/menus/unlocks/unlock_screen.h"

namespace game {

class Menu46;

/// One officer of the menu's collection.
class CharacterUIOne : public Component {
 public:
  int Id = 0;
  Config::UnlockTypeEnum UnlockType = Config::UnlockTypeEnum::PreUnlocked;
  float UnlockValue = 0;
  Ref<Picture> Vignette;
  Ref<Node> Lock;
  Ref<Node> Model;  // made when first shown

  Unlockable Item() const { return Unlockable::Keyed(OfficerKey(Id), UnlockType, UnlockValue); }
};

/// The officer selection of the main menu.
class CharacterUI : public UnlockScreen {
 public:
  std::vector<Ref<CharacterUIOne>> AllChars;  // in the order of their ids
  Ref<Menu46> MyMenu;
  Sprite imgActiveSel, imgDesactiveSel;
  Ref<Node> modelParent, TransitionEffect;
  Ref<SoundSource> audioLink;
  Turntable View;

  Ref<CharacterUIOne> thisChar;

  void OnClickVignette(int position);
  void SwitchChar(int position);

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  std::string SuccessText(const Unlockable& item) const override;
  void PlaySuccess() const override;
  void OnCoinsLacking() override {}
};

}  // namespace game
