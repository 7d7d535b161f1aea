#include "engine/physics/physics.h"
#include "engine/ui/controls.h"
#include "game/core/hud/map_gui.h"
#include "game/core/manage_dialog.h"
#include "game/core/manage_mission.h"
#include "game/core/mission_one.h"
#include "game/core/results/loading_mission_gui.h"
#include "game/core/results/lost_gui.h"
#include "game/missions/flying/air_courses.h"
#include "game/missions/flying/photography.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/player/input/buttons.h"
#include "game/player/officer/character.h"
#include "game/vehicles/aircraft/aircraft_physics.h"
#include "game/vehicles/spawn_one.h"
#include "game/vehicles/vehicle_physics.h"
#include "playtest/autopilots/hover.h"
#include "playtest/autopilots/walk.h"
#include "playtest/scenarios/missions/solutions.h"
#include "playtest/scenarios/screens/steps.h"

namespace playtest {
namespace {

Solution SolutionOf(int id) {
  const std::vector<Solution> all = id < JobSolutions().front().Id ? StorySolutions() : JobSolutions();
  return *std::ranges::find(all, id, &Solution::Id);
}

MissionScript& Visit(Play& play, MissionOne& mission) {
  PlaceOfficer(play, *mission.mySpawn->SpawnCharacter);
  return BeginMission(play, mission);
}

void GiveUp(Play& play) {
  play.Tap("PauseButton");
  play.Tap("Pause/Retry");
  play.Wait(1);
  LeaveResult(play, *Config::MyManageDialog->myLostGui->BtRetryMission);
}

/// Gives up every mission in turn, some during the intro and some after it, in one and the same world.
const Scenario abandoned("missions/abandoned", 3000, [](Play& play) {
  for (const Solution& story : StorySolutions()) SetInt(Format("mission_{}", story.Id), 3);
  EnterWorld(play);
  const AirplaneMaps& maps = *Config::MyAirplaneMaps;
  Dice dice(play.Options().Seed);
  for (const Ref<MissionOne>& mission : maps.AllMissions) {
    Visit(play, *mission);
    play.Wait(dice.Range(0.5f, 11));
    GiveUp(play);
    const std::string after = Format(" after mission {}", mission->Id);
    play.Expect(!maps.CurrentMissionPrefab && Config::COINS == 0, "no stage and no pay" + after);
    play.Expect(Clock::Scale() == 1 && !Config::MyCamera->isDecroching, "the usual clock and camera" + after);
    play.Expect(Config::MyControl->CanvasCharacterControl->IsActive() && Config::MyCharacter->canControl,
                "the officer's controls" + after);
  }
});

int NodesInScene() {
  const auto count = [](const auto& self, const Node& node) -> int {
    int nodes = 1;
    for (const Node* child : node.ChildList()) nodes += self(self, *child);
    return nodes;
  };
  int nodes = 0;
  for (const Ref<Node>& root : Node::Roots()) nodes += count(count, *root);
  return nodes;
}

/// Retrying a mission again and again leaves nothing of the earlier tries behind: the world between tries and the
/// mission once begun hold as many objects each time.
const Scenario retries("missions/retries-leave-nothing", 600, [](Play& play) {
  EnterWorld(play);
  MissionOne& mission = *Config::myMissionManager->GetMissionById(11);
  Visit(play, mission);
  std::optional<std::pair<int, int>> first;
  for (int retry = 1; retry <= 4; ++retry) {
    WatchIntro(play);
    const int begun = NodesInScene();
    GiveUp(play);
    play.Wait(2);
    const std::pair counts{NodesInScene(), begun};
    if (!first) first = counts;
    play.Expect(counts == *first, Format("{} and {} objects in the world and the mission at try {}, not {} and {}",
                                         counts.first, counts.second, retry, first->first, first->second));
    BeginMission(play, mission);
  }
});

/// The camera circles during an intro. It must not pass behind a building or into the ground on its way.
const Scenario intros("missions/intros-show-the-goal", 1500, [](Play& play) {
  for (const Solution& story : StorySolutions()) SetInt(Format("mission_{}", story.Id), 3);
  EnterWorld(play);
  const CameraMove& camera = *Config::MyCamera;
  std::string hidden;
  for (const Solution& story : StorySolutions()) {
    Visit(play, *Config::myMissionManager->GetMissionById(story.Id));
    play.Until("the intro's shot", [&] { return camera.isDecroching; });
    int views = 0, blocked = 0;
    for (; camera.isDecroching; play.Wait(0.2f)) {
      const Vec3 eye = camera.Object().Position(), sight = camera.targetPosition - eye;
      blocked += Physics::Raycast(eye, sight, sight.Length() * 0.7f, {.Layers = ~MaskOf(LooseLayer)}).has_value();
      if (views++ % 11 == 1) play.Shot(Format("{}-{}", story.Id, views / 11));
    }
    if (blocked * 5 > views) hidden += " " + story.Name;
    GiveUp(play);
  }
  play.Expect(hidden.empty(), "a clear view in" + hidden);
});

/// A course that the guidance starts at its first gate has that gate ahead of the player as the intro hands him the
/// controls, so that the way he faces, the gate he sees and the arrow agree.
const Scenario coursesAhead("missions/courses-start-ahead", 1500, [](Play& play) {
  for (const Solution& story : StorySolutions()) SetInt(Format("mission_{}", story.Id), 3);
  EnterWorld(play);
  std::string astray;
  int courses = 0;
  for (const Ref<MissionOne>& mission : Config::MyAirplaneMaps->AllMissions) {
    const auto* course = dynamic_cast<const CheckpointRun*>(&Visit(play, *mission));
    const Ref<CheckOne> gate = course ? course->NextGate() : Ref<CheckOne>{};
    if (gate && Config::MyManageDialog->myMap->Destination.Get() == &gate->Object()) {
      WatchIntro(play);
      const Ref<VehiclePhysics> vehicle = Config::MyControl->MyVehicle;
      const Node& player = vehicle ? vehicle->Object() : Config::MyCharacter->Object();
      const float bearing =
          Abs(SignedAngle(player.Forward().Flat(), (gate->Object().Position() - player.Position()).Flat(), Vec3::Up));
      ++courses;
      if (bearing > 45) astray += Format(" {} ({} degrees off)", mission->Id, Fixed(bearing));
    }
    GiveUp(play);
  }
  play.Expect(courses > 5, "the courses to have been found");
  play.Expect(astray.empty(), "the first gate ahead in" + astray);
});

/// The first helicopter lesson's rings stand in a line: flown straight on from the first to the last, with no look at
/// which of them is lit, every one counts and none is missed.
const Scenario ringsInLine("missions/first-flight-rings-in-line", 400, [](Play& play) {
  EnterWorld(play);
  auto& lesson = dynamic_cast<TutorialHeli&>(Visit(play, *Config::myMissionManager->GetMissionById(81)));
  WatchIntro(play);
  std::vector<Vec3> rings;
  for (Ref<CheckOne> gate = lesson.NextGate(); gate; gate = gate->nextCheck) rings.push_back(gate->Object().Position());
  const Vec3 first = rings.front(), way = (rings.back() - first).Normalized();
  HoverTo(play, first - way * 50, {.Within = 8, .Settle = false, .Clearance = 10});
  for (float along = 0; along < Distance(first, rings.back()) + 60 && Config::Step != GameStepEnum::Lost; along += 40)
    HoverTo(play, first + way * along, {.Within = 8, .Settle = false, .Clearance = 10});
  play.Shot("past-the-rings");
  play.Expect(Config::Step != GameStepEnum::Lost && lesson.isMissionOK, "every ring on the way to count");
});

/// Lays the spike strip and stops there, in the middle of the closing scene.
void LaySpikes(Play& play, MissionScript& script) {
  auto& lesson = dynamic_cast<TutorialHeli&>(script);
  WatchIntro(play);
  HoverGates(play, lesson);
  LandHelicopter(play, PositionOf(lesson.DestinationPosCopter));
  GetOut(play);
  WalkTo(play, PositionOf(lesson.DestinationPosDeploy), {.StopWhen = [&] { return lesson.MissionStep == 2; }});
}

/// The missions whose win waits for a closing scene or a delay while the game still runs, and so can still be given
/// up. The first outcome stands: nothing may be paid or stored afterwards.
struct LateLoss {
  int Id;
  void (*Solve)(Play&, MissionScript&) = nullptr;  // else the mission's own solution, to its end
};

const LateLoss LateLosses[] = {{11}, {12}, {14}, {23}, {31}, {32}, {33}, {42}, {51}, {52}, {53}, {64}, {81, LaySpikes}};

const std::vector<Scenario> lossesStand = [] {
  std::vector<Scenario> all;
  for (const LateLoss& late : LateLosses) {
    const Solution solution = SolutionOf(late.Id);
    all.emplace_back("missions/a-loss-stands/" + solution.Name, 400, [late, solution](Play& play) {
      MissionScript& script = ArriveAt(play, late.Id);
      MissionOne& record = *Config::MyAirplaneMaps->CurrentMission;
      if (late.Solve) {
        late.Solve(play, script);
      } else {
        solution.Solve(play, script);
        play.Until("the win to count", [&] { return script.isFinnished; });
      }
      play.Expect(Config::Step == GameStepEnum::Playing, "the game to run on until the win screen");
      GiveUp(play);
      play.Expect(!play.Within(20, [] { return Config::Step == GameStepEnum::Won; }), "no win to follow");
      play.Expect(Config::COINS == 0 && GetInt(Format("mission_{}", late.Id)) == 0, "nothing to be paid or stored");
      BeginMission(play, record);
    });
  }
  return all;
}();

const Scenario winStands("missions/a-win-stands", 300, [](Play& play) {
  MissionScript& script = ArriveAt(play, 53);
  SolutionOf(53).Solve(play, script);
  play.Until("the rescue to count", [&] { return script.isFinnished; });
  play.Press(Key::K);
  ContinueAfterWin(play);
});

/// Closing the photo camera while its shutter is still open spoils that photo, and the enemy can be taken again.
void CutPhotoShort(Play& play, TutorialHeliPhoto& script) {
  constexpr int Finger = 6;
  const PhotoSystem& rig = *script.myPhotoSystem;
  WatchIntro(play);
  HoverGates(play, script);
  HoverTo(play, script.FindNearPhotoSpot()->Position());
  play.Tap(Config::MyControl->goActionHeliFireBT->Object());
  {
    const auto aiming = AimPhotoCamera(play, *script.myPhotoSystem, Finger);
    play.Until("an enemy to be locked", [&] { return rig.TargetOK; });
    play.Press(Key::Return);
    play.Tap("Close photo");
    Hand::PointerUp(Finger);
  }
  play.Wait(1.5f);
  play.Expect(script.NbPhoto == 0 && std::ranges::none_of(rig.AllTargets, &TargetPhotoOne::photoTaken),
              "a photo cut short to count for nothing");
  PhotographSpots(play, script);
}

const Scenario photoCut("missions/photo-closed-mid-shot", 400, [](Play& play) {
  WinMission(play, {13, "TutorialHeliPhoto", CutPhotoShort}, ArriveAt(play, 13));
});

/// With the gear raised on the way, only a flight that teaches the gear waits for it before the slowing-down hint goes;
/// the first flight only asks to slow down.
struct GearLesson {
  int Id;
  Place Runway;
  bool AsksForGear;
};

constexpr int RetractingGear = static_cast<int>(Config::AircraftEnum::Cesna);

const std::vector<Scenario> landingHints = [] {
  std::vector<Scenario> all;
  for (const GearLesson lesson :
       {GearLesson{91, Place::PortRunway, false}, GearLesson{96, Place::CarrierStern, true}}) {
    all.emplace_back("missions/landing-hints/" + SolutionOf(lesson.Id).Name, 400, [lesson](Play& play) {
      for (const Solution& story : StorySolutions()) SetInt(Format("mission_{}", story.Id), 3);
      SetInt(Format("vehicle-{}", RetractingGear), 1);
      EnterWorld(play);
      MissionOne& mission = *Config::myMissionManager->GetMissionById(lesson.Id);
      PlaceOfficer(play, *mission.mySpawn->SpawnCharacter);
      Board(play, *mission.mySpawn, true, RetractingGear);
      play.Tap(Config::MyManageDialog->myLoadingGui->BtGo, 30);
      const ControlManager& controls = *Config::MyControl;
      play.Expect(controls.MyAircraft && controls.MyAircraft->hasAnimGear, "an aircraft whose gear retracts");
      WatchIntro(play);
      TakeOff(play, 40, {.Stick = 0.7f});
      play.Tap(controls.ctrlGears->Object());
      play.Until("the gear to go up", [&] { return !controls.MyAircraft->GearON; });
      bool slowDown = false, gear = false;
      const Condition watch = [&] {
        slowDown |= controls.TutoGazLand->IsActive();
        gear |= controls.TutoGears->IsActive();
        return false;
      };
      const Anchor runway = At(lesson.Runway);
      // Waits within reach of the runway for the landing hints, which may come after a set time in the air.
      const Vec3 centre = runway.Local(0, 160, -1000);
      const auto round = [&] { return centre + DirectionOf(HeadingOf(OwnVehicle().Position() - centre) + 45) * 300; };
      FlyTo(play, round, {.Within = 0, .Stick = 0.7f, .StopWhen = [&] { return watch() || slowDown; }});
      LandAircraft(play, runway, {.Stick = 0.7f, .StopWhen = watch});
      play.Until("the win", [] { return Config::Step == GameStepEnum::Won; });
      play.Expect(slowDown, "the hint to slow down");
      play.Expect(gear == lesson.AsksForGear, lesson.AsksForGear ? "the hint for the gear" : "no hint for the gear");
    });
  }
  return all;
}();

/// All is done but the story's last mission and one side mission.
const Scenario complete("missions/everything-won", 400, [](Play& play) {
  constexpr int Last[] = {64, 74};
  for (const auto& list : {StorySolutions(), JobSolutions()}) {
    for (const Solution& one : list) SetInt(Format("mission_{}", one.Id), std::ranges::count(Last, one.Id) ? 0 : 3);
  }
  SetInt("findstars", 90);
  SetInt("stars", 90 + 19 * 3);
  EnterWorld(play);
  for (const int id : Last)
    WinMission(play, SolutionOf(id), Visit(play, *Config::myMissionManager->GetMissionById(id)));
  play.Restart();
  play.Until("the menu's totals", [&] { return play.Shows("20 / 20") && play.Shows("150 / 150"); });
});

}  // namespace
}  // namespace playtest
