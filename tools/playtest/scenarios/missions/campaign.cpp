/*
 * Plays the whole story in one continuous run. After the first launch it leaves the headquarters,
 * then takes the story solutions in list order: walk to the mission's character, begin the
 * mission, win it. Progress builds up from mission to mission, so a failure early on stops the
 * later ones from being reached.
 */
#include "engine/ui/controls.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_mission.h"
#include "game/core/mission_one.h"
#include "game/player/police_department_scene.h"
#include "game/vehicles/spawn_one.h"
#include "playtest/autopilots/walk.h"
#include "playtest/scenarios/missions/solutions.h"

namespace playtest {
namespace {

constexpr int LastBeforeRestart = 33;

void LeaveHeadquarters(Play& play) {
  const AirplaneMaps& maps = *Config::MyAirplaneMaps;
  play.Until("the first day to begin at the headquarters", [&] { return maps.IsInHeadquarters(); });
  play.Tap("Exit", 30);
  play.Tap("Yes");
  play.Until("the city", [&] { return !maps.IsInHeadquarters() && !maps.IsChangingScene(); });
}

/// The whole story from a first launch, with nothing arranged.
const Scenario campaign("campaign", 7200, [](Play& play) {
  play.Launch();
  play.Tap("Continue", 30);
  play.TapOverlay("Accept");
  PressPlay(play);
  LeaveHeadquarters(play);
  for (const Solution& solution : StorySolutions()) {
    MissionOne& mission = *Config::myMissionManager->GetMissionById(solution.Id);
    WalkTo(play, PositionOf(mission.mySpawn->SpawnCharacter), {.Within = 4, .Seconds = 200});
    WinMission(play, solution, BeginMission(play, mission));
    // The restart comes after the win, so mission 33 has to survive it, and play must be pressed
    // again from the menu.
    if (solution.Id != LastBeforeRestart) continue;
    play.Restart();
    PressPlay(play);
  }
  play.Restart();
  play.Until(
      "the menu to count every mission", [&] { return play.Shows("20 / 20"); }, 30);
  play.Shot("finished");
});

}  // namespace
}  // namespace playtest
