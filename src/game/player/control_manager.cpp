/*
 * Moves the player between vehicles, the officer and no control at all, and keeps the HUD in step
 * with that mode. ChangeControl is the hub: it records the new mode, hides the canvases, releases
 * what was held and lets one Take method set up the rest before the camera is refocused.
 * Config::PlayerControl is the shared state that the mirroring and reset methods read to decide
 * whom they act on. The typed references, such as MyCar, outlive a change of mode, so a parked
 * vehicle can still be released, replaced or entered again.
 */
#include "game/player/control_manager.h"

#include "game/core/airplane_maps.h"
#include "game/core/developer/fps.h"
#include "game/core/hud/map_gui.h"
#include "game/core/manage_dialog.h"
#include "game/core/results/loading_mission_gui.h"
#include "game/menus/unlocks/selection_ui.h"
#include "game/player/camera_move.h"
#include "game/player/input/buttons.h"
#include "game/player/input/hand_layout.h"
#include "game/player/input/input_clavier.h"
#include "game/player/input/pads.h"
#include "game/player/officer/character.h"
#include "game/vehicles/aircraft/aircraft_physics.h"
#include "game/vehicles/boat/boat_physics.h"
#include "game/vehicles/car/car_physics.h"
#include "game/vehicles/helicopter/helicopter_physics.h"
#include "game/vehicles/instruments/instruments.h"
#include "game/world/manage_quality.h"

