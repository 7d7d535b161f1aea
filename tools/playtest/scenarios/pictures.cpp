// The front page's pictures: `playtest pictures DIR` writes them as small JPEGs, and any other run plays them as
// checks.
#include "playtest/scenarios/missions/solutions.h"
#include "playtest/scenarios/screens/steps.h"

namespace playtest {
namespace {

const Scenario menu("pictures/menu", 120, [](Play& play) {
  play.Launch();
  See(play, "Welcome");
  play.Press(Key::Escape);
  play.Tap("Welcome/Continue");
  play.TapOverlay("Accept");
  See(play, "枪：<color=orange>2 / 20");
  play.Wait(1);
  play.Picture("menu");
});

/// Plays a mission as a player wins it, and takes its picture `seconds` after Go.
void PictureMission(Play& play, int id, float seconds, std::string_view name) {
  std::vector<Solution> all = StorySolutions();
  std::ranges::move(JobSolutions(), std::back_inserter(all));
  const auto solution = std::ranges::find(all, id, &Solution::Id);
  play.Expect(solution != all.end(), "a solution for the mission");
  MissionScript& script = ArriveAt(play, id);
  const float go = play.Seconds();
  bool taken = false;
  const auto camera = play.EachFrame([&] {
    if (!taken && play.Seconds() - go >= seconds) taken = true, play.Picture(name);
  });
  solution->Solve(play, script);
  play.Expect(taken, "the mission to last until its picture");
}

const Scenario chase("pictures/chase", 400, [](Play& play) { PictureMission(play, 33, 22, "chase"); });
const Scenario helicopter("pictures/helicopter", 400, [](Play& play) { PictureMission(play, 82, 65, "helicopter"); });

}  // namespace
}  // namespace playtest
