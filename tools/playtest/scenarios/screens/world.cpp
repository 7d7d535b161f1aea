/*
 * Plays the game by script through its screens and rules: a scenario taps widgets and presses keys
 * as a player would, then checks the text on screen against the game's own state. Where a certain
 * start is needed, preferences are written before the game is launched or the world entered, and
 * the steps after that rely on the state left by the ones before. Live objects are reached through
 * Config's static members, and waits on conditions stand between an input and the check of its
 * effect. Screens worth keeping are photographed on the way.
 */
#include "content/map/places.h"
#include "engine/audio/sound.h"

#include "engine/physics/collider.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/scene/game.h"

#include "engine/storage/files.h"
#include "engine/ui/controls.h"
#include "engine/ui/overlay.h"
#include "game/core/hud/map_gui.h"
#include "game/core/hud/next_mission.h"
#include "game/core/manage_mission.h"
#include "game/core/mission_one.h"
#include "game/core/police/police_mission_manager.h"
#include "game/core/ranks/hidden_stars.h"
#include "game/core/results/lost_gui.h"
#include "game/core/results/win_gui.h"
#include "game/menus/pause_gui.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/player/input/pads.h"
#include "game/player/officer/character.h"
#include "game/player/officer/interactive_object.h"
#include "game/vehicles/spawn_one.h"
#include "game/vehicles/vehicle_physics.h"
#include "game/world/manage_quality.h"
#include "playtest/autopilots/drive.h"
#include "playtest/autopilots/walk.h"
#include "playtest/scenarios/screens/steps.h"

