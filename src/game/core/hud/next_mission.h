#pragma once

#include <string>

#include "game/core/config.h"

namespace game {

class MissionOne;
class StarsMain;

/// The search compass: an arrow and a distance to the kind of target that the player has picked.
class NextMission : public Component {
 public:
  enum SearchMode { NextUnplayed, NearestMission, Car, Helicopter, Airplane, Boat, HiddenStar, PoliceStation };

  float RefreshCountHz = 5;  // seconds between two searches
  Ref<StarsMain> MyStars;
  Ref<Label> txtMission, txtDistance;
  Ref<Node> imgFleche;  // the arrow
  Ref<Toggle> toggleNextMission, toggleNearestMission, toggleCar, toggleHelicopter, toggleAirplane, toggleBoat;
  Ref<Toggle> toggleStars, togglePolice;

  int Mode = NextUnplayed;
  Ref<Node> currentTarget;

  void RefreshMission();
  void OnClickSearchDialog();
  /// A negative mode closes the dialog without a change.
  void OnClickSearchToggle(int mode);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void AimAtMission(const char* title, Ref<MissionOne> mission);
  template <class Kind>
  void AimAtVehicle(const char* kind);
  void AimAtStar();
  void Finish(const std::string& text);

  std::string stringLine2;
  float refreshCount = 0;
};

}  // namespace game
