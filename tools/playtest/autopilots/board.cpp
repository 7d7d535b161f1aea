/*
 * Leads the officer from the menu into the world, into a vehicle or a mission, and back out past
 * the result screens, by taps and walking. The steps find their place from the game's state in
 * Config and its dialogs, so they have to run in order: the world must be loaded before a spot is
 * looked up, and the enter button is tapped before the chooser is awaited. BeginMission goes
 * through Board unless the start is a basejump, and ContinueAfterWin ends in LeaveResult.
 */
#include "playtest/autopilots/board.h"

#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/overlay.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/core/mission_one.h"
#include "game/core/results/loading_mission_gui.h"
#include "game/core/results/win_gui.h"
#include "game/menus/menu46.h"
#include "game/menus/unlocks/selection_ui.h"
#include "game/missions/mission_script.h"
#include "game/player/control_manager.h"
#include "game/player/officer/character.h"
#include "game/player/officer/interactive_object.h"
#include "game/vehicles/spawn_one.h"
#include "game/vehicles/vehicle_manager.h"
#include "game/vehicles/vehicle_physics.h"
#include "playtest/autopilots/walk.h"

namespace playtest {
namespace {

using Control = Config::PlayerControlEnum;

ManageDialog& Dialogs() { return *Config::MyManageDialog; }

// Takes the first active button, then lets a later one of the wanted kind replace it. With one
// button showing, it returns that one even if it is of the other kind; with none, null.
Ref<Node> EnterButton(bool forMission) {
  Ref<Node> chosen;
  for (const auto& button : Dialogs().GetInCar->GetAllInChildren<Button>()) {
    Node& node = button->Object();
    if (node.IsActive() && (!chosen || (node.Name == "Mission") == forMission)) chosen = node;
  }
  return chosen;
}

Ref<Node> ChooserButton() { return Dialogs().CanvasSelection->Find("Go"); }

void TapEnter(Play& play, bool forMission) {
  play.Until("the enter button", [&] { return static_cast<bool>(EnterButton(forMission)); });
  // EnterButton falls back on a button of the other kind, so a mission has to be checked by name
  // before the tap.
  play.Expect(!forMission || EnterButton(true)->Name == "Mission", "the mission to be offered");
  play.Tap(EnterButton(forMission));
}

void Choose(Play& play, int model) {
  SelectionUI& chooser = *Dialogs().mySelection;
  play.Until("the chooser", [&] { return chooser.isShow; });
  for (const auto& entry : chooser.ScrollContent->Object().GetAllInChildren<VehicleSelectionPrefabUI>()) {
    // With model 0 no entry is tapped, and the chooser's own selection stands.
    if (model != 0 && entry->CurrentVehicle->GetID() == model) play.Tap(entry->Object());
  }
  play.Wait(0.3f);
  play.Shot("chooser");
  play.Tap(ChooserButton());
}

}  // namespace

void SkipFirstLaunch() {
  Preferences::SetInt("consent_choice", 1);
  Preferences::SetInt("police-tuto", 9);
}

void PressPlay(Play& play) {
  play.Tap("Play", 30);
  play.Tap("Loading/Go", 30);
  play.Until(
      "the world", [] { return Config::MyAirplaneMaps && Config::MyAirplaneMaps->hasSpawnedMapObjects(); }, 60);
  play.Wait(1);
}

void EnterWorld(Play& play) {
  SkipFirstLaunch();
  play.Launch();
  PressPlay(play);
}

void PlaceOfficer(Play& play, Node& at) {
  Config::MyCharacter->SetPosition(at);
  Config::refreshObjectsForceFullRefresh = true;
  play.Wait(1.5f);
}

// There must be at least one spot, since the minimum of an empty range is undefined.
SpawnOne& SpotAt(Vec3 position) {
  return *std::ranges::min(Config::MyAirplaneMaps->AllSpawn, {},
                           [&](const auto& spot) { return Distance(spot->Object().Position(), position); });
}

// Looks from the last step back to the first: the loading screen's Go, then the chooser's, then
// the enter button. Before the dialogs exist it returns null, so it can be asked at any time.
Ref<Node> WayIn(bool forMission) {
  if (!Config::MyManageDialog) return {};
  for (const Ref<Node>& button : {Dialogs().myLoadingGui->BtGo, ChooserButton()}) {
    if (button->IsActive()) return button;
  }
  return EnterButton(forMission);
}

void Board(Play& play, SpawnOne& spot, bool forMission, int model) {
  play.Until("the spot's vehicle", [&] { return spot.CurrentVehicle && spot.CurrentVehicle->IsActive(); });
  WalkUpTo(play, spot.CurrentVehicle->GetInChildren<InteractiveObject>());
  TapEnter(play, forMission);
  Choose(play, model);
  play.Until(
      "the officer to be aboard",
      [] { return Config::PlayerControl != Control::Character && Config::PlayerControl != Control::None; }, 30);
}

// The character must be in control, able to move and have his controls showing; the mode alone may
// change before he can be steered. The button is tapped at most three times, and not again once it
// has gone from the screen.
void GetOut(Play& play) {
  const auto out = [] {
    return Config::PlayerControl == Control::Character && Config::MyCharacter->canControl &&
           Config::MyControl->CanvasCharacterControl->IsActive();
  };
  const Ref<Node> button = Dialogs().GetOutCar->GetInChildren<Button>()->Object();
  play.Tap(button, 20);
  // A dialog that comes up at that moment takes the tap; once it is answered, the button is tapped again.
  for (int tries = 1; tries < 3 && !play.Within(6, out) && play.FindWidget(button->Path()); ++tries) play.Tap(button);
  play.Until("the officer to be out", out);
}

MissionScript& BeginMission(Play& play, MissionOne& mission) {
  play.Expect(mission.isAvailable, Format("mission {} to be available", mission.Id));
  // A basejump has no vehicle to choose, so he walks to the mission's own object and skips the
  // chooser.
  if (mission.mySpawn.As<BasejumpSpawnOne>()) {
    WalkUpTo(play, mission.Object().GetInChildren<InteractiveObject>());
    TapEnter(play, true);
  } else {
    Board(play, *mission.mySpawn, true);
  }
  play.Tap(Dialogs().myLoadingGui->BtGo, 30);
  play.Until("the mission to start", [] {
    const Ref<Node> stage = Config::MyAirplaneMaps->CurrentMissionPrefab;
    return stage && stage->Get<MissionScript>()->HasStarted();
  });
  return *Config::MyAirplaneMaps->CurrentMissionPrefab->Get<MissionScript>();
}

// Looks again every half second, for up to 80 rounds, because the screens in the way come in no
// fixed order. An overlay's Close goes first and the rating canvas next; the wanted button is
// tapped when neither is there, and again if the screen stays.
void LeaveResult(Play& play, Button& way) {
  const WinGui& screen = *Dialogs().myWinGui;
  for (int tries = 0; !Config::IsPlayingOrReady(); ++tries) {
    play.Expect(tries < 80, "the result screen to close");
    play.Wait(0.5f);
    if (Overlay::FindButton("Close")) {
      play.TapOverlay("Close");
    } else if (screen.canvasRate->IsActive()) {
      play.Tap(screen.canvasRate->GetAllInChildren<Button>(Search::ActiveOnly).front()->Object());
    } else if (play.FindWidget(way.Object().Path())) {
      play.Shot("result");
      play.Tap(way.Object());
    }
  }
  // An overlay can still come up once the game is running again, and would take the taps of the
  // next step.
  if (play.Within(2, [] { return Overlay::FindButton("Close").has_value(); })) {
    play.TapOverlay("Close");
    play.Wait(2);
  }
}

void ContinueAfterWin(Play& play) {
  // A loss ends the wait too, so that the check below reports its reason at once instead of after
  // 40 seconds.
  play.Until(
      "the win screen", [] { return Dialogs().WinUI->IsActive() || Config::Step == GameStepEnum::Lost; }, 40);
  play.Expect(Config::Step == GameStepEnum::Won, Format("a win, not \"{}\"", Config::MyAirplaneMaps->LostExplication));
  LeaveResult(play, *Dialogs().myWinGui->BtContinue);
}

}  // namespace playtest
