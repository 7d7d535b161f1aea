#pragma once

#include "game/core/airplane_maps.h"
#include "game/core/instructor.h"

namespace game {

class Debrief;

/// Runs one visit to the headquarters: its buttons, the guided first visits and the tips of each area.
class PoliceDepartmentScene : public Instructor {
 public:
  Ref<Node> CanvasAll, CanvasBouttons, CanvasExitConfirmation;
  Ref<Picture> FadeOut;
  Ref<Node> CloseDoorsGO;
  Ref<Node> TipsVestiaireGO;  // "vestiaire": the changing room
  Ref<Node> TipsGunsGO, TipsMissionsGO, TipsExitGO;
  Ref<Node> TutoMission, TutoMiniMission;
  Ref<Node> TutoArrowChange, TutoArrowWeapon, TutoArrowExit;
  Ref<Node> Spawn, SpawnGuns, SpawnAvatar;
  Ref<Debrief> MyDebrief;

  int FirstLaunch = 0;         // the number of earlier visits
  bool SafeAreaShoot = false;  // the officer stands where he may fire

  void StartMe();
  void ShowCanvasButtons(bool yes) { CanvasBouttons->SetActive(yes); }
  void ShowCanvasAll(bool yes) { CanvasAll->SetActive(yes); }
  /// Also drops whatever the headquarters had planned to do next.
  void SetInstruction(const std::string& msg, float time, float delay);

  void OnClickAvatar();
  void OnClickGuns();
  void OnClickAvatarStart();
  void OnClickGunsStart();
  void OnClickDebrief();
  void OnClickExit1();
  void OnClickExit2(bool yes);

  void TipsVestiaireEnter();
  void TipsGunsEnter();
  void TipsMissionsEnter();
  /// The officer has left one of the three areas.
  void TipsExit();
  void SetSafeAreaShoot(bool yes) { SafeAreaShoot = yes; }
  void TipsDontShoot();

 private:
  void OnFrame() override;
  void OnDisable() override;

  void GuideVisit();
  Routine Welcome();
  void GiveTip(Node& marker, bool& given, const char* text);
  void ExitDelay();
  void ExitInstructionDelay();

  bool TipsVestiaireOK = false, TipsGunsOK = false, TipsMissionsOK = false;
  bool changecamonce = false;
};

/// A door between the city and the headquarters. Those in the city are respawn points too.
class SceneInterraction : public Component {
 public:
  AirplaneMaps::SceneStatusEnum ChangeSceneTo = AirplaneMaps::SceneStatusEnum::Freeflight;
  Ref<Node> SpawnCharacter;
  bool DontCareRespawnChoice = false;  // never chosen as the nearest door

 private:
  void OnFrame() override;
  void OnTriggerEnter(const Collider& other) override;

  float countActive = 0;  // seconds for which it stays shut
};

}  // namespace game
