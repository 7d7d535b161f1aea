/*
 * Plays the police call-outs from the ringing phone to a win, a loss or a lapsed offer, and checks
 * the coins, the clock and the dialogs that follow. GoOnPatrol puts the officer in a car in the
 * big city, Accept works the radio until the wanted kind comes, and CollectPay compares the coins
 * after the win with those Accept noted. This order matters, because the radio is found among the
 * car's controls and the price must be read while the call-out is under way. The state they share
 * is the game's own, reached through Config, above all the police manager's CurrentMission.
 */
#include "game/missions/call_outs.h"

#include "engine/audio/sound.h"
#include "engine/ui/canvas.h"
#include "game/core/airplane_maps.h"
#include "game/core/hud/map_gui.h"
#include "game/core/manage_dialog.h"
#include "game/core/mission_one.h"
#include "game/core/police/mission_police_ui.h"
#include "game/core/police/police_mission_manager.h"
#include "game/core/police/tool_radio2.h"
#include "game/core/results/lost_gui.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/vehicles/spawn_one.h"
#include "game/vehicles/traffic/traffic_car.h"
#include "playtest/autopilots/aim.h"
#include "playtest/scenarios/missions/solutions.h"

namespace playtest {
namespace {

using Kind = Config::PoliceMissionType;
using Gang = Config::PoliceMissionStopGangster;

// Looked up afresh at each call, and usable only once the world has been entered.
PoliceMissionManager& Police() { return *Config::MyMissionPolice; }

/// A novice goes on patrol with the rank of a player who has won the whole story: the gangs are at their hardest.
void GoOnPatrol(Play& play) {
  EnterWorld(play);
  if (IsNovice()) TakeRankOfStory(play, std::numeric_limits<int>::max());
  SpawnOne& spot = SpotAt(At(content::SpotRow::HeadquartersParking, 0).Position);
  // Starts him at the spot's own place for an officer, so that Board begins next to the vehicle.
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
  // The game picks the kind, so unwanted offers are turned down and the radio is tried again.
  // Eight calls are allowed; the check fails when a ninth would begin.
  for (int calls = 0;; ++calls) {
    play.Expect(calls < 8, "that call-out to come up");
    // Stands at the top of the loop so that it also covers the time after a refusal, when the
    // radio may still be busy.
    play.Until("the radio to fall silent", [&] { return !radio->AlreadyLaunchMission; });
    play.Tap(radio->Object());
    play.Wait(3);
    // MissionNoFound is tested first, so CurrentMission is not read when the radio has found
    // nothing.
    if (!phone.MissionNoFound && Police().CurrentMission->Type == kind && Police().CurrentMission->SousType == gang)
      break;
    play.Tap(phone.MissionNoFound ? phone.btCloseNotFOund : phone.btRefuse);
  }
  play.Shot("phone");
  play.Tap(phone.btAccept);
  WatchIntro(play);
  play.Shot("call-out");
  // The price is copied now because CurrentMission is empty once the call-out is over.
  return {Config::COINS, Police().CurrentMission->CashPrice};
}

// With 1000 coins before and a price of 300, 1300 to 1599 passes: a smaller bonus may come on top,
// but 1600 would mean a second payment. The seconds are only logged.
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
  // A finished script alone could also mean that the time ran out, so time must be left as well
  // for this to count as the arrest.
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

// The gang is a template argument, so each instance is a plain function of Play that a Scenario
// can take as its script.
template <Gang Which>
void StopGang(Play& play) {
  GoOnPatrol(play);
  const Pay coins = Accept(play, Kind::StopGangster, Which);
  const StopGangster& script = *Police().myStopGangsterMission;
  DriveTo(play, PositionOf(script.TargetPos));
  // Read on arrival, before the fight, so the log tells how much time the drive left.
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
  // Must follow the fight at once: the abandon has to come before the win screen does.
  play.Tap("PauseButton");
  play.Tap("Pause/Retry");
  play.Expect(Config::Step == GameStepEnum::Lost, "the abandon to lose the call-out");
  LeaveResult(play, *Config::MyManageDialog->myLostGui->BtNextMission);
  // Within runs first and lets 8 s pass, so the coins and the mission are read after a late win
  // would have paid.
  play.Expect(!play.Within(8, [] { return Config::Step == GameStepEnum::Won; }) && Config::COINS == pay.Before &&
                  !Police().CurrentMission,
              "no win and no pay to follow");
});

/// A call-out's clock stands while its cut-away plays, and the arrest's and the gangsters' also through the wait that
/// follows it: the arrest waits 3 s, the gangsters 0.1 s, and the drive to a place none.
const std::vector<Scenario> clocksWait = [] {
  // Runs while the program starts and registers one scenario for each kind; the vector keeps them.
  std::vector<Scenario> all;
  for (const auto& [kind, name, hold] :
       {std::tuple{Kind::Arrest, "arrest", 3.f}, {Kind::GoA, "drive", 0.f}, {Kind::StopGangster, "gangsters", 0.1f}}) {
    // Kind and hold are captured by value, because the script runs long after this loop has ended.
    all.emplace_back(Format("missions/call-out-clock-waits-for-its-intro/{}", name), 400, [kind, hold](Play& play) {
      GoOnPatrol(play);
      const Ref<ToolRadio2> radio = Config::MyControl->CanvasCarControl->GetInChildren<ToolRadio2>();
      const MissionPoliceUI& phone = *Police().myPolicePhoneUI;
      // Accept cannot be used here, as it watches the intro to its end and this scenario has to
      // observe the clock during it. An offer of the wrong kind is refused at the start of the
      // next round.
      for (int calls = 0; !Police().CurrentMission || Police().CurrentMission->Type != kind; ++calls) {
        play.Expect(calls < 8, "that call-out to come up");
        if (Police().CurrentMission) play.Tap(phone.btRefuse);
        play.Until("the radio to fall silent", [&] { return !radio->AlreadyLaunchMission; });
        play.Tap(radio->Object());
        play.Wait(3);
      }
      const auto pick = [](Kind which) -> const CallOut& {
        if (which == Kind::Arrest) return *Police().myArrestMission;
        if (which == Kind::GoA) return *Police().myGoAMission;
        return *Police().myStopGangsterMission;
      };
      const CallOut& script = pick(kind);
      play.Tap(phone.btAccept);
      // Taken right after accepting, as the full time that later readings are compared with.
      const std::string full = script.ArrestTimeleft->Text;
      bool ranInShot = false;
      std::optional<float> shotEnded;
      // The watch lasts as long as this variable, so it covers each frame of the waits below. A
      // change seen during the cut-away stays recorded, even if the text changed back.
      const auto watch = play.EachFrame([&] {
        if (Config::MyCamera->isDecroching) ranInShot |= script.ArrestTimeleft->Text != full;
        if (!Config::MyCamera->isDecroching && !shotEnded) shotEnded = Clock::Time();
      });
      play.Until(
          "the cut-away", [] { return Config::MyCamera->isDecroching; }, 2);
      // The watch also notes a time in frames before the cut-away begins. Clearing it once the
      // cut-away is on makes the next value mark its real end.
      shotEnded.reset();
      play.Until(
          "the end of the cut-away", [&] { return shotEnded.has_value(); }, 30);
      play.Expect(!ranInShot, "the clock to stand at " + full + " through the cut-away");
      // Only the arrest's wait is long enough to look into: 2.5 s of its 3 s pass and the clock
      // must still be full. Waits of 0.1 s and 0 s go straight to the last check.
      if (hold > 1) {
        play.Wait(hold - 0.5f);
        play.Expect(script.ArrestTimeleft->Text == full && !script.isMissionStart,
                    "it to stand until the wait is over");
      }
      play.Until(
          "the clock to run", [&] { return script.ArrestTimeleft->Text != full; }, hold + 2);
    });
  }
  return all;
}();

/// An offer that nobody answers hangs up once its 17 s are out, as a refusal does: no call-out follows, no loss is
/// shown, the map comes back with the way to the next mission, and the radio can offer another.
const Scenario lapse("missions/a-call-out-offer-lapses", 400, [](Play& play) {
  GoOnPatrol(play);
  const Ref<ToolRadio2> radio = Config::MyControl->CanvasCarControl->GetInChildren<ToolRadio2>();
  const MissionPoliceUI& phone = *Police().myPolicePhoneUI;
  const ManageDialog& dialogs = *Config::MyManageDialog;
  play.Tap(radio->Object());
  // Half a second lets the phone open while the label still shows the full 17.
  play.Wait(0.5f);
  play.Expect(phone.Object().IsActive() && Police().CurrentMission, "the phone to ring");
  play.Expect(phone.txtAccept->Text == "接受 <size=20>(17)</size>", "17 s to answer, not " + phone.txtAccept->Text);
  play.Wait(1);
  play.Expect(phone.txtAccept->Text == "接受 <size=20>(16)</size>", "16 s a second later");
  // Together with the 0.5 s and 1 s before, 16 s have now passed and the phone must still ring.
  // The next wait allows 2 s more, so the offer has to lapse between 16 and 18 s.
  play.Wait(14.5f);
  play.Expect(phone.Object().IsActive(), "the phone to ring still");
  play.Until(
      "the offer to lapse", [&] { return !phone.Object().IsActive(); }, 2);
  play.Shot("lapsed");
  play.Expect(!Police().CurrentMission && Config::MissionStep == MissionStepEnum::None, "no call-out");
  play.Expect(Police().InstructionEnd->IsPlaying(), "the phone to hang up");
  play.Expect(dialogs.myMap->Object().IsActive() && dialogs.RankBadge->IsActive(),
              "the map and the badge to come back");
  // Watches for 5 s, so a loss screen that comes late fails the scenario too.
  play.Expect(!play.Within(5, [] { return Config::Step != GameStepEnum::Playing; }), "play to go on, with no loss");
  play.Until("the radio to fall silent", [&] { return !radio->AlreadyLaunchMission; });
  play.Tap(radio->Object());
  play.Wait(0.5f);
  play.Expect(phone.Object().IsActive(), "the radio to offer another");
});

const Scenario tooSlow("lose/ArrestationMain", 400, [](Play& play) {
  GoOnPatrol(play);
  const Pay pay = Accept(play, Kind::Arrest);
  // The car is kept by a reference of its own, so it can still be checked once the call-out is
  // lost.
  const Ref<TSSimpleCar> car = Police().myArrestMission->currentArrestCar;
  play.Until(
      "the loss", [] { return Config::Step == GameStepEnum::Lost; }, 180);
  // A call-out can be lost in other ways, so the explanation shown is compared too, to prove it
  // was the clock.
  play.Expect(Config::MyAirplaneMaps->LostExplication == "你太慢了...", "the time to have run out");
  play.Expect(car->ArrestStatus == Config::ArrestStatusType::None, "the car to rejoin the traffic");
  // Leaves time for a late payment to show before the coins are compared.
  play.Wait(5);
  play.Expect(Config::COINS == pay.Before, "nothing to be paid");
});

}  // namespace
}  // namespace playtest
