#pragma once

#include <string>
#include <vector>

#include "game/core/config.h"

namespace game {

class WeatherChange;

/// The developer's panel in the world.
class DEBUGMAP : public Component {
 public:
  static inline Ref<DEBUGMAP> instance;

  Ref<Node> goALL;  // the panel's body
  Ref<Label> MissionSpawn, LargeTXT, ExtraTXT, MediumTXT, SmallTXT, ResoTXT, CameraTXT;
  Ref<Slider> sliderRES;
  Ref<WeatherChange> myWeather;
  Ref<Node> goTERRAIN, goSTARS, goSPAWN, goWEATHER, goUI1, goUI2, goTest1, goTest2, goTest3, goTest4, goTest5;
  /// The map is loaded after the panel is made, so its parts go by their nodes' names.
  std::string goMAP, goTRAIN, goNATURE, goROAD;

  void UpdateMe();
  void ToogleDebug(bool on);

  void OnClickMAP() { FlipMapPart(goMAP); }
  void OnClickTRAIN() { FlipMapPart(goTRAIN); }
  void OnClickNATURE() { FlipMapPart(goNATURE); }
  void OnClickROAD() { FlipMapPart(goROAD); }
  void OnClickTERRAIN() { Flip(goTERRAIN); }
  void OnClickSTARS() { Flip(goSTARS); }
  void OnClickSPAWN() { Flip(goSPAWN); }
  void OnClickWEATHER() { Flip(goWEATHER); }
  void OnClickTest1() { Flip(goTest1); }
  void OnClickTest2() { Flip(goTest2); }
  void OnClickTest3() { Flip(goTest3); }
  void OnClickTest4() { Flip(goTest4); }
  void OnClickTest5() { Flip(goTest5); }
  void OnClickTRAFFIC();
  void OnClickUI();

  void ValueChangeExtra(float factor);
  void ValueChangeLarge(float factor);
  void ValueChangeMedium(float factor);
  void ValueChangeSmall(float factor);
  void ValueChangeCameraFar(float distance);
  void ValueChangeResolution();
  void ToogleShadows(bool on);
  void TooglePostProcess(bool on);
  void ToogleDistanceCullingCoef(bool on);

  void OnClickAddCoin();
  void OnClickMissionMoins() { StepMission(-1); }
  void OnClickMissionPlus() { StepMission(1); }
  void OnClickSpawn();
  void OnClickCameraDecroche();
  void OnClickNotif();
  void OnClickRate();

 private:
  void OnCreate() override;
  void OnStart() override;
  void ShowCulling();
  void StepMission(int by);
  static void Flip(Ref<Node> node);
  static void FlipMapPart(const std::string& name);
};

/// Buttons along the screen's bottom edge that send the officer to any mission.
class DebugMission : public Component {
 public:
  int nbmission = 1;

 private:
  void OnFrame() override;
  void SpawnAtMission();
};

/// Shows how fast the body on its node moves forwards.
class Speed : public Component {
 public:
  float speed = 0;  // m/s

 private:
  void OnFrame() override;
};

/// Its node is there in developer mode only.
class ActiveInDebug : public Component {
  void OnCreate() override { Object().SetActive(Config::DEBUG); }
};

}  // namespace game
