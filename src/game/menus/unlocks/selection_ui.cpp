/*
 * Lets the player try vehicles at the spawn point of the one the officer is using. Open finds that
 * spawn, takes over the view, builds the sorted list and selects position 0 a frame later. Each
 * selection checks the lock, replaces the parked vehicle and glides the camera to it, whether or
 * not the vehicle is unlocked. CurrentVehicle is what is being looked at, while
 * CurrentVehicleValid is the last unlocked one. SettleChoice parks the latter on a go, so a locked
 * preview is not taken along.
 */
#include "game/menus/unlocks/selection_ui.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/core/manage_dialog.h"
#include "game/core/manage_mission.h"
#include "game/core/mission_one.h"
#include "game/player/camera_move.h"
#include "game/player/officer/character.h"
#include "game/player/officer/character_interaction.h"
#include "game/player/officer/interactive_object.h"
#include "game/services/ads/admob_manager.h"
#include "game/vehicles/spawn_one.h"
#include "game/vehicles/vehicle_manager.h"
#include "game/vehicles/vehicle_physics.h"

namespace game {
namespace {

using Kind = Config::VehicleTypeEnum;

constexpr float EntryPitch = 237, ListMargin = 40, LeastListWidth = 1280;

// Whatever is not a car, helicopter or boat counts as an airplane, so a new kind of seat needs its
// own test here.
Kind KindOf(Ref<InteractiveObject> seat) {
  if (seat.As<InteractionCar>()) return Kind::Car;
  if (seat.As<InteractionHelicopter>()) return Kind::Heli;
  return seat.As<InteractionBoat>() ? Kind::Boat : Kind::Airplane;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void VehicleSelectionPrefabUI::Setup(int position, Ref<VehicleOne> vehicle, SelectionUI& chooser) {
  ID = position;
  CurrentVehicle = vehicle;
  mySelectUI = chooser;
  Name->Text = vehicle->Name;
  ImageVehicle->Image = vehicle->Screenshot;
}

void VehicleSelectionPrefabUI::RefreshUI() {
  RecommendedObj->SetActive(ID == 0 || CurrentVehicle->IsRecommended);
  ShowBadge(mySelectUI->ItemAt(ID), *mySelectUI);
}

void VehicleSelectionPrefabUI::OnClickSelect() { mySelectUI->SetCurrentSelecton(ID, true); }

SelectionUI::SelectionUI() { SpeedCamMove = 6; }

// An early call fixes the first launch date, from which the waiting rules count.
void SelectionUI::OnStart() { TimeFirstLaunch(); }

void SelectionUI::showSelection(bool yes) {
  isShow = yes;
  yes ? Open() : Close();
}

void SelectionUI::Open() {
  // Taken while the game's camera is still on, so that the glide starts from the view the player
  // had.
  const Pose view = Config::MyCamera->Object().WorldPose();
  // Must come before the lines below, which read the vehicle type and the spawn that it sets.
  FindSpawn();
  TakeOver(true);
  rotateView = {0, Config::MyCharacter->Object().Angles().y, 0};
  backwardUp = Vec3(0, SinDeg(VehcileType == Kind::Boat ? 20 : 12), -1).Normalized();
  targetCam = CurrentSpawn->Object().Position() + Vec3::Up * (VehcileType == Kind::Car ? 0.6f : 0);
  // CameraSetNewTarget glides from wherever myCamera stands, so the camera is first put at the
  // game's view.
  myCamera->Object().SetPose(view);
  CameraSetNewTarget();

  const Ref<MissionOne> mission = CurrentSpawn->myMission;
  if (mission) mission->AllUI->SetActive(false);
  if (SelectionIsMission) {
    txtGoMission->Text = "任务 #" + ManageMission::GetMissionHumanizeId(mission->Id).Text();
  } else {
    txtGoMission->Text = VehcileType == Kind::Car ? "自由闲逛" : "自由飞行";
  }
  ListVehicles();
  RefreshList();
}

void SelectionUI::Close() {
  // Ends a SetCursorSelection that still waits for its frame; it would otherwise select a vehicle
  // after the chooser has closed.
  StopAllRoutines();
  Config::MyCamera->DontPlayAirMoveSound = true;
  TakeOver(false);
  if (const Ref<MissionOne> mission = CurrentSpawn->myMission; mission && mission->isAvailable)
    mission->AllUI->SetActive(true);
  Config::MyManageDialog->RefreshCoinUI();
}

void SelectionUI::FindSpawn() {
  const Ref<InteractiveObject> seat = Config::MyCharacter->interaction->currentInteractiveObject;
  VehcileType = KindOf(seat);
  CurrentVehiclePhysics = seat->thisVehicle;
  CurrentSpawn = CurrentVehiclePhysics->CurrentSpawn;
}

void SelectionUI::ListVehicles() {
  const VehicleManager& catalogue = *Config::MyVehicleManager;
  const auto list = [&](Ref<VehicleOne> vehicle, bool recommended) {
    // The first listing wins. The spawn's own vehicle stays at position 0, and a recommended one
    // keeps its mark when the full catalogue comes by.
    if (Contains(VehicleListSorted, vehicle)) return;
    vehicle->IsRecommended = recommended;
    VehicleListSorted.push_back(vehicle);
  };
  CurrentVehicle = CurrentVehicleValid = catalogue.GetVehicleFromID(CurrentSpawn->GetVehicleID());
  VehicleListSorted = {CurrentVehicle};
  for (const int id : CurrentSpawn->GetRecommendedVehicle()) list(catalogue.GetVehicleFromID(id), true);

  const std::vector<int> blacklist = CurrentSpawn->GetBlacklistVehicle();
  const Ref<AirplaneSpawnOne> airfield = CurrentSpawn.As<AirplaneSpawnOne>();
  const auto all = catalogue.GetAllVehicle(VehcileType);
  // Starts at the second vehicle, so the kind's first one, which SettleChoice parks on a cancel,
  // is listed only if it is the spawn's own or a recommended one. The catalogue must hold at least
  // one vehicle of the kind.
  for (auto vehicle = all.begin() + 1; vehicle != all.end(); ++vehicle) {
    // The blacklist counts for missions only, and is not applied to the recommended vehicles
    // listed above.
    if (SelectionIsMission && Contains(blacklist, (*vehicle)->GetID())) continue;
    // At an airfield, seaplanes and land planes are kept apart: isWater has to match the mission.
    if (airfield && vehicle->As<VehicleOneAirplane>()->isWater != airfield->IsWaterMission) continue;
    list(*vehicle, false);
  }
}

void SelectionUI::RefreshList() {
  if (!isShow) return;
  RefreshUICoinsDefault();
  for (const auto& entry : entries) entry->Object().DestroyNow();
  entries.clear();
  const int count = static_cast<int>(VehicleListSorted.size());
  // Five vehicles need 5 * 237 + 40 = 1225, so the least width of 1280 applies; six need 1462.
  ScrollContent->SetSize({Max(LeastListWidth, count * EntryPitch + ListMargin), ScrollContent->Size().y}).SetOffset({});
  for (int position = 0; position < count; ++position) {
    entries.push_back(Spawn(VehicleSelectionPrefab, ScrollContent->Object()).Get<VehicleSelectionPrefabUI>());
    entries.back()->Setup(position, VehicleListSorted[position], *this);
    entries.back()->RefreshUI();
  }
  StartRoutine(SetCursorSelection());
}

Routine SelectionUI::SetCursorSelection() {
  co_await NextFrame();
  SetCurrentSelecton(0, false);
}

// Position 0 is free whatever the vehicle's own rule says, so the same vehicle can be locked at
// another spawn point.
Unlockable SelectionUI::ItemAt(int position) const {
  const VehicleOne& vehicle = *VehicleListSorted[position];
  const auto rule = position == 0 ? Config::UnlockTypeEnum::PreUnlocked : vehicle.UnlockType;
  return Unlockable::Keyed(VehicleKey(vehicle.GetID()), rule, vehicle.UnlockValue, vehicle.Name);
}

void SelectionUI::SetCurrentSelecton(int position, bool fromUser) {
  // Only a player's repeated click is dropped. Calls from code must go through for the same
  // position, to refresh the lock after a purchase or a list rebuild.
  if (fromUser && position == CurrentVehiclePosUi) return;
  if (fromUser) PlayClick();
  CurrentVehiclePosUi = position;
  CurrentVehicle = VehicleListSorted[position];
  // Holds the vehicle and not its position, because the list may have been rebuilt by the time a
  // video ends. If the vehicle is no longer listed, nothing is selected.
  const auto again = [this, vehicle = CurrentVehicle] {
    const auto listed = std::find(VehicleListSorted.begin(), VehicleListSorted.end(), vehicle);
    if (listed != VehicleListSorted.end())
      SetCurrentSelecton(static_cast<int>(listed - VehicleListSorted.begin()), false);
  };
  if (Evaluate(ItemAt(position), again)) CurrentVehicleValid = CurrentVehicle;
  for (const auto& entry : entries) entry->SelectSprite->SetActive(entry->ID == position);
  entries[position]->RefreshUI();
  // Comes before the camera call, which reads the viewing distance of the vehicle parked here.
  CreateNewVehicle(CurrentVehicle->GetID());
  CameraSetNewTarget();
}

void SelectionUI::CreateNewVehicle(int id) {
  // A vehicle that is already parked stays, so selecting position 0 on opening does not respawn
  // it.
  if (CurrentVehiclePhysics && CurrentVehiclePhysics->Id == id) return;
  if (CurrentSpawn->CurrentVehicle) CurrentSpawn->CurrentVehicle->DestroyNow();
  CurrentSpawn->CreateNewVehicle(Config::MyVehicleManager->GetVehicleFromID(id));
  CurrentVehiclePhysics = CurrentSpawn->CurrentVehicle->Child(0)->Get<VehiclePhysics>();
  // The officer's current seat went with the old vehicle. FindSpawn reads this reference on the
  // next opening, so it must point into the new one.
  Config::MyCharacter->interaction->currentInteractiveObject =
      CurrentVehiclePhysics->goCharacterInterractiveCar->GetInChildren<InteractiveObject>();
}

void SelectionUI::CameraSetNewTarget() {
  const float toFit = CurrentVehiclePhysics->CAMERA_DistanceDefault * 1.1f;
  // Cars are seen from a fixed 6 metres. Others fit their size up to a cap: a default distance of
  // 15 gives 16.5, while 40 gives 44, cut to 30 for an airplane and 20 for a helicopter or boat.
  distanceCam = VehcileType == Kind::Car ? 6 : Min(toFit, VehcileType == Kind::Airplane ? 30 : 20);
  StartGlide(myCamera->Object().WorldPose());
}

void SelectionUI::OnClickGo(bool GO) { Config::MyManageDialog->HideSelection(GO); }

void SelectionUI::SettleChoice(bool GO) {
  CreateNewVehicle((GO ? CurrentVehicleValid : Config::MyVehicleManager->GetAllVehicle(VehcileType).front())->GetID());
  CharacterCannotControl = GO;
}

void SelectionUI::OnClickAdsRewxard() {
  if (AdMob_Manager::instance && AdMob_Manager::instance->rewardIsReady[0]) return UnlockScreen::OnClickAdsRewxard();
  PlayClick();
  Announce("请稍后再试");
}

std::string SelectionUI::SuccessText(const Unlockable& item) const {
  // Indexed by the value of VehicleTypeEnum, so the order and number of names must follow that
  // enum.
  constexpr const char* kinds[] = {"Airplane", "Car", "Helicopter", "Boat"};
  return Format("{} <color=orange>{}</color> 已解锁！", kinds[static_cast<int>(VehcileType)], item.Name);
}

}  // namespace game
