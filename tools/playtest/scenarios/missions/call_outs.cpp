#include "game/missions/call_outs.h"

#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/core/mission_one.h"
#include "game/core/police/mission_police_ui.h"
#include "game/core/police/police_mission_manager.h"
#include "game/core/police/tool_radio2.h"
#include "game/core/results/lost_gui.h"
#include "game/player/control_manager.h"
#include "game/vehicles/spawn_one.h"
#include "game/vehicles/traffic/traffic_car.h"
#include "playtest/autopilots/aim.h"
#include "playtest/scenarios/missions/solutions.h"

namespace playtest {
namespace {

using Kind = Config::PoliceMissionType;
using Gang = Config::PoliceMissionStopGangster;

PoliceMissionManager& Police() { return *Config::MyMissionPolice; }

/// A novice goes on patrol with the rank of a player who has won the whole story: the gangs are at their hardest.
void GoOnPatrol(Play& play) {
  EnterWorld(play);
  if (IsNovice()) TakeRankOfStory(play, std::numeric_limits<int>::max());
  SpawnOne& spot = SpotAt(At(content::SpotRow::HeadquartersParking, 0).Position);
  PlaceOfficer(play, *spot.SpawnCharacter);
  Board(play, spot);
  DriveTo(play, At(Place::BigCity).Position);
}

/// The coins before a call-out and its pay.
struct Pay {
  int Before, Price;
};

/// Asks the radio for call-outs, and refuses them until one of that kind comes.
Pay Accept(Play& play, Kind kind, Gang gang = Gang::None) {
  const Ref<ToolRadio2> radio = Config::MyControl->CanvasCarControl->GetInChildren<ToolRadio2>();
  const MissionPoliceUI& phone = *Police().myPolicePhoneUI;
  for (int calls = 0;; ++calls) {
    play.Expect(calls < 8, "that call-out to come up");
    play.Until("the radio to fall silent", [&] { return !radio->AlreadyLaunchMission; });
    play.Tap(radio->Object());
    play.Wait(3);
    if (!phone.MissionNoFound && Police().CurrentMission->Type == kind && Police().CurrentMission->SousType == gang)
      break;
    play.Tap(phone.MissionNoFound ? phone.btCloseNotFOund : phone.btRefuse);
  }
  play.Shot("phone");
  play.Tap(phone.btAccept);
  WatchIntro(play);
  play.Shot("call-out");
  return {Config::COINS, Police().CurrentMission->CashPrice};
}

void CollectPay(Play& play, Pay pay, float secondsLeft) {
  Log::Info(Format("Call-out won with {} s left", Fixed(secondsLeft)));
  ContinueAfterWin(play);
  play.Expect(
      Config::COINS >= pay.Before + pay.Price && Config::COINS < pay.Before + 2 * pay.Price && !Police().CurrentMission,
      "the call-out to be paid once and over");
}

const Scenario arrest("win/ArrestationMain", 400, [](Play& play) {
  GoOnPatrol(play);
  const Pay coins = Accept(play, Kind::Arrest);
  const ArrestationMain& script = *Police().myArrestMission;
  Ram(play, script.currentArrestCar->Object(), [&] { return script.isFinnished && script.mytime > 0; });
  CollectPay(play, coins, script.mytime);
});

const Scenario goThere("win/GoaMain", 500, [](Play& play) {
  GoOnPatrol(play);
  const Pay coins = Accept(play, Kind::GoA);
  const GoaMain& script = *Police().myGoAMission;
  DriveTo(play, PositionOf(script.TargetPos), {.StopWhen = [&] { return script.isFinnished && script.mytime > 0; }});
  CollectPay(play, coins, script.mytime);
});

template <Gang Which>
void StopGang(Play& play) {
  GoOnPatrol(play);
  const Pay coins = Accept(play, Kind::StopGangster, Which);
  const StopGangster& script = *Police().myStopGangsterMission;
  DriveTo(play, PositionOf(script.TargetPos));
  const float secondsLeft = script.mytime;
  GetOut(play);
  WinFight(play, script.MyPrefab->MySoldiers);
  play.Shot("fight");
  CollectPay(play, coins, secondsLeft);
}

const Scenario robbers("win/StopGangster", 600, StopGang<Gang::BankGangster>);
const Scenario hostages("win/StopGangster-hostages", 600, StopGang<Gang::HostageGangster>);
const Scenario smugglers("win/StopGangster-smugglers", 600, StopGang<Gang::TrafficGangster>);

/// Abandons a robbery in the seconds between the last arrest and the win screen: the abandon stands.
const Scenario abandonedInItsWin("missions/a-call-out-abandoned-in-its-win", 600, [](Play& play) {
  GoOnPatrol(play);
  const Pay pay = Accept(play, Kind::StopGangster, Gang::BankGangster);
  const StopGangster& script = *Police().myStopGangsterMission;
  DriveTo(play, PositionOf(script.TargetPos));
  GetOut(play);
  WinFight(play, script.MyPrefab->MySoldiers);
  play.Tap("PauseButton");
  play.Tap("Pause/Retry");
  play.Expect(Config::Step == GameStepEnum::Lost, "the abandon to lose the call-out");
  LeaveResult(play, *Config::MyManageDialog->myLostGui->BtNextMission);
  play.Expect(!play.Within(8, [] { return Config::Step == GameStepEnum::Won; }) && Config::COINS == pay.Before &&
                  !Police().CurrentMission,
              "no win and no pay to follow");
});

const Scenario tooSlow("lose/ArrestationMain", 400, [](Play& play) {
  GoOnPatrol(play);
  const Pay pay = Accept(play, Kind::Arrest);
  const Ref<TSSimpleCar> car = Police().myArrestMission->currentArrestCar;
  play.Until(
      "the loss", [] { return Config::Step == GameStepEnum::Lost; }, 150);
  play.Expect(Config::MyAirplaneMaps->LostExplication == "你太慢了...", "the time to have run out");
  play.Expect(car->ArrestStatus == Config::ArrestStatusType::None, "the car to rejoin the traffic");
  play.Wait(5);
  play.Expect(Config::COINS == pay.Before, "nothing to be paid");
});

}  // namespace
}  // namespace playtest
