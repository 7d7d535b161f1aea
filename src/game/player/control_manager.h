#pragma once

#include "engine/ui/sprite.h"
#include "game/core/config.h"
#include "game/core/engine_types.h"

namespace game {

class AircraftPhysics;
class BoatPhysics;
class CarPhysics;
class CtrlButton;
class CtrlButtonCamera;
class CtrlButtonChoice;
class CtrlButtonPush;
class CtrlButtonTap;
class CtrlCenterPad;
class CtrlPadCarX;
class CtrlPadCarY;
class CtrlPadXY;
class CtrlPadXYRect;
class CtrlSteerWheel;
class CtrlThrottle;
class CtrlThrottleXY;
class DamageCarUI;
class HelicopterPhysics;
class InputClavier;
class LeftModeMirrorUI;
class ParagliderManager;
class SpawnOne;
class ToolDoors;
class ToolEngine;
class ToolLights;
class ToolSeatbelt;
class ToolSpeed;
class VehicleOne;
class VehiclePhysics;

/// The one owner of what the player controls. It shows that mode's controls, and holds every widget, instrument and
/// hint of the HUD for the rest of the game.
class ControlManager : public Component {
 public:
  using OnActionBT = Event<bool>;

  Ref<Node> CanvasAllControl;
  Ref<Node> CanvasAirplaneControl, CanvasHeliControl, CanvasCharacterControl, CanvasCarControl, CanvasBoatControl;
  Ref<CtrlCenterPad> ctrlCenterPad;
  Ref<LeftModeMirrorUI> GetInInterraction;
  Ref<ToolLights> myLightsTool;
  Ref<ToolSpeed> myToolspeed;

  // Aircraft
  Ref<CtrlThrottle> ctrlThrottle;
  Ref<CtrlPadXY> ctrlPitchRoll;
  Ref<CtrlButton> ctrlGears;
  Ref<CtrlButtonCamera> myCtrlCamera;
  Ref<ToolEngine> myEngineTool;
  Ref<ToolDoors> myDoor;
  Ref<ToolSeatbelt> mySeatbelt;
  Ref<Node> goActionAircraft;
  Ref<CtrlButton> goActionAircraftBT;

  // Helicopter
  Ref<CtrlThrottleXY> ctrlThrottleHeli;
  Ref<CtrlPadXY> ctrlTurnHeli;
  Ref<ToolSpeed> myToolspeedHeli;
  Ref<Node> goCameraBTHeli, goActionHeli, goActionHeliFire;
  Sprite spriteHeliFireOff, spriteHeliFireOn, spriteHeliPhotoOn, spriteHeliPhotoOff;
  Ref<CtrlButton> goActionHeliWaterBT, goActionHeliDockerBT, goActionHeliFireBT;
  Ref<CtrlButton> ctrlEngineHeli;
  Ref<CtrlButtonCamera> myCtrlCameraHeli;
  OnActionBT onActionHeliBT;

  // On foot
  Ref<CtrlPadXY> ctrlJoystickChar;
  Ref<Node> goParagliderBTChar;
  Ref<CtrlButtonTap> goJumpBTChar;
  Ref<CtrlPadXYRect> ctrlAimStickChar;
  Ref<CtrlButtonTap> ctrlReloadChar;
  Ref<CtrlButtonChoice> ctrlGrenadeChar;
  Ref<CtrlButtonPush> ctrlShootChar;
  Ref<CtrlButtonChoice> ctrlSwitchWeaponChar;
  Ref<Node> goAllButtonsChar, goAllGunsChar;

  // Car and boat
  Ref<CtrlPadCarX> ctrlTurnBTCar;
  Ref<CtrlSteerWheel> ctrlTurnWheelCar;
  Ref<CtrlPadCarY> ctrlGazCar;
  Ref<Node> goNosButton;
  Ref<Picture> imgNosCar;
  Ref<DamageCarUI> myDamageCarUI;
  Ref<CtrlButton> goSirenBT;
  Ref<CtrlPadCarX> ctrlTurnBoat;
  Ref<CtrlPadCarY> ctrlGazBoat;

  // Hints that each point at one control
  Ref<Node> TutoStart, TutoGaz, TutoGazLand, TutoPad, TutoBrake, TutoGPS, TutoGears;
  Ref<Node> TutoStartHeli, TutoActionHeli, TutoActionHeliFire, TutoGazHeli, TutoPadHeli;
  Ref<Node> TutoParaglider, TutoShoot, TutoAIM, TutoHealth, TutoChangeWeapon, TutoCarGaz;
  Ref<Node> TutoAboveFire, TutoFillWater, TutoDropWaterAircraft, TutoGetOut, TutoJumpOut, TutoBasejump;
  Ref<Node> TutoRank, TutoClickMain1, TutoClickMain2, TutoClickMain3, TutoNextMission, TutoMissionLabel1;

  Ref<VehiclePhysics> MyVehicle;  // the one under control
  Ref<VehiclePhysics> MyLastVehicle;
  // The last of each kind, in use or parked
  Ref<CarPhysics> MyCar;
  Ref<AircraftPhysics> MyAircraft;
  Ref<HelicopterPhysics> MyHeli;
  Ref<BoatPhysics> MyBoat;
  Ref<ParagliderManager> MyParaglider;
  Ref<InputClavier> inClavier;

  /// Hands the player a vehicle, the officer or nothing. The current mode is entered again only with `init`, which
  /// also moves the camera at once.
  void ChangeControl(Config::PlayerControlEnum NewControl, bool init, Ref<VehiclePhysics> newVehicle = {});
  /// Shows the HUD.
  void ActiveControl();
  void SetActionAircraftBT(bool on);
  void SetActionHeliBT(HeliActionEnum type);
  void SetActionHeli(bool on);
  void SetLeftMode();
  /// Shows the steering widgets of `Config::PadMode`.
  void SetPad();
  void ResetPlayerInput();
  void SoftResetPlayerInput();
  void ResetPlayerInputAfterLoadingMission();
  /// Hides every hint but the three of the main button.
  void HideTuto();
  void SetVehicleType();
  void GetControlDisable();
  void OnClickSetSpeed(float speed);
  /// Makes the record's vehicle at the spawn point, and returns its whole object.
  Ref<Node> CreateNewVehicle(SpawnOne& spawn, VehicleOne& record);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void CloseCurrentScreen();
  void Release(Config::PlayerControlEnum mode);
  void TakeCar(Ref<CarPhysics> car);
  void TakeCharacter(Config::PlayerControlEnum previous);
  void TakeAircraft(Ref<AircraftPhysics> aircraft);
  void TakeHelicopter(Ref<HelicopterPhysics> helicopter);
  void TakeBoat(Ref<BoatPhysics> boat);
};

}  // namespace game
