/*
 * Runs the enter and leave buttons and meters the distance travelled. GetInOutCarUI picks the
 * buttons from a status; OnClickGoSelection then goes to the seat directly or by way of the
 * vehicle chooser, which ends in HideSelection. FreeflightVehicleDistance ties the two jobs
 * together: boarding for a free ride sets it to 0, OnFrame adds to it, and OnClickGetOutCar takes
 * it out and has AddFreeFlightCoins pay for it.
 */
#include "engine/physics/physics.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "game/combat/shooting_training.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/combat/weapons/shoot_manager.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/core/manage_mission.h"
#include "game/core/mission_one.h"
#include "game/core/police/police_mission_manager.h"
#include "game/core/progress.h"
#include "game/menus/unlocks/selection_ui.h"
#include "game/menus/widgets.h"
#include "game/player/control_manager.h"
#include "game/player/officer/character.h"
#include "game/player/officer/character_interaction.h"
#include "game/player/officer/interactive_object.h"
#include "game/player/police_department_scene.h"
#include "game/vehicles/aircraft/aircraft_physics.h"
#include "game/vehicles/boat/boat_physics.h"
#include "game/vehicles/helicopter/helicopter_physics.h"
#include "game/vehicles/instruments/instruments.h"

// The dialog shell's enter and leave buttons, and the distance that it counts and pays.
namespace game {
namespace {

using Control = Config::PlayerControlEnum;

constexpr int FirstMissionId = 11;
constexpr float KilometresPerUnit = 0.003f;  // the island stands for one three times its size
// Below zero because 0 already means a ride that has just begun; OnFrame adds from 0 upwards.
constexpr float NotCounted = -1;

AirplaneMaps& Maps() { return *Config::MyAirplaneMaps; }

Ref<InteractiveObject> InReach() {
  return Config::MyCharacter ? Config::MyCharacter->interaction->currentInteractiveObject : nullptr;
}

bool IsUsedVehicle(Ref<InteractiveObject> object) {
  return object && object->thisVehicle && object->thisVehicle->isDetached;
}

bool IsOnWater() {
  const ControlManager& control = *Config::MyControl;
  if (Config::PlayerControl == Control::Airplane)
    return control.MyAircraft->Status == AircraftPhysics::StatusEnum::Water;
  return Config::PlayerControl == Control::Boat && control.MyBoat->GroundType != Config::GroundEnum::Ground;
}

}  // namespace

void ManageDialog::OnFrame() {
  const ControlManager& control = *Config::MyControl;
  if (Config::PlayerControl == Control::Character && Config::MyCharacter) {
    SpeedText->Text = Fixed(Config::MyCharacter->Speed * 3);
    Config::StatDistance += Abs(Config::MyCharacter->Speed) * Clock::Delta() * KilometresPerUnit;
  }
  if (!control.MyVehicle) return;

  // Cars and boats show this value; an airplane or a helicopter replaces it with its instrument's
  // average. The distance further down uses the plain Speed, without the display factor.
  float shown = control.MyVehicle->Speed * control.MyVehicle->coefRealVitesse;
  bool flying = false;
  if (Config::PlayerControl == Control::Airplane) {
    shown = control.myToolspeed->avgSpeed;
    flying = control.MyAircraft->Status == AircraftPhysics::StatusEnum::Fly;
  } else if (Config::PlayerControl == Control::Helicopter) {
    shown = control.myToolspeedHeli->avgSpeed;
    flying = !control.MyHeli->IsOnGround;
  }
  SpeedText->Text = Fixed(shown);
  if (flying) Config::StatTimeflight += Clock::Delta();

  const float distance = Abs(control.MyVehicle->Speed) * Clock::Delta() * KilometresPerUnit;
  Config::StatDistance += distance;
  Maps().VehicleDistanceSinceGetIn += distance;
  if (Maps().FreeflightVehicleDistance >= 0) Maps().FreeflightVehicleDistance += distance;
}

// Unknown differs from the statuses that draw buttons, so the next GetInOutCarUI call rebuilds
// them even if nothing else has changed.
void ManageDialog::ResetStatusInterractCar() { currentStatusInterrractCar = GetInOutStatusEnum::Unknown; }

void ManageDialog::GetInOutCarUI(GetInOutStatusEnum status) {
  // Callers can repeat a status at little cost, but a new object in reach under the same status
  // shows up only after a reset or a change of status.
  if (std::exchange(currentStatusInterrractCar, status) == status) return;

  const Ref<MissionOne> mission = Maps().CurrentMission;
  const bool allowed = Config::MissionStep == MissionStepEnum::None || !mission || mission->CanGoOutVehicle;
  const bool entering = status == GetInOutStatusEnum::GetIn;
  // A vehicle with isDetached set gets the simple button, since OnClickGoSelection boards it
  // without the chooser; the rest get the panel of choices.
  const bool choosing = entering && !IsUsedVehicle(InReach());
  GetInCar->SetActive(allowed && choosing);
  GetInCarSimple->SetActive(allowed && entering && !choosing);
  GetOutCar->SetActive(allowed && status == GetInOutStatusEnum::GetOut);
  GetJumpOutCar->SetActive(allowed && status == GetInOutStatusEnum::JumpOut);
  // Read after the two leave buttons have been set, as the clock gives up its place to them.
  TimeClock->SetActive(!GetOutCar->IsActiveSelf() && !GetJumpOutCar->IsActiveSelf());
  Config::MyControl->goAllButtonsChar->SetActive(!choosing);
  if (choosing) GetInCarRefreshUI();
}

void ManageDialog::GetInCarRefreshUI() {
  for (const Ref<Node>& choice : {GetInCarFreeflight, GetInCarMissionFreeflight, GetInCarMission, GetInCloth, GetInGun,
                                  GetInShootingTraining, GetInDebrief})
    choice->SetActive(false);
  const auto offer = [&](Ref<Node> choice, const char* name) {
    choice->SetActive(true);
    GetInCarName->Text = name;
  };
  const Ref<InteractiveObject> object = InReach();
  if (object.As<InteractionAirplane>() || object.As<InteractionHelicopter>()) {
    OfferVehicle(*object->thisVehicle, "自由\n飞行");
  } else if (object.As<InteractionCar>() || object.As<InteractionBoat>()) {
    OfferVehicle(*object->thisVehicle, "自由\n闲逛");
  } else if (object.As<InteractionBasejump>()) {
    offer(GetInCarMission, "Base Jump");
  } else if (object.As<InteractionCharacter>()) {
    offer(GetInCarMission, "Launch Mission");
  } else if (object.As<InteractionCloth>()) {
    offer(GetInCloth, "自定义角色");
  } else if (object.As<InteractionDebrief>()) {
    offer(GetInDebrief, "Show All Missions");
  } else if (object.As<InteractionGun>()) {
    offer(GetInGun, "选择武器");
  } else if (object.As<InteractionTargetShooting>()) {
    offer(GetInShootingTraining, "射击训练");
  }
}

void ManageDialog::OfferVehicle(const VehiclePhysics& vehicle, const char* mode) {
  FreeFlight->Text = FreeFlight2->Text = mode;
  GetInCarName->Text = vehicle.Name;
  const Ref<MissionOne> mission = Config::MissionStep == MissionStepEnum::None ? vehicle.CurrentMission : nullptr;
  // Three outcomes: the first mission, while it has no stars, is offered alone; a vehicle that
  // carries a mission and is not detached gets the choice for both; otherwise there is just the
  // free ride. With a star on the first mission, its vehicle falls to the second case or the
  // third.
  if (mission && mission->Id == FirstMissionId && Progress::MissionStars(FirstMissionId) == 0) {
    GetInCarMission->SetActive(true);
  } else {
    (mission && !vehicle.isDetached ? GetInCarMissionFreeflight : GetInCarFreeflight)->SetActive(true);
  }
}

void ManageDialog::OnClickGoSelection(bool isMission) {
  if (isMission) Config::MyMissionPolice->Abandon();
  const Ref<InteractiveObject> object = InReach();
  if (!Config::IsPlayingOrReady() || !object) return;

  AirplaneMaps& maps = Maps();
  const auto jump = object.As<InteractionBasejump>();
  const auto walk = object.As<InteractionCharacter>();
  // Set to false for vehicles too, which clears an earlier choice; HideSelection raises it again
  // when a mission is picked.
  maps.isChooseMission = jump || walk;
  if (maps.isChooseMission) {
    maps.GetInVehicle(jump ? jump->thisMission : walk->thisMission);
  } else if (IsUsedVehicle(object)) {
    maps.FreeflightVehicleDistance = Config::MissionStep == MissionStepEnum::None ? 0 : NotCounted;
    GoGetInCar();
  } else {
    mySelection->SelectionIsMission = isMission;
    Config::Step = GameStepEnum::Selection;
    showSelectionUI(true);
  }
}

void ManageDialog::HideSelection(bool GO) {
  mySelection->SettleChoice(GO);
  Config::Step = GameStepEnum::Ready;
  showSelectionUI(false);
  if (!GO) return;
  if (mySelection->SelectionIsMission) Maps().isChooseMission = true;
  Maps().FreeflightVehicleDistance = mySelection->SelectionIsMission ? NotCounted : 0;
  GoGetInCar();
}

void ManageDialog::GoGetInCar() {
  // The controls go away for the walk to the seat; OnClickGetOutCar shows them again.
  Config::MyControl->CanvasAllControl->SetActive(false);
  GetInOutCarUI(GetInOutStatusEnum::None);
  Config::MyCharacter->InputInteraction(true);
}

void ManageDialog::OnClickGetOutCar() {
  Config::MyControl->CanvasAllControl->SetActive(true);
  // Asked before the vehicle test, which holds on water as well: there is no ground to step out
  // on, so the player respawns.
  if (IsOnWater()) {
    Config::myMissionManager->Respawn(Config::RespawnEnum::Default);
  } else if (Config::MyControl->MyVehicle) {
    StepOutOfVehicle();
  } else {
    // On his way to a seat, the leave button calls the walk off.
    Config::MyCharacter->InputInteraction(false);
  }
  GetInOutCarUI(GetInOutStatusEnum::None);

  // Reading the meter also closes it, so a second click pays nothing. A ride under 1 kilometre is
  // dropped, not saved up: 0.8 earns nothing even after another 0.8.
  const float distance = std::exchange(Maps().FreeflightVehicleDistance, NotCounted);
  if (distance >= 1 && Config::MissionStep == MissionStepEnum::None) {
    // Added up because the payment comes a second later: after rides of 1.5 and 2 that are both
    // still unpaid, the first call pays for 3.5 and the second finds 0.
    unpaidDistance += distance;
    CallAfter(1, &ManageDialog::AddFreeFlightCoins);
  }
}

void ManageDialog::StepOutOfVehicle() {
  Node& exit =
      *Config::MyControl->MyVehicle->goCharacterInterractiveCar->GetInChildren<InteractiveObject>()->FinalOutPos;
  // Keeps the heading alone, so the exit stays upright when the vehicle is tilted.
  exit.SetRotation(Quat::Yaw(exit.Angles().y));
  // On a slope or beside a kerb the exit point lies above or below the ground.
  const Filter solids{.Layers = Config::MyGunsManager->MyShootManager->layerBulletMask};
  // Starts 3 above the exit and reaches 5 down, so it finds ground from 3 above to 2 below;
  // without a hit the exit stays where it is.
  if (const auto hit = Physics::Raycast(exit.Position() + Vec3::Up * 3, Vec3::Down, 5, solids))
    exit.SetPosition(hit->Point);
  Config::MyCharacter->InputInteraction(false);
}

void ManageDialog::OnCLickJumpOutCar() {
  if (Config::PlayerControl == Control::Helicopter) Config::MyControl->MyHeli->JumpOut();
  if (Config::PlayerControl == Control::Airplane) Config::MyControl->MyAircraft->JumpOut();
  Character& officer = *Config::MyCharacter;
  // InputInteraction and InputJumpOutFromAir both run with the flag up; it has to be cleared
  // afterwards so that an ordinary exit is not taken for a jump.
  officer.JumpOutFromAir = true;
  officer.InputInteraction(false);
  officer.InputJumpOutFromAir();
  officer.JumpOutFromAir = false;
  GetInOutCarUI(GetInOutStatusEnum::None);
}

void ManageDialog::AddFreeFlightCoins() {
  const float distance = std::exchange(unpaidDistance, 0);
  // Rounded down: 1.5 kilometres at a price of 25 make 37 coins.
  const int coins = FloorToInt(distance * Maps().FreeflightCashPrice);
  if (coins <= 0) return;
  Progress::AddCoins(coins);
  Spawn(goAddCoins, CanvasIngame).Get<GiveFreeflightCoins>()->SetParameters(coins, distance);
  CallAfter(1.6f, &ManageDialog::RefreshCoinUI);
}

void ManageDialog::OnClickShootingTraining(bool yes) {
  if (yes) {
    Config::MyShootingTraining->StartSession();
    // Hides the panel without touching the status, so a repeated GetIn does not bring it back
    // during the session. Ending the session sets None, after which GetIn counts as a change
    // again.
    GetInCar->SetActive(false);
    Config::MyControl->goAllButtonsChar->SetActive(true);
  } else {
    if (Config::MyShootingTraining) Config::MyShootingTraining->KillSession(false);
    GetInOutCarUI(GetInOutStatusEnum::None);
  }
  if (const auto interior = Maps().MyPoliceDepartmentScene) interior->ShowCanvasButtons(!yes);
}

void ManageDialog::GetInterractionOut(Ref<InteractiveObject> interaction) {
  if (interaction.As<InteractionTargetShooting>()) OnClickShootingTraining(false);
}

}  // namespace game