namespace game {
namespace {

using Mode = Config::PlayerControlEnum;

// Indexed by the enumerator's integer value, so the order must follow Config::PlayerControlEnum.
constexpr std::array ModeNames = {"Car", "Character", "Airplane", "Helicopter", "Boat", "None"};
constexpr float HudDelayAfterCar = 1.9f, HudDelay = 0.3f;    // seconds
constexpr float RiverDepthForCars = -1, RiverDepth = -0.2f;  // metres

/// Only one vehicle of a kind stays in the world: the one before it goes, with its holder.
template <class Kind>
void Replace(Ref<Kind>& kept, Ref<Kind> next) {
  // Entering the same vehicle again must not destroy it, hence the comparison; on the first
  // vehicle of a kind there is nothing to remove. Destroying the parent takes the holder along
  // with the vehicle.
  if (kept && kept != next) kept->Object().Parent()->Destroy();
  kept = next;
}

void MirrorAll(Node& canvas) {
  for (const Ref<LeftModeMirrorUI>& mirror : canvas.GetAllInChildren<LeftModeMirrorUI>()) mirror->SetLeftMode();
}

}  // namespace

void ControlManager::OnCreate() {
  Config::MyControl = this;
  Config::PlayerControl = Mode::None;
  Config::PauseBecauseInterstitial = false;
  if (!Config::muteAll) Listener::SetPaused(false);
}

// The keyboard input is fetched from this same node and started before the first OnFrame updates
// it. The step becomes Ready last, once the steering widgets match the pad mode.
void ControlManager::OnStart() {
  inClavier = Object().Get<InputClavier>();
  inClavier->StartMe();
  SetPad();
  Config::Step = GameStepEnum::Ready;
}

void ControlManager::OnFrame() {
  inClavier->UpdateMe();
  if (Input::WasPressed(Key::Escape)) CloseCurrentScreen();
}

// Escape leaves whichever screen the current step names. A step without a case here, ordinary play
// included, acts as the pause button.
void ControlManager::CloseCurrentScreen() {
  ManageDialog& dialogs = *Config::MyManageDialog;
  switch (Config::Step) {
    case GameStepEnum::LoadingMission: dialogs.myLoadingGui->onClickAbort(); break;
    case GameStepEnum::LowFps: Node::FindInScene("Fps")->Get<Fps>()->HideCheckFpsDialog(); break;
    case GameStepEnum::Shop: dialogs.OnCickShopBT(false); break;
    case GameStepEnum::Rank: dialogs.OnCickRankBT(false); break;
    case GameStepEnum::Selection: dialogs.HideSelection(false); break;
    case GameStepEnum::Guns: dialogs.OnClickGuns(false); break;
    case GameStepEnum::Avatar: dialogs.OnClickAvatar(false); break;
    case GameStepEnum::Debrief: dialogs.OnClickDebrief(false); break;
    default: dialogs.OnCickPauseBT();
  }
}

void ControlManager::ChangeControl(Mode NewControl, bool init, Ref<VehiclePhysics> newVehicle) {
  // Without `init`, a call for the current mode ends here and `newVehicle` is ignored. Going
  // straight from one car to another therefore needs `init`.
  if (!init && NewControl == Config::PlayerControl) return;
  if (Config::DEBUG) Log::Info(Format("Change Control : {}", ModeNames[static_cast<int>(NewControl)]));
  // A held brake or boost would otherwise report its release to the new mode.
  if (inClavier) inClavier->OnClickBrake(false);
  // The new mode is stored before any Take method runs, because SetLeftMode picks its canvas from
  // it. The old one is kept for Release and for the HUD delay on foot.
  const Mode previous = std::exchange(Config::PlayerControl, NewControl);

  // Everything is hidden first, so each Take method only has to show its own canvas. With None,
  // nothing is shown again.
  for (const Ref<Node>& canvas : {CanvasAirplaneControl, CanvasCharacterControl, CanvasCarControl, CanvasHeliControl,
                                  CanvasBoatControl, CanvasAllControl}) {
    canvas->SetActive(false);
  }
  Config::MyQuality->SetCamerasSettings(false);
  // Defaults for the water, which the Take methods then override: aircraft and helicopters turn
  // the trigger off, while cars, boats and the officer lower the river offset. Leaving a car for
  // an aircraft thus brings the offset from -1 back to 0.
  Config::MyAirplaneMaps->SetWaterTrigger(true);
  Config::MyAirplaneMaps->SetWaterRiverOffsetY(0);
  // On foot this becomes null, whereas MyLastVehicle keeps pointing at the vehicle just left.
  MyVehicle = newVehicle;
  if (newVehicle) {
    MyLastVehicle = newVehicle;
    Config::MyAirplaneMaps->VehicleDistanceSinceGetIn = 0;
  }

  // Must come before the Take call: when one car follows another, MyCar still refers to the old
  // one here, and Replace is about to destroy it.
  Release(previous);
  switch (NewControl) {
    case Mode::Car: TakeCar(newVehicle.As<CarPhysics>()); break;
    case Mode::Character: TakeCharacter(previous); break;
    case Mode::Airplane: TakeAircraft(newVehicle.As<AircraftPhysics>()); break;
    case Mode::Helicopter: TakeHelicopter(newVehicle.As<HelicopterPhysics>()); break;
    case Mode::Boat: TakeBoat(newVehicle.As<BoatPhysics>()); break;
    case Mode::None: break;
  }
  Config::MyCamera->ChangeFocusCam(NewControl, init);
  Config::MyManageDialog->myMap->SetZoomMap();
}

// Goes by the typed references, since MyVehicle already holds the new vehicle by now. None matches
// no line, so nothing is released.
void ControlManager::Release(Mode mode) {
  if (mode == Mode::Car && MyCar) MyCar->InputChangeControl(false);
  if (mode == Mode::Character && Config::MyCharacter) Config::MyCharacter->InputChangeControl(false);
  if (mode == Mode::Airplane && MyAircraft) MyAircraft->InputChangeControl(false);
  if (mode == Mode::Helicopter && MyHeli) MyHeli->InputChangeControl(false);
  if (mode == Mode::Boat && MyBoat) MyBoat->InputChangeControl(false);
}

// Needs a real car: the reference is used unchecked after Replace. The other vehicle methods
// expect the same of theirs.
void ControlManager::TakeCar(Ref<CarPhysics> car) {
  Replace(MyCar, car);
  SetLeftMode();
  CanvasCarControl->SetActive(true);
  goNosButton->SetActive(true);
  ActiveControl();
  MyCar->InputChangeControl(true);
  myLightsTool->SetCurrentState();
  Config::MyAirplaneMaps->SetWaterRiverOffsetY(RiverDepthForCars);
}

// The HUD appears late on foot: 1.9 s after leaving a car, otherwise 0.3 s. CharacterCannotControl
// suppresses it for one change only, as reading the flag also clears it; after a car the flag is
// neither read nor cleared.
void ControlManager::TakeCharacter(Mode previous) {
  SetLeftMode();
  CanvasCharacterControl->SetActive(true);
  Config::MyCharacter->InputChangeControl(true);
  if (previous == Mode::Car) {
    CallAfter(HudDelayAfterCar, &ControlManager::ActiveControl);
  } else if (!std::exchange(Config::MyManageDialog->mySelection->CharacterCannotControl, false)) {
    CallAfter(HudDelay, &ControlManager::ActiveControl);
  }
  Config::MyAirplaneMaps->SetWaterRiverOffsetY(RiverDepth);
}

void ControlManager::TakeAircraft(Ref<AircraftPhysics> aircraft) {
  Replace(MyAircraft, aircraft);
  CanvasAirplaneControl->SetActive(true);
  ActiveControl();
  MyAircraft->InputChangeControl(true);
  ctrlGears->SetEnabled(MyAircraft->hasAnimGear);
  if (MyAircraft->hasAnimGear) {
    ctrlGears->SetState(MyAircraft->GearON, true);
  } else {
    ctrlGears->SetDesactivateState();
  }
  myLightsTool->SetCurrentState();
  myCtrlCamera->SetState(0, true);
  // Shows the gear button and hides the action button, which share one switch and are never both
  // turned on by it.
  SetActionAircraftBT(false);
  Config::MyAirplaneMaps->SetWaterTrigger(false);
}

void ControlManager::TakeHelicopter(Ref<HelicopterPhysics> helicopter) {
  Replace(MyHeli, helicopter);
  CanvasHeliControl->SetActive(true);
  ActiveControl();
  MyHeli->InputChangeControl(true);
  myLightsTool->SetCurrentState();
  myCtrlCameraHeli->SetState(0, true);
  ctrlEngineHeli->SetState(false, true);
  SetActionHeliBT(HeliActionEnum::Camera);
  Config::MyAirplaneMaps->SetWaterTrigger(false);
}

void ControlManager::TakeBoat(Ref<BoatPhysics> boat) {
  Replace(MyBoat, boat);
  SetLeftMode();
  CanvasBoatControl->SetActive(true);
  ActiveControl();
  MyBoat->InputChangeControl(true);
  Config::MyAirplaneMaps->SetWaterRiverOffsetY(RiverDepth);
}

void ControlManager::ActiveControl() {
  // Drops a delayed showing still pending from TakeCharacter, for instance when the player boards
  // a vehicle within those 1.9 s.
  CancelAllCalls();
  CanvasAllControl->SetActive(true);
}

void ControlManager::SetActionAircraftBT(bool on) {
  goActionAircraft->SetActive(on);
  ctrlGears->Object().SetActive(!on);
}

// Tools (Docker, Water) replace the camera button, while triggers (Fire, Photo) appear beside it.
// Photo, for example, shows the camera and trigger nodes, hides the tool node and puts the photo
// sprites on the trigger button.
void ControlManager::SetActionHeliBT(HeliActionEnum type) {
  const bool tool = type == HeliActionEnum::Docker || type == HeliActionEnum::Water;
  const bool trigger = type == HeliActionEnum::Fire || type == HeliActionEnum::Photo;
  goCameraBTHeli->SetActive(type == HeliActionEnum::Camera || trigger);
  goActionHeli->SetActive(tool);
  goActionHeliFire->SetActive(trigger);
  if (tool) {
    goActionHeliDockerBT->Object().SetActive(type == HeliActionEnum::Docker);
    goActionHeliWaterBT->Object().SetActive(type == HeliActionEnum::Water);
  }
  if (trigger) {
    goActionHeliFireBT->textureOff = type == HeliActionEnum::Fire ? spriteHeliFireOff : spriteHeliPhotoOff;
    goActionHeliFireBT->textureOn = type == HeliActionEnum::Fire ? spriteHeliFireOn : spriteHeliPhotoOn;
    // Passes the button its own state after both textures are swapped, so it stays on or off as it
    // was.
    goActionHeliFireBT->SetState(goActionHeliFireBT->onOff, true);
  }
}

void ControlManager::SetActionHeli(bool on) { onActionHeliBT.Raise(on); }

// Mirrors only the canvas of the current mode, so the car, boat and officer methods call it on
// every entry. Aircraft and helicopter modes are left untouched.
void ControlManager::SetLeftMode() {
  if (Config::PlayerControl == Mode::Car) MirrorAll(*CanvasCarControl);
  if (Config::PlayerControl == Mode::Boat) MirrorAll(*CanvasBoatControl);
  if (Config::PlayerControl != Mode::Character) return;
  MirrorAll(*CanvasCharacterControl);
  if (GetInInterraction) GetInInterraction->SetLeftMode();
}

// Tilt hides the on-screen steering of aircraft, helicopter and car alike and resets the gyro's
// roll. Otherwise the car gets either its buttons or its wheel, never both.
void ControlManager::SetPad() {
  const bool tilt = Config::PadMode == PadModeEnum::Tilt, buttons = Config::PadMode == PadModeEnum::Buttons;
  ctrlPitchRoll->Object().SetActive(!tilt);
  ctrlTurnHeli->Object().SetActive(!tilt);
  ctrlTurnBTCar->Object().SetActive(buttons);
  ctrlTurnWheelCar->Object().SetActive(!tilt && !buttons);
  if (tilt) Object().Get<InputGyro>()->ResetRoll();
}

// Aircraft and helicopters are stopped through MyVehicle, the others reset through their typed
// reference. With no control, an open vehicle chooser is told to close instead.
void ControlManager::ResetPlayerInput() {
  const Mode mode = Config::PlayerControl;
  if (mode == Mode::Character && Config::MyCharacter) Config::MyCharacter->InputReset();
  if (mode == Mode::Boat && MyBoat) MyBoat->InputReset();
  if (mode == Mode::Car && MyCar) MyCar->InputReset();
  if ((mode == Mode::Airplane || mode == Mode::Helicopter) && MyVehicle) MyVehicle->StopAll();
  SelectionUI& chooser = *Config::MyManageDialog->mySelection;
  if (mode == Mode::None && chooser.isShow) chooser.OnClickGo(false);
}

void ControlManager::SoftResetPlayerInput() {
  if (Config::PlayerControl == Mode::Helicopter && MyHeli) MyHeli->InputResetSoft();
  if (Config::PlayerControl == Mode::Airplane && MyAircraft) MyAircraft->InputResetSoft();
}

void ControlManager::ResetPlayerInputAfterLoadingMission() {
  if (Config::PlayerControl == Mode::Boat && MyBoat) MyBoat->StartAfterLoadingMission();
  if (Config::PlayerControl == Mode::Car && MyCar) MyCar->StartAfterLoadingMission();
}

// Each hint is listed by hand and must be assigned, since it is used unchecked. A newly added hint
// stays on screen unless it is put in this list.
void ControlManager::HideTuto() {
  for (const Ref<Node>& hint : {TutoStart,          TutoGaz,
                                TutoGazLand,        TutoPad,
                                TutoBrake,          TutoGPS,
                                TutoRank,           TutoNextMission,
                                TutoMissionLabel1,  TutoGears,
                                TutoStartHeli,      TutoGazHeli,
                                TutoPadHeli,        TutoActionHeli,
                                TutoActionHeliFire, TutoCarGaz,
                                TutoParaglider,     TutoAIM,
                                TutoShoot,          TutoHealth,
                                TutoAboveFire,      TutoFillWater,
                                TutoGetOut,         TutoJumpOut,
                                TutoBasejump,       TutoDropWaterAircraft,
                                TutoChangeWeapon}) {
    hint->SetActive(false);
  }
}

// Files MyVehicle under its own kind: a cast to another kind gives null and leaves that reference
// alone. Unlike Replace, this destroys nothing.
void ControlManager::SetVehicleType() {
  if (const auto aircraft = MyVehicle.As<AircraftPhysics>()) MyAircraft = aircraft;
  if (const auto helicopter = MyVehicle.As<HelicopterPhysics>()) MyHeli = helicopter;
  if (const auto car = MyVehicle.As<CarPhysics>()) MyCar = car;
  if (const auto boat = MyVehicle.As<BoatPhysics>()) MyBoat = boat;
}

void ControlManager::GetControlDisable() {
  if (inClavier) inClavier->GetControlDisable();
}

void ControlManager::OnClickSetSpeed(float speed) {
  if (MyVehicle) MyVehicle->SetMaxSpeed(speed);
}

}  // namespace game
