#pragma once

#include "game/missions/checkpoints.h"
#include "playtest/autopilots/board.h"
#include "playtest/autopilots/drive.h"
#include "playtest/autopilots/fly.h"
#include "playtest/autopilots/hover.h"

namespace game {
class DockerMission;
class PhotoSystem;
class RamMission;
class TutorialHeliPhoto;
}  // namespace game

// How a player wins each mission, from Go to the moment that the script reports the win.
namespace playtest {

using content::At;
using content::Place;

struct Solution {
  template <class Script>
  Solution(int id, const char* name, void (*solve)(Play&, Script&))
      : Id(id),
        Name(name),
        Solve([solve](Play& play, MissionScript& script) { solve(play, dynamic_cast<Script&>(script)); }) {}

  int Id;
  std::string Name;  // of the script's class
  std::function<void(Play&, MissionScript&)> Solve;
};

std::vector<Solution> StorySolutions();
std::vector<Solution> JobSolutions();

/// From the world, comes back into it with the rank of a player who has won the story up to that mission, as a novice
/// does. The bonus stars of those missions are left out: a novice does not go out of his way for them.
void TakeRankOfStory(Play& play, int missionId);
/// Launches the game with the story won up to that mission, and starts it. A novice comes with the rank of that.
MissionScript& ArriveAt(Play& play, int missionId);
/// Wins the running mission, and checks that it is paid once and that the world is whole again.
void WinMission(Play& play, const Solution& solution, MissionScript& script);

/// Sits through the intro until the controls are back.
void WatchIntro(Play& play);
inline Vec3 PositionOf(const Ref<Node>& node) { return node->Position(); }
/// Whether the script has closed its rules.
Condition Over(MissionScript& script);

/// The rest of a course, by whatever the player is in or hangs from.
void HoverGates(Play& play, CheckpointRun& course);
void FlyGates(Play& play, CheckpointRun& course, float clearance = 8);
void GlideGates(Play& play, CheckpointRun& course);
/// The line from the player's vehicle through the rest of the gates, and a little beyond.
Path LineThroughGates(const CheckpointRun& course);

/// Makes firing passes at something on the ground, coming in along `heading`, until `destroyed`.
void Strafe(Play& play, const std::function<Vec3()>& target, float heading, const Condition& destroyed);
/// Fires if the pod is ready.
void FireRocket();
void RamFugitives(Play& play, RamMission& chase);
/// Turns the photo camera with a finger on its pad towards the first enemy still wanted, for as long as the result is
/// kept; the finger stays down.
std::shared_ptr<void> AimPhotoCamera(Play& play, PhotoSystem& rig, int finger);
/// Photographs the enemies from every photo spot that is left, and lands.
void PhotographSpots(Play& play, TutorialHeliPhoto& script);
/// Fetches the load, drops it on the platform and lands.
void CarryLoad(Play& play, DockerMission& job);

}  // namespace playtest
