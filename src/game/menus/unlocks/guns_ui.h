#pragma once

#include <array>
#include <vector>

#include "game/menus/unlocks/orbit_screen.h"

namespace game {

class GunOne;
class LineToUIChoice;
class VerticalSlider;

/// One weapon in the loadout's list.
class GunSelectionPrefabUI : public UnlockEntry {
 public:
  Ref<Picture> ImageGun;
  Ref<GunOne> CurrentGun;

  void Setup(Ref<GunOne> gun);
  void RefreshUI();
  void OnClickSelect();
};

/// The view of one equipment slot.
class EquipmentUI : public Component {
 public:
  Ref<Picture> gunImage;
  Ref<Label> gunAmmo, gunName;
  Ref<GunOne> CurrentWeapon;

  void SetEquipmentSlot(Ref<GunOne> gun);
};

/// The weapon loadout. It edits a draft of the two slots, and previews weapons and colours on the officer.
class GunsUI : public OrbitScreen {
 public:
  Ref<Frame> ScrollContent;
  Template GunSelectionPrefab;
  Ref<Node> TutoAlreadyInSlot, UnlockColor, Tuto1, Tuto2, Tuto3;
  Ref<Picture> Slot1SelectedImg, Slot2SelectedImg;
  Color SlotOffColor, SlotOnColor;
  Ref<EquipmentUI> Slot1, Slot2;
  Ref<LineToUIChoice> SlotLine;  // from the list to the slot that it fills
  Ref<Label> ColorText, CategoryText;
  Ref<VerticalSlider> ColorSlider, TypeSlider;

  bool IsActive = false;
  Ref<GunOne> CurrentGun;
  bool CurrentGunIsUnlock = false;
  int CurrentType = 1;  // a `Config::WeaponTypeUIEnum`
  int CurrentColor = 0, CurrentSlot = 0;
  std::array<Config::WeaponEnum, 2> DraftEquipment{};

  void showGunsUI(bool yes);
  void OnClickCategory(int sens);
  void OnClickColor(int sens);
  /// `slot` is 1 or 2.
  void OnClickEquipment(int slot);
  void OnClickSave(bool yes);
  void SelectItem(Ref<GunOne> item, bool fromUser);
  void SelectItemColor(Ref<GunOne> colour, bool fromUser);
  void RefreshAfterShop();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnPurchase() override;
  void Open();
  void Close();
  void Init();
  void BeginTutorial();
  void SetTypeList(int type);
  void MarkSelected();
  void PutInSlot(const GunOne& gun);
  void RefreshEquipmentSlot();
  void RefreshSliders();
  void HideTutoAlreadyInSlot();
  Routine SelectHeldWeapon();

  Config::WeaponEnum SetWeaponWaitingForChange = Config::WeaponEnum::None;
  bool showTuto = false;
};

}  // namespace game