namespace playtest {
namespace {

// Follows the static pointer anew at each call, so that after a restart or a second Play it leads
// to the current world. The world must exist already; a scenario that is still waiting for it
// tests the pointer itself.
AirplaneMaps& Maps() { return *Config::MyAirplaneMaps; }

bool StandsAt(const Node& spot) { return Distance(Config::MyCharacter->Object().Position(), spot.Position()) < 2; }

const Scenario smoke("smoke", 120, [](Play& play) {
  play.Launch();
  play.Tap("Welcome/Continue");
  play.TapOverlay("Accept");
  PressPlay(play);
  play.Expect(Maps().IsInHeadquarters(), "a first launch to begin in the headquarters");
  See(play, "欢迎", "first_launch");
  play.Press(Key::Escape);
  play.Tap("Pause/Home");
  // The same button leads elsewhere the second time: the first Play of a new player opens in the
  // headquarters, this one in the city.
  PressPlay(play);
  play.Expect(!Maps().IsInHeadquarters() && StandsAt(*Maps().AllMissions[0]->mySpawn->SpawnCharacter),
              "the second to begin at the first mission");
  // The world was left from the pause dialog. The state, the clock and the sound are checked
  // apart, because any one of them could stay stopped while the others go on.
  play.Expect(Config::IsPlayingOrReady() && Clock::Scale() == 1 && !Listener::IsPaused(), "the world to run");
  play.Shot("world");
});

// Enter presses the green button of every screen and question that has one.
const Scenario enter("flow/enter_for_the_green_button", 200, [](Play& play) {
  // Waits for the place and for the end of the scene change together. The place alone could
  // already be right while the change is still under way, and the next tap would come too early.
  const auto arrive = [&](const char* where, bool inHeadquarters) {
    play.Until(
        where, [&] { return Maps().IsInHeadquarters() == inHeadquarters && !Maps().IsChangingScene(); }, 60);
  };
  play.Launch();
  PressEnterFor(play, "Welcome/Continue");
  play.TapOverlay("Accept");
  PressEnterFor(play, "Play");
  PressEnterFor(play, "Loading/Go");
  // The pointer is tested before it is followed, since the world is still being loaded when the
  // wait begins.
  play.Until(
      "the world", [] { return Config::MyAirplaneMaps && Config::MyAirplaneMaps->hasSpawnedMapObjects(); }, 60);
  arrive("the headquarters", true);
  play.Tap("Shortcuts/Exit");
  PressEnterFor(play, "LeaveHeadquarters/Yes");
  arrive("the city", false);
  play.Press(Key::Escape);
  PressEnterFor(play, "Pause/Resume");
  play.Tap("Shop");
  PressEnterFor(play, "Watch");
  play.TapOverlay("Close", 20);
  play.Tap("Shop/Close");
  play.Tap("Station");
  PressEnterFor(play, "GoToStation/Yes");
  arrive("the headquarters again", true);
  play.Press(Key::Escape);
  play.Tap("Pause/Home");
  play.Until("the menu", [&] { return static_cast<bool>(play.FindWidget("Play")); });
  // Escape in the menu brings up a question whose green button is the one to stay, so Enter has to
  // keep the player in the game.
  play.Press(Key::Escape);
  PressEnterFor(play, "Stay");
  play.Tap("Shop");
  PressEnterFor(play, "Watch");
  play.TapOverlay("Close", 20);
  // One video pays 1000, as the hud scenario reads from the screen, so one from the city's shop
  // and one from the menu's make 2000. A video paid twice or not at all would miss the sum.
  play.Expect(GetInt("coins") == 2000, "both videos to pay");
});

const Scenario hud("shots/hud", 120, [](Play& play) {
  SetInt("rank", 4500);
  SetInt("highrank", 8100);
  SetInt("TutoClickMain", 3);
  EnterWorld(play);
  See(play, "#1.1", "hud");
  play.Press(Key::M);
  play.Wait(1);
  play.Shot("full_map");
  play.Expect(Config::MyManageDialog->myMap->isMaxMap && !play.FindWidget("Rank"),
              "the full map in place of the badge");
  play.Tap("Map");

  // The first entry names std::pair, and the plain braces after it take their type from there.
  // Without it the list would have no type to deduce.
  for (const auto& [choice, line] : {std::pair("Nearest", "#"),
                                     {"Car", "汽车 : "},
                                     {"Helicopter", "直升机 : "},
                                     {"Airplane", "机场 : "},
                                     {"Boat", "船 : "},
                                     {"Police", "猎屋 : "},
                                     {"Stars", "0 / 90 : "}}) {
    play.Tap("Compass");
    // Both sides would be plain character pointers otherwise, and == would compare addresses
    // instead of text.
    if (choice == std::string_view("Car")) See(play, "Hidden stars", "search");
    play.Tap(Format("Search/{}", choice));
    See(play, line);
  }

  play.Tap("Rank");
  play.Expect(Clock::Scale() == 0, "the rank screen to stop the game");
  // The clock's scale is 0 here, so the bar has to move without game time. The wait also covers
  // the moment until the shown rank is stored.
  play.Until("the bar to arrive, and the rank it shows to be saved", [] { return SavedInt("lastrankshow") == 4500; });
  See(play, "Current", "ranks");
  // The last term checks the other direction: a rank of 4500 must not hand out vehicle 202 as
  // well.
  play.Expect(GetInt("vehicle-111") == 1 && GetInt("gun-Remington") == 1 && GetInt("vehicle-202") == 0,
              "the gifts of the tiers passed");
  play.Press(Key::Escape);
  play.Tap("Shop");
  WatchVideo(play, "Watch");
  play.Tap("Shop/Close");
  See(play, "1 000");
  // The rank screen stopped the clock, and the shop and a video came after it. None of them may
  // leave the time or the sound halted.
  play.Expect(Config::IsPlayingOrReady() && Clock::Scale() == 1 && !Listener::IsPaused(), "the game to go on");
});

const Scenario pause("shots/pause", 120, [](Play& play) {
  SetInt("rank", 2100);
  EnterWorld(play);
  Board(play, StandByTheFreeCar(play));
  play.Tap("PauseButton");
  See(play, "控制：按钮", "pause");
  play.Tap("Pause/Wheel");
  play.Tap("LeftHand");
  const Ref<Frame> quality = play.FindWidget("Pause/Quality")->Get<Frame>();
  // The drag ends at a fifth of the slider's width, not at its end. A value of exactly 0
  // afterwards therefore shows that the slider snaps to its nearest step.
  play.Drag(quality->ScreenPoint(), quality->ScreenPoint({0.2f, 0.5f}));
  See(play, "画质：低");
  play.Expect(quality->Object().Get<Slider>()->Value() == 0, "the slider to snap");
  // The fallback of 1 makes a missing key fail, so the 0 has to have been stored. The toggle was
  // tapped aboard a vehicle, hence the officer's own left-hand key must not exist at all.
  play.Expect(GetInt("pad") == 2 && GetInt("lefthand_vehicle", 1) == 0 && GetInt("quality") == -1 &&
                  !Preferences::Has("lefthand_character"),
              "the settings to be stored");

  play.Tap("Pause/Retry");
  See(play, "-400", "lost");
  // Giving up takes 400 from the stored rank: 2100 - 400 = 1700, the same amount that the lost
  // screen shows.
  play.Expect(play.Shows("您已决定重生") && GetInt("rank") == 1700, "giving up to cost rank");
  // Escape must not close the lost screen or take one of its choices, or the tap on its button
  // would find nothing.
  play.Press(Key::Escape);
  play.Tap("Lost/NextMission");
  DismissAd(play);
  play.Expect(StandsAt(*Maps().AllMissions[0]->mySpawn->SpawnCharacter) && !Listener::IsPaused(),
              "a respawn at the next mission, with sound");
});

// Covers two states from which the officer cannot simply go on where he is, dead after a fall and
// inside the headquarters. Continue has to bring him back to the open ground from both.
const Scenario stranded("flow/continue_when_stranded", 120, [](Play& play) {
  EnterWorld(play);
  // Leaves the lost screen by Continue, then compares his height with the ground's at his own x
  // and z. This holds wherever he is put, and a roof or a place below the surface does not pass.
  const auto continuesOnHisFeet = [&] {
    LeaveResult(play, *Config::MyManageDialog->myLostGui->BtContinue);
    const Vec3 at = Config::MyCharacter->Object().Position();
    return Config::MyCharacter->Status == Character::StatusEnum::Ground &&
           Abs(at.y - content::GroundHeight(at.x, at.z)) < 1;
  };
  // Forty units above his present place, high enough for the landing to kill him, which the wait
  // for the Lost step confirms.
  Node& inTheAir = Node::Create("Start").SetPosition(Config::MyCharacter->Object().Position() + Vec3::Up * 40);
  PlaceOfficer(play, inTheAir);
  play.Until("the fall to kill", [] { return Config::Step == GameStepEnum::Lost; });
  play.Expect(continuesOnHisFeet(), "a dead officer to be made anew");

  EnterHeadquarters(play);
  play.Press(Key::Escape);
  play.Tap("Pause/Retry");
  play.Expect(continuesOnHisFeet(), "the officer to leave the headquarters by its door");
});

const Scenario abort("flow/abort_mission", 120, [](Play& play) {
  EnterWorld(play);
  MissionOne& first = *Maps().AllMissions[0];
  // Aborts once almost at once and once a little later, so that Escape meets the start of the
  // mission at two different stages. Both rounds begin from free roaming, which the check at the
  // end of the round establishes for the next one.
  for (const float after : {0.2f, 1.5f}) {
    Board(play, *first.mySpawn, true);
    play.Wait(after);
    play.Press(Key::Escape);
    play.Wait(2);
    // The mission and its prefab are cleared separately, so both are tested. The compass shows
    // that the roaming controls are back, not merely that the mission's text is gone.
    play.Expect(
        !Maps().CurrentMission && !Maps().CurrentMissionPrefab && !play.Shows("任务 #") && play.FindWidget("Compass"),
        "free roaming after an abort");
  }
  Board(play, *first.mySpawn, true);
  See(play, "任务 #1.1");
  See(play, "出发 GO", "mission_loading");
  play.Tap("MissionLoading/Go");
  // The key is held down, not tapped, so that the vehicle drives while the picture is awaited.
  // ReleaseAll below has to come before Escape, or W would still be down in the dialogs that
  // follow.
  Hand::SetKey(Key::W, true);
  play.Wait(9);
  play.Shot("mission_hud");
  InputFeed::ReleaseAll();
  play.Press(Key::Escape);
  See(play, "重试任务");
  play.Tap("Pause/Retry");
  LeaveResult(play, *Config::MyManageDialog->myLostGui->BtRetryMission);
  play.Expect(StandsAt(*first.mySpawn->SpawnCharacter) && !Maps().CurrentMissionPrefab,
              "a retry to lead back to the start");
});

// The same button opens and closes the panel, so it must be closed on entry and is closed again on
// return. Called with the panel open, the first tap would shut it and the keys would not be found.
void UseDeveloperPanel(Play& play, std::initializer_list<std::string_view> keys) {
  play.Tap("Developer/Open");
  for (const std::string_view key : keys) play.Tap(Format("Keys/{}", key));
  play.Tap("Developer/Open");
}

const Scenario results("shots/results", 200, [](Play& play) {
  SetInt("debug_mode", 1);
  SetInt("rank", 1900);
  SetInt("RateMissionCompleted", 1);
  EnterWorld(play);
  const MissionOne& first = *Maps().AllMissions[0];
  BeginMission(play, *Maps().AllMissions[0]);
  // Win is pressed twice on purpose: the second press falls on a mission already won and must add
  // neither coins nor rank.
  UseDeveloperPanel(play, {"Win", "Win"});
  play.Expect(Config::COINS == first.CashPrice && Config::STARS == 3 && GetInt("rank") == 1900 + first.RankPrice,
              "a win to pay once");
  play.Shot("win_opening");
  See(play, "Promoted");
  WatchVideo(play, "Double", false);
  play.Until("the next rank", [] { return Config::MyManageDialog->myWinGui->goNextRank->IsActive(); });
  See(play, "Next rank", "win");
  WatchVideo(play, "Double");
  // Two videos are started but just one may count. With a price of 500 the total has to be 1000;
  // 500 would mean that neither paid, 1500 or more that both did. The button must be gone as well,
  // so that no third can follow.
  play.Expect(GetInt("coins") == 2 * first.CashPrice && !play.FindWidget("Double"), "one video to double the coins");

  play.Tap("Win/Continue");
  See(play, "Are you enjoying", "rating_like");
  PressEnterFor(play, "Like/Yes");
  See(play, "Here is a gift", "rating_gift");
  PressEnterFor(play, "Take");
  play.Tap("Star3");
  See(play, "Rate now", "rating_stars");
  PressEnterFor(play, "RateNow");
  DismissAd(play);
  play.Until("the officer to step out", [] { return Config::PlayerControl == Config::PlayerControlEnum::Character; });
  // The gift comes on top of the doubled price, so a price of 500 gives 1000 + 5000 = 6000.
  // Neither the stars nor the rating button may add anything further.
  play.Expect(GetInt("coins") == 2 * first.CashPrice + 5000, "the rating's gift");
  See(play, "#1.2");
});

// Plays a win, a lost call-out and another win in one session, to see that nothing left over from
// one run disturbs the next.
const Scenario runAfterRun("flow/run_after_run", 600, [](Play& play) {
  SetInt("debug_mode", 1);
  SetInt("rank", 1000);
  EnterWorld(play);
  const ManageDialog& dialog = *Config::MyManageDialog;
  // He starts, and after a loss comes back, where the next mission begins.
  const auto winsARecord = [&] {
    // Asked anew at each call, since a win moves the next mission on and the second run has to
    // start from another place than the first.
    MissionOne& mission = *Config::myMissionManager->GetNextMission();
    play.Expect(StandsAt(*mission.mySpawn->SpawnCharacter), "him to stand at the next mission's start");
    BeginMission(play, mission);
    UseDeveloperPanel(play, {"Win"});
    // Within reports whether the text appeared instead of failing, because one caller wants a
    // record and the other wants none. The answer is kept in a variable since the text is gone
    // once the win screen is left.
    const bool record = play.Within(5, [&] { return play.Shows("New record"); });
    ContinueAfterWin(play);
    play.Until("the officer to step out", [] { return Config::PlayerControl == Config::PlayerControlEnum::Character; });
    play.Wait(4);
    return record;
  };
  play.Expect(winsARecord(), "the first win to be a record");

  Board(play, StandByTheFreeCar(play));
  play.Press(Key::Tab);
  play.Tap("Accept");
  // The call-out is accepted and then left alone until it is lost. The loss lowers the rank below
  // the highest one reached, which is what keeps the next win from being a record.
  play.Until(
      "the call-out to run out", [] { return Config::Step == GameStepEnum::Lost; }, 300);
  LeaveResult(play, *dialog.myLostGui->BtNextMission);

  // The lost call-out's wish to stay aboard is gone, or he would not step out after this one.
  play.Expect(!winsARecord(), "a win below the highest rank to be no record");
});

const Scenario unlockOffer("flow/unlock_offer", 200, [](Play& play) {
  SetInt("debug_mode", 1);
  SetInt("coins", 20000);
  EnterWorld(play);
  // The index equals the number of main missions, so it falls on the entry right after them: with
  // 70 of them at 0 to 69, entry 70 is the first side mission.
  MissionOne& sideMission = *Maps().AllMissions[Config::NbMission];
  PlaceOfficer(play, *sideMission.mySpawn->SpawnCharacter);
  BeginMission(play, sideMission);
  UseDeveloperPanel(play, {"Win"});
  // The mission keeps its own three stars under its key, while the total that counts towards the
  // player's stars stays at 0.
  play.Expect(GetInt("mission_71") == 3 && Config::STARS == 0, "a side mission to add no stars");
  ContinueAfterWin(play);
  See(play, "解锁新武器", "unlock_offer");
  PressEnterFor(play, "UnlockOffer/Yes");
  play.Until("the weapons to open", [] { return Config::Step == GameStepEnum::Guns; });
});

const Scenario driveIn("flow/headquarters_from_a_car", 120, [](Play& play) {
  EnterWorld(play);
  Board(play, StandByTheFreeCar(play));
  EnterHeadquarters(play);
  // He entered while aboard, so the vehicle must neither come along nor stay behind in the
  // container for detached ones. Control has to pass back to the officer as well.
  play.Expect(Config::PlayerControl == Config::PlayerControlEnum::Character &&
                  Maps().DetachedVehicleContainer->ChildCount() == 0,
              "the officer to arrive on foot");
  play.Tap("Shortcuts/Exit");
  play.Tap("Yes");
  play.Until("the city", [] { return !Maps().IsInHeadquarters() && !Maps().IsChangingScene(); });
  play.Expect(StandsAt(*Maps().AllMissions[0]->mySpawn->SpawnCharacter), "the way out to lead to the next mission");
});

const Scenario pausedDriveIn("flow/pause_under_the_cover", 120, [](Play& play) {
  EnterWorld(play);
  Board(play, StandByTheFreeCar(play));
  play.Tap("Station");
  play.Tap("GoToStation/Yes");
  // Follows the Yes without any wait, so that the pause falls into the change of scene. Resuming
  // must let the change finish and set the clock back to 1, not to a value it had in between.
  play.Press(Key::Escape);
  play.Tap("Pause/Resume");
  play.Wait(1);
  play.Expect(Maps().IsInHeadquarters() && Config::IsPlayingOrReady() && Clock::Scale() == 1, "the game to go on");
});

// An aircraft has no wheel and no left-handed layout: the dialog shows the buttons and an idle toggle, and opening it
// changes none of the stored choices.
const Scenario pauseAloft("flow/pause_in_a_helicopter", 120, [](Play& play) {
  SetInt("pad", 2);
  SetInt("lefthand_character", 1);
  EnterWorld(play);
  SpawnOne& pad = SpotAt(content::At(content::SpotRow::HeadquartersHelipads, 0).Position);
  PlaceOfficer(play, *pad.SpawnCharacter);
  // The toggle is fetched once and read both on foot and aboard, so it has to be the same object
  // through both openings of the dialog.
  const Toggle& leftHand = *Config::MyManageDialog->pauseMenu->optLefthand;
  play.Press(Key::Escape);
  See(play, "控制：按钮");
  play.Expect(leftHand.IsOn() && leftHand.Interactable, "the officer's left-handed layout on foot");
  play.Tap("Pause/Resume");
  Board(play, pad);
  play.Press(Key::Escape);
  See(play, "控制：按钮", "pause_helicopter");
  play.Expect(
      !play.FindWidget("Pause/Wheel") && play.FindWidget("Pause/Tilt") && !leftHand.IsOn() && !leftHand.Interactable,
      "tilt and buttons only, and the left-handed layout off");
  play.Tap("Pause/Resume");
  // The stored keys and the live settings are compared separately. A dialog that showed the
  // buttons and wrote them back would change the first, one that applied them would change the
  // second.
  play.Expect(GetInt("pad") == 2 && GetInt("lefthand_character") == 1 && Config::PadMode == PadModeEnum::Wheel &&
                  Config::leftHand_Character,
              "the stored steering and hand to stay as they were");
});

const Scenario doorOnDuty("flow/headquarters_door_on_duty", 200, [](Play& play) {
  EnterWorld(play);
  // Walks at the door and tells whether he got in. The walk ends as soon as the scene starts to
  // change, because his target no longer makes sense then, and the pause after it lets the change
  // finish before the place is read. A closed door gives false and no failure, so the caller can
  // expect either.
  const auto walkIn = [&] {
    const auto entered = [] { return Maps().IsChangingScene(); };
    WalkTo(play, content::At(content::Place::HeadquartersDoor).Local(0, 0, 0.4f), {.StopWhen = entered});
    play.Wait(3);
    return Maps().IsInHeadquarters();
  };
  BeginMission(play, *Maps().AllMissions[0]);
  GetOut(play);
  play.Expect(!walkIn(), "the door to be shut during a mission");
  play.Press(Key::Escape);
  play.Tap("Pause/Retry");
  LeaveResult(play, *Config::MyManageDialog->myLostGui->BtRetryMission);

  Board(play, StandByTheFreeCar(play));
  play.Press(Key::Tab);
  play.Tap("Accept");
  GetOut(play);
  // The order matters: && runs the walk first, and the two states after it are read once he is
  // inside. The call-out is still running before that.
  play.Expect(walkIn() && !Config::MyMissionPolice->CurrentMission && Config::MissionStep == MissionStepEnum::None,
              "going in to end a call-out");
});

const Scenario ownSpot("flow/win_on_the_start_spot", 200, [](Play& play) {
  SetInt("debug_mode", 1);
  EnterWorld(play);
  MissionOne& first = *Maps().AllMissions[0];
  const SpawnOne& spot = *first.mySpawn;
  BeginMission(play, first);
  // Taken before the win, as the control may point elsewhere once he has stepped out. Testing it
  // later also shows that the vehicle still exists.
  const Ref<VehiclePhysics> own = Config::MyControl->MyVehicle;
  UseDeveloperPanel(play, {"Win"});
  ContinueAfterWin(play);
  play.Wait(8);
  // His own vehicle still occupies the spot, so nothing new may appear there even after this long;
  // it would stand inside the old one.
  play.Expect(own && !spot.CurrentVehicle, "the spot to wait for the player's vehicle");

  WalkUpTo(play, own->goCharacterInterractiveCar->GetInChildren<InteractiveObject>());
  play.Tap("GetBackIn");
  play.Until("the officer to be aboard", [&] { return own->IsUnderControl(); });
  // Moves 14 units straight ahead of the spot, which frees it. The fresh vehicle is awaited right
  // after that and must carry the same mission as the one he drove away.
  DriveAlong(play, Path({spot.Object().Position(), spot.Object().PointToWorld({0, 0, 14})}), {.Speed = 5});
  play.Until(
      "a fresh vehicle", [&] { return spot.CurrentVehicle && spot.CurrentVehicle->IsActive(); }, 5);
  play.Expect(spot.CurrentVehicle->GetInChildren<VehiclePhysics>()->CurrentMission == &first,
              "it to offer the mission");
});

const Scenario underARoof("flow/step_out_under_a_roof", 120, [](Play& play) {
  EnterWorld(play);
  SpawnOne& spot = StandByTheFreeCar(play);
  const Vec3 ground = spot.Object().Position();
  // A slab 6 above the ground at the car. An exit that looked for the ground from high up would
  // put the officer on top of it.
  Node::Create("Roof").SetPosition(ground + Vec3::Up * 6).Add<BoxCollider>(Vec3(20, 0.5f, 20));
  Board(play, spot);
  float highest = 0;
  // Keeps the greatest height over the frames of stepping out. The position at the end would not
  // do: a single frame on the roof would be missed, whereas here it leaves highest near 6, far
  // over the limit of 1.5.
  const auto watch =
      play.EachFrame([&] { highest = Max(highest, Config::MyCharacter->model->Position().y - ground.y); });
  GetOut(play);
  play.Expect(highest < 1.5f, "the officer to step onto the ground");
});

const Scenario developer("shots/developer_panel", 120, [](Play& play) {
  SetInt("debug_mode", 1);
  SetInt("DebugMission", 99);
  EnterWorld(play);
  play.Tap("Developer/Open");
  See(play, "FPS: ", "developer_panel");
  play.Tap("Developer/Open");
  UseDeveloperPanel(play, {"Spawn", "+5000 coins"});
  play.Expect(StandsAt(*Maps().AllMissions.back()->mySpawn->SpawnCharacter) && Config::COINS == 5000,
              "a spawn at the last mission");
  play.TapOverlay("任务 +");
  play.TapOverlay("SPAWN");
  play.Expect(StandsAt(*Maps().AllMissions[1]->mySpawn->SpawnCharacter), "a spawn at the second mission");

  play.Wait(3);
  // Adds up the active components below the active roots, so a hidden part lowers the sum by
  // whatever it carried. An inactive root adds 0.
  const auto activeNodes = [] {
    std::size_t count = 0;
    for (const Ref<Node>& part : Node::Roots())
      count += part->IsActive() ? part->GetAllInChildren<Component>(Search::ActiveOnly).size() : 0;
    return count;
  };
  // A key switches its part off and, pressed again, on. Showing it again before the next round
  // keeps the parts from being measured with an earlier one still hidden, and before is taken anew
  // each time because the scene goes on changing.
  for (const char* part : {"Map", "Train", "Nature", "Roads", "Terrain"}) {
    const std::size_t before = activeNodes();
    UseDeveloperPanel(play, {part});
    play.Expect(activeNodes() < before, Format("\"{}\" to hide something", part));
    UseDeveloperPanel(play, {part});
  }
  // Grass cells is pressed twice, which leaves it as it was found.
  UseDeveloperPanel(play, {"Grass cells", "Grass cells", "Notification", "Celebrate"});
  See(play, "Congratulations", "celebration");
  play.Tap("Celebration/Garage");
  play.Until("the garage", [] { return Scenes::ActiveName() == "Garage"; });
  See(play, "Garage", "garage");
  play.Tap("Garage/Menu");
  See(play, "5 000");
});

const Scenario aids("flow/authoring_aids", 120, [](Play& play) {
  SetInt("debug_mode", 1);
  EnterWorld(play);
  // Reads a picture the game has written and removes it at once, so that a later run cannot
  // mistake an old file for a new one. A missing file yields no bytes, and the callers test the
  // picture before they use it. The bytes must outlive the decoding, which gets a view of them and
  // no copy.
  const auto takeFile = [](const char* name) {
    const std::string path = Files::InDataFolder(name), bytes = Files::Read(path).value_or("");
    Files::Remove(path);
    return Texture::DecodePng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  };
  UseDeveloperPanel(play, {"Mission map"});
  play.TapOverlay("Generate Map");
  const TexturePtr crosses = takeFile("../Minimap.png");
  // Scales the world to a picture of 512 pixels whose middle is the origin. Columns grow with x
  // while rows shrink with z: a mission that lands on x 10 and z 20 is looked for at column 256 +
  // 10 = 266 and row 255 - 20 = 235.
  const Vec3 first = Maps().AllMissions[0]->Object().Position() * (512 / MapGui::WorldSize);
  play.Expect(crosses && crosses->At(256 + RoundToInt(first.x), 255 - RoundToInt(first.z)) == Rgba::From(Color::Red),
              "a cross at the first mission");
  if (play.TakesShots()) {
    UseDeveloperPanel(play, {"Mission map", "Map 4K"});
    const TexturePtr island = takeFile("Map4K.png");
    play.Expect(island && island->Width() == 4096 && island->SavePng(play.Options().ShotsFolder + "/map_4k.png"),
                "the island's picture");
  }

  Board(play, StandByTheFreeCar(play));
  UseDeveloperPanel(play, {"Speed readout"});
  play.Expect(Overlay::Shows("Speed : "), "the speed readout");
  play.Tap("Developer/Open");
  play.Tap("Far clip/Slider");
  play.Expect(Abs(Camera::Main()->FarClip - 4050) < 50, "the slider to set the far clip");
  const ManageQuality& quality = *Config::MyQuality;
  const auto slideTo = [&](const char* name, float share) {
    play.TapAt(play.FindWidget(Format("{}/Slider", name))->Get<Frame>()->ScreenPoint({share, 0.5f}));
  };
  // Holds the addresses of the distances, not their values, so that each read after a tap sees
  // what the slider has just set.
  for (const auto& [name, distance] : {std::pair("Small", &quality.CameraCullingSmall),
                                       {"Medium", &quality.CameraCullingMedium},
                                       {"Large", &quality.CameraCullingLarge},
                                       {"Extra", &quality.CameraCullingExtra}}) {
    slideTo(name, 0.25f);
    const float half = *distance;
    slideTo(name, 0.75f);
    // Three quarters of the slider must give three times the distance at one quarter, 300 after
    // 100, which holds just for a scale that starts at zero. The test for more than zero comes
    // first and keeps the division from having a zero below it.
    play.Expect(half > 0 && Abs(*distance / half - 3) < 0.1f && play.Shows(Fixed(*distance)),
                Format("\"{}\" to scale its culling distance", name));
  }
  slideTo("Resolution", 0.2f);
  play.Expect(std::abs(RenderQuality::Current().MaxHeight - 480) < 10, "the slider to set the resolution");
});

const Scenario phone("shots/call_out", 200, [](Play& play) {
  EnterWorld(play);
  Board(play, StandByTheFreeCar(play));
  const PoliceMissionManager& police = *Config::MyMissionPolice;
  play.Until(
      "the radio to invite", [&] { return play.Shows("Tap for a call-out"); }, 25);
  play.Shot("radio");
  play.Press(Key::Tab);
  See(play, "(11)", "phone");
  // The offer is pending and not yet accepted, so CurrentMission is already set while it is on the
  // screen. The second Tab replaces it, and without an answer it goes back to null.
  play.Expect(police.CurrentMission->Type == Config::PoliceMissionType::StopGangster, "gangsters first");
  play.Press(Key::Tab);
  play.Expect(police.CurrentMission->Type == Config::PoliceMissionType::Arrest, "a second tap to replace the offer");
  play.Until("the offer to lapse", [&] { return !police.CurrentMission; });
  play.Press(Key::Tab);
  play.Tap("Accept");
  play.Wait(20);
  play.Shot("call_out");
  // With a job running Tab must be refused, where before it replaced the offer.
  play.Press(Key::Tab);
  See(play, "Already on a job");
  play.Press(Key::Escape);
  See(play, "中止任务");
  play.Tap("Pause/Retry");
  LeaveResult(play, *Config::MyManageDialog->myLostGui->BtContinue);
  play.Expect(!police.CurrentMission && Config::MissionStep == MissionStepEnum::None && play.FindWidget("Compass"),
              "free roaming again");
});

const Scenario roaming("flow/roaming_pay", 200, [](Play& play) {
  EnterWorld(play);
  Board(play, StandByTheFreeCar(play));
  DriveTo(play, content::At(content::Place::PetrolStation).Position,
          {.Speed = 16, .StopWhen = [] { return Maps().FreeflightVehicleDistance > 1.1f; }});
  Brake(play);
  // A hundred coins for each unit of distance, rounded down: 1.127 makes 112. It is read after
  // braking and before the pay, because the distance belongs to the ride that is about to be paid.
  const int due = FloorToInt(Maps().FreeflightVehicleDistance * 100);
  // A call-out that is accepted before the coins come must not change them.
  play.Press(Key::Tab);
  play.Until("the offer", [&] { return static_cast<bool>(play.FindWidget("Accept")); });
  // Getting out and accepting follow each other without a pause, so the call-out is running while
  // the coins are still to come. The check below relies on this and wants them at 0.
  play.Press(Key::F);
  play.Tap("Accept");
  play.Expect(Config::MissionStep == MissionStepEnum::Running && Config::COINS == 0, "the call-out to come first");
  See(play, " km)", "roaming_coins");
  play.Wait(3);
  // At least 110 shows that the drive really got beyond 1.1. One coin of tolerance covers the last
  // bit of rolling and the rounding.
  play.Expect(due >= 110 && Abs(GetInt("coins") - due) <= 1, "a hundred coins a kilometre");
});

const Scenario star("shots/hidden_star", 120, [](Play& play) {
  SetInt("rank", 23900);
  EnterWorld(play);
  const auto& stars = Maps().HiddenStars->allStars;
  play.Expect(stars.size() == Config::NbHiddenStars, "ninety hidden stars");
  // Picks the star nearest to the officer by comparing the distances that the projection returns.
  // The list must not be empty, which the check above makes sure of.
  const Ref<StarsOne> found = std::ranges::min(stars, {}, [](Ref<StarsOne> each) {
    return Distance(each->Object().Position(), Config::MyCharacter->Object().Position());
  });
  // IDs count from 1 and the list from 0, so star 90 is entry 89. The number is kept because the
  // restart builds a new world, in which the star has to be found again by its place.
  const int index = found->ID - 1;
  WalkTo(play, found->Object().Position(), {.Within = 5, .Seconds = 100});
  play.Shot("hidden_star");
  WalkTo(play, found->Object().Position(), {.StopWhen = [&] { return !found->Available; }});
  See(play, "1 / 90", "star_found");
  play.Restart();
  PressPlay(play);
  // The star is worth 300: 23900 + 300 = 24200. Both ranks are read after the restart, so they
  // come from storage.
  play.Expect(Config::STARS == 1 && Config::RANK == 24200 && Config::HIGHESTRANK == 24200, "the star's pay to be kept");
  play.Expect(!Maps().HiddenStars->allStars[index]->Object().IsActive(), "the star to stay found");
});

const Scenario slow("shots/low_frame_rate", 120, [](Play& play) {
  SetInt("FirstLaunchQuality", 1);
  play.LeaveSlownessToScenario();
  EnterWorld(play);
  play.Press(Key::W);
  const float usual = play.Options().FramesPerSecond;
  const auto playAt = [&](float rate, float seconds) {
    play.SetFrameRate(rate);
    play.Wait(seconds);
  };
  // Nine slow seconds, ten good ones and nine slow again add up to 18 slow seconds, yet no
  // question may appear, since the good stretch starts the count anew. The 12 that follow join the
  // last nine to 21 in a row, and those must bring it up.
  playAt(20, 9);
  playAt(40, 10);
  playAt(20, 9);
  play.Expect(Config::Step == GameStepEnum::Playing, "a good sample to restart the count");
  playAt(20, 12);
  play.SetFrameRate(usual);
  See(play, "running slowly", "low_frame_rate");
  PressEnterFor(play, "LowFps/Yes");
  play.Expect(Config::Quality == QualityEnum::Low && Clock::Scale() == 1 && SavedInt("checklowfps") == 1,
              "low graphics and a running game");
  // The fallback of 99 lets a missing key fail, so the -1 must already be written before the
  // restart.
  play.Expect(SavedInt("quality", 99) == -1, "the choice to be saved at once");
  play.Restart();
  play.Expect(Config::Quality == QualityEnum::Low, "the next launch to start with low graphics");
});

const Scenario smallDevice("flow/low_memory", 120, [](Play& play) {
  SetInt("debug_force_low_memory", 1);
  EnterWorld(play);
  play.Press(Key::Escape);
  play.Wait(0.5f);
  // Near the right end of the slider, which asks for high graphics and so calls up the warning. No
  // has to bring the slider's text back to low.
  play.TapAt(play.FindWidget("Pause/Quality")->Get<Frame>()->ScreenPoint({0.95f, 0.5f}));
  See(play, "run out of memory", "low_memory");
  play.Tap("LowMemory/No");
  See(play, "画质：低");
  play.Tap("Resume");
  Board(play, StandByTheFreeCar(play));
  for (int call = 0; call < 2; ++call) {
    play.Wait(5);
    play.Press(Key::Tab);
  }
  See(play, "没有任务", "phone_no_mission");
  play.Until("the phone to close", [&] { return static_cast<bool>(play.FindWidget("Compass")); });
  play.Press(Key::Escape);
  play.Wait(0.5f);
  play.TapAt(play.FindWidget("Pause/Quality")->Get<Frame>()->ScreenPoint({0.95f, 0.5f}));
  PressEnterFor(play, "LowMemory/Yes");
  play.Expect(Config::Quality == QualityEnum::High, "Enter to raise the graphics all the same");
});

const Scenario oddValues("flow/stored_nonsense", 120, [](Play& play) {
  for (int id = 0; id <= 310; ++id) SetInt(Format("mission_{}", id), -5);
  for (const char* key : {"rank", "highrank", "lastrankshow", "TutoRank"}) SetInt(key, -5);
  // Has to come after the loop over the missions, because it overwrites mission 12: that one is
  // stored far above any real number of stars, the others below zero.
  for (const char* key : {"quality", "pad", "SearchMode", "equipment1", "equipment2", "color-gun-Glock", "mission_12"})
    SetInt(key, 99);
  // The two ends of the integer range, where one more subtraction or addition would overflow.
  SetInt("stars", INT32_MIN);
  SetInt("coins", INT32_MAX);
  Preferences::SetFloat("aimsensitivity", 1e30f);
  Preferences::SetString("secfirstlaunch", "nan");
  Preferences::SetString("AvatarMale", R"({"HairModel":99,"BodyModel":-7,"FaceColor":99})");
  SkipFirstLaunch();
  play.Launch();
  See(play, "游戏完成：<color=lime>");
  // A minus directly behind the colour tag would be a negative completion, which the lowest
  // possible star count could produce if it were used as it is.
  play.Expect(!play.Shows("游戏完成：<color=lime>-"), "the completion to stay within 0 to 100 %");
  PressPlay(play);
  // Stored as any number at all, the aiming sensitivity still turns the view by a finite angle.
  const Vec2 finger = Config::MyControl->ctrlAimStickChar->Object().Get<Frame>()->ScreenPoint();
  Hand::PointerDown(0, finger);
  // Drags in ten steps from (15, 5) to (150, 50) beside the stick, with time between them, so that
  // the view has frames in which to turn.
  for (int step = 1; step <= 10; ++step) {
    Hand::PointerMove(0, finger + Vec2{step * 15.f, step * 5.f});
    play.Wait(0.1f);
  }
  Hand::PointerUp(0);
  const Vec3 view = Config::MyCamera->Object().Angles();
  play.Expect(std::isfinite(view.x) && std::isfinite(view.y), "the view to turn by a finite angle");
  const Ref<MissionOne> next = Config::myMissionManager->GetNextMission();
  // The first mission holds -5 and must still be open, hence it comes next; mission 12 with its 99
  // must not be offered.
  play.Expect(next && next->Id != 12 && next == Config::MyAirplaneMaps->AllMissions.front(),
              "a mission stored with -5 stars to count as not done");
  for (const char* screen : {"Rank", "Shop", "PauseButton"}) {
    play.Tap(screen);
    play.Wait(1);
    play.Press(Key::Escape);
  }
  EnterHeadquarters(play);
  for (const char* screen : {"Weapons", "Outfit"}) {
    play.Tap(screen);
    play.Wait(1);
    play.Press(Key::Return);
  }
  // Coins began at the largest integer, so a sum that ran over would show up here as a negative
  // number.
  play.Expect(Config::COINS > 0 && Config::IsPlayingOrReady(), "the game to go on");
});

}  // namespace
}  // namespace playtest
