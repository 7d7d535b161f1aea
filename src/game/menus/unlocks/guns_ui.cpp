/*
 * Lets the player browse guns by category, preview them and their colours in hand, and fill two
 * weapon slots. Choices pass through SelectItem, which evaluates the lock, hands the gun to the
 * manager and puts an unlocked gun that the player picked into DraftEquipment. That draft is
 * copied from the manager on opening and returned by OnClickSave, whereas an unlocked colour is
 * stored as soon as it is selected. SetTypeList rebuilds the list, whose entries send their clicks
 * back to SelectItem.
 */
#include "game/menus/unlocks/guns_ui.h"

#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/core/progress.h"
#include "game/menus/widgets.h"

namespace game {
namespace {

using Weapon = Config::WeaponEnum;
using Category = Config::WeaponTypeUIEnum;

// Categories run from 1 to this number, so it serves both as their count and as the last one.
constexpr int CategoryCount = static_cast<int>(Category::Bazooka);
constexpr int Pistols = static_cast<int>(Category::Pistol);
constexpr int TutorialGift = 5000;  // coins
constexpr float RowPitch = 135, ListMargin = 10, LeastListHeight = 280;

GunsManager& Guns() { return *Config::MyGunsManager; }

Unlockable ItemOf(const GunOne& gun) {
  Unlockable item = Unlockable::Keyed(WeaponKey(gun.Id), gun.UnlockType, gun.UnlockValue, gun.Name);
  item.TakesShootingScore = true;
  return item;
}

}  // namespace

void GunSelectionPrefabUI::Setup(Ref<GunOne> gun) {
  CurrentGun = gun;
  // The link back lets SelectItem refresh the badge of the gun's entry.
  gun->ListItemUI = this;
  Name->Text = gun->Name;
  ImageGun->Image = gun->Screenshot;
}

void GunSelectionPrefabUI::RefreshUI() { ShowBadge(ItemOf(*CurrentGun), *Guns().MyGunsUI); }

void GunSelectionPrefabUI::OnClickSelect() { Guns().MyGunsUI->SelectItem(CurrentGun, true); }

void EquipmentUI::SetEquipmentSlot(Ref<GunOne> gun) {
  CurrentWeapon = gun;
  gunImage->Image = gun->Screenshot;
  gunAmmo->Text = std::to_string(gun->NbAmmo);
  gunName->Text = gun->Name;
}

void GunsUI::OnStart() { TimeFirstLaunch(); }

void GunsUI::OnFrame() {
  OrbitScreen::OnFrame();
  // Hands over the gun that was chosen during a weapon change, once that change has ended. It is
  // cleared in the same step, so it is handed over once.
  if (SetWeaponWaitingForChange != Weapon::None && !Guns().isChangeWeapon)
    Guns().SetWeapon(std::exchange(SetWeaponWaitingForChange, Weapon::None));
}

void GunsUI::showGunsUI(bool yes) {
  IsActive = yes;
  yes ? Open() : Close();
}

void GunsUI::Open() {
  BeginTutorial();
  AimAtOfficer();
  TakeOver(true);
  TutoAlreadyInSlot->SetActive(false);
  Init();
  Tuto1->SetActive(showTuto && CurrentType == Pistols);
}

void GunsUI::Close() {
  StopAllRoutines();
  // Drops a choice still waiting, which OnFrame could otherwise put in hand after the screen
  // closes.
  SetWeaponWaitingForChange = Weapon::None;
  TakeOver(false);
  // A weapon that stays in hand may still wear a previewed colour.
  if (Guns().CurrentWeaponPhysics) Guns().ChangeWeaponColor(Guns().CurrentWeapon->CurrentColor);
  Guns().SwitchSpecificWeapon(CurrentSlot);
  Preferences::Save();
}

void GunsUI::BeginTutorial() {
  Tuto2->SetActive(false);
  Tuto3->SetActive(false);
  // Read before the mark is set, so the tutorial and its gift of coins come once.
  showTuto = Preferences::GetInt("TutoGuns") == 0;
  Preferences::SetInt("TutoGuns", 1);
  if (showTuto) Progress::AddCoins(TutorialGift);
}

void GunsUI::Init() {
  DraftEquipment = Guns().CurrentEquipment;
  CurrentSlot = ClampInt(Guns().SwitchWeaponIndex, 0, 1);
  CurrentGun = Guns().GetGunByID(DraftEquipment[CurrentSlot]);
  CurrentColor = 0;
  // Slots count from 1 here and from 0 in CurrentSlot. As the slot is already current, no click is
  // heard.
  OnClickEquipment(CurrentSlot + 1);
  UnlockColor->SetActive(false);
  // A gun whose type comes before the pistols opens the pistol list.
  SetTypeList(std::max(static_cast<int>(CurrentGun->TypeUI), Pistols));
  RefreshEquipmentSlot();
  StartRoutine(SelectHeldWeapon());
}

Routine GunsUI::SelectHeldWeapon() {
  co_await NextFrame();
  // Not a choice by the player, so it makes no sound and leaves the draft as it is.
  SelectItem(CurrentGun, false);
}

// The list

void GunsUI::OnClickCategory(int sens) {
  PlayClick();
  // Moved to a count from 0 for the wrap and back again: a step down from type 1 gives Wrapped(-1,
  // CategoryCount) + 1, which is the last category.
  SetTypeList(Wrapped(CurrentType - 1 + sens, CategoryCount) + 1);
  if (!showTuto) return;
  Tuto1->SetActive(CurrentType == Pistols);
  Tuto2->SetActive(false);
}

void GunsUI::SetTypeList(int type) {
  CurrentType = type;
  CategoryText->Text = UpperCase(NameOf(static_cast<Category>(type)));
  // The old entries go at once, because MarkSelected searches the same node for entries at the end
  // of this method.
  for (const Ref<Node>& entry : ScrollContent->Object().Children()) entry->DestroyNow();
  const auto guns = Guns().GetWeaponsFromType(static_cast<Category>(type));
  ScrollContent->SetSize({ScrollContent->Size().x, Max(LeastListHeight, guns.size() / 2 * RowPitch + ListMargin)})
      .SetOffset({});
  for (const Ref<GunOne>& gun : guns) {
    GunSelectionPrefabUI& entry = *Spawn(GunSelectionPrefab, ScrollContent->Object()).Get<GunSelectionPrefabUI>();
    entry.Setup(gun);
    entry.RefreshUI();
  }
  RefreshSliders();
  MarkSelected();
}

void GunsUI::MarkSelected() {
  for (const auto& entry : ScrollContent->Object().GetAllInChildren<GunSelectionPrefabUI>())
    entry->SelectSprite->SetActive(entry->CurrentGun == CurrentGun);
}

void GunsUI::RefreshAfterShop() {
  if (IsActive) SetTypeList(CurrentType);
}

void GunsUI::SelectItem(Ref<GunOne> item, bool fromUser) {
  if (fromUser) PlayClick();
  if (fromUser && (Tuto1->IsActiveSelf() || Tuto2->IsActiveSelf())) {
    // Picking the Colt moves the tutorial to its second hint, and picking another gun goes back to
    // the first.
    Tuto1->SetActive(item->Id != Weapon::Colt);
    Tuto2->SetActive(item->Id == Weapon::Colt);
  }
  CurrentGun = item;
  // The callback repeats the selection as if the player had clicked, so a gun unlocked this way
  // also goes into the slot.
  CurrentGunIsUnlock = Evaluate(ItemOf(*item), [this, item] { SelectItem(item, true); });
  MarkSelected();
  if (item->ListItemUI) item->ListItemUI->RefreshUI();

  // During a weapon change the choice is kept for OnFrame as well. A later choice replaces it, so
  // the last one wins.
  SetWeaponWaitingForChange = Guns().isChangeWeapon ? item->Id : Weapon::None;
  // A gun already in hand may show a previewed colour, so its own is put back.
  if (Guns().CurrentWeapon == item) Guns().ChangeWeaponColor(item->CurrentColor);
  Guns().SetWeapon(item->Id);
  CurrentColor = ClampInt(item->CurrentColor, 0, static_cast<int>(Guns().AllColors.size()) - 1);
  UnlockColor->SetActive(false);
  RefreshSliders();
  if (CurrentGunIsUnlock && fromUser) PutInSlot(*item);
}

void GunsUI::OnPurchase() {
  // A purchase made outside the second step of the tutorial leaves the hints alone.
  if (!Tuto2->IsActiveSelf()) return;
  Tuto2->SetActive(false);
  Tuto3->SetActive(true);
  showTuto = false;
}

// The slots

void GunsUI::PutInSlot(const GunOne& gun) {
  // 1 - CurrentSlot is the other slot. The same gun may not fill both: with the Colt in slot 0,
  // picking it for slot 1 changes nothing, and a hint and a sound answer instead.
  if (DraftEquipment[1 - CurrentSlot] != gun.Id) {
    DraftEquipment[CurrentSlot] = gun.Id;
    return RefreshEquipmentSlot();
  }
  TutoAlreadyInSlot->SetActive(true);
  // Cancels the timer of an earlier refusal, which would hide the new hint before its 3 seconds
  // are over.
  CancelAllCalls();
  CallAfter(3, &GunsUI::HideTutoAlreadyInSlot);
  Config::MyAirplaneMaps->audioKO->Play();
}

void GunsUI::HideTutoAlreadyInSlot() { TutoAlreadyInSlot->SetActive(false); }

void GunsUI::OnClickEquipment(int slot) {
  if (std::exchange(CurrentSlot, slot - 1) != slot - 1) PlayClick();
  Slot1SelectedImg->Tint = slot == 1 ? SlotOnColor : SlotOffColor;
  Slot2SelectedImg->Tint = slot == 2 ? SlotOnColor : SlotOffColor;
  SlotLine->SetChoice(CurrentSlot);
}

void GunsUI::RefreshEquipmentSlot() {
  Slot1->SetEquipmentSlot(Guns().GetGunByID(DraftEquipment[0]));
  Slot2->SetEquipmentSlot(Guns().GetGunByID(DraftEquipment[1]));
}

void GunsUI::OnClickSave(bool yes) {
  if (yes) {
    // Cancelling skips this block, so the draft is dropped and the manager keeps its equipment.
    Guns().CurrentEquipment = DraftEquipment;
    Preferences::SetInt("equipment1", static_cast<int>(DraftEquipment[0]));
    Preferences::SetInt("equipment2", static_cast<int>(DraftEquipment[1]));
    Guns().SetEquipment();
  }
  Config::MyManageDialog->OnClickGuns(false);
}

// Colours

void GunsUI::OnClickColor(int sens) {
  const auto& colours = Guns().AllColors;
  SelectItemColor(colours[Wrapped(CurrentColor + sens, static_cast<int>(colours.size()))], true);
}

void GunsUI::SelectItemColor(Ref<GunOne> colour, bool fromUser) {
  if (fromUser) PlayClick();
  const auto& colours = Guns().AllColors;
  // The colour has to come from AllColors, since a miss would give an index one past the end,
  // which RefreshSliders then uses.
  CurrentColor = static_cast<int>(std::find(colours.begin(), colours.end(), colour) - colours.begin());
  const bool unlocked = Evaluate(ItemOf(*colour), [this, colour] { SelectItemColor(colour, false); });
  // A locked colour is shown on the weapon below but not recorded, so Close or the next selection
  // of the gun can restore the recorded one.
  if (unlocked) {
    CurrentGun->CurrentColor = CurrentColor;
    Preferences::SetInt("color-" + WeaponKey(CurrentGun->Id), CurrentColor);
  }
  Guns().ChangeWeaponColor(CurrentColor);
  UnlockColor->SetActive(!unlocked);
  RefreshSliders();
}

void GunsUI::RefreshSliders() {
  ColorSlider->SetStep(CurrentColor, static_cast<int>(Guns().AllColors.size()));
  ColorText->Text = Guns().AllColors[CurrentColor]->Name;
  // Types start at 1 and slider steps at 0.
  TypeSlider->SetStep(CurrentType - 1, CategoryCount);
}

}  // namespace game
