#pragma once

#include <vector>

#include "game/menus/unlocks/orbit_screen.h"

namespace game {

class SelectionUI;
class SpawnOne;
class VehicleOne;
class VehiclePhysics;

/// One vehicle in the chooser's list.
class VehicleSelectionPrefabUI : public UnlockEntry {
 public:
  Ref<Picture> ImageVehicle;
  Ref<Node> RecommendedObj;
  int ID = 0;  // its position in the list
  Ref<VehicleOne> CurrentVehicle;

  void Setup(int position, Ref<VehicleOne> vehicle, SelectionUI& chooser);
  void RefreshUI();
  void OnClickSelect();

 private:
  Ref<SelectionUI> mySelectUI;
};

/// The vehicle chooser. It parks each selected vehicle at the spawn point, and leaves the last unlocked one there.
class SelectionUI : public OrbitScreen {
 public:
  Ref<Frame> ScrollContent;
  Template VehicleSelectionPrefab;
  Ref<Label> txtGoMission;

  bool SelectionIsMission = false;
  bool isShow = false;
  bool CharacterCannotControl = false;  // the officer is about to board; the control switch clears it
  Config::VehicleTypeEnum VehcileType = Config::VehicleTypeEnum::Airplane;
  Ref<SpawnOne> CurrentSpawn;
  Ref<VehiclePhysics> CurrentVehiclePhysics;
  std::vector<Ref<VehicleOne>> VehicleListSorted;
  Ref<VehicleOne> CurrentVehicle, CurrentVehicleValid;
  int CurrentVehiclePosUi = 0;

  SelectionUI();
  void showSelection(bool yes);
  void RefreshList();
  void SetCurrentSelecton(int position, bool fromUser);
  /// Leaves the chooser: with the chosen vehicle, or cancelling.
  void OnClickGo(bool GO);
  /// Parks the last unlocked choice, or on a cancel the default vehicle. Every way out passes through it.
  void SettleChoice(bool GO);
  void OnClickAdsRewxard() override;
  /// The spawn point's own vehicle, at position 0, is free.
  Unlockable ItemAt(int position) const;

 private:
  void OnStart() override;
  std::string SuccessText(const Unlockable& item) const override;
  void Open();
  void Close();
  void FindSpawn();
  void ListVehicles();
  void CreateNewVehicle(int id);
  void CameraSetNewTarget();
  Routine SetCursorSelection();

  std::vector<Ref<VehicleSelectionPrefabUI>> entries;
};

}  // namespace game
