// The front page's pictures: `playtest pictures DIR` writes them as small JPEGs, and any other run plays them as
// checks.
#include "game/missions/driving/ramming.h"
#include "game/missions/flying/fire_fighting.h"
#include "game/player/control_manager.h"
#include "game/vehicles/car/car_physics.h"
#include "game/world/scene_search.h"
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

/// Plays a mission as a player wins it, and takes its picture at the first frame at which `ready` holds.
template <class Script>
void PictureMission(Play& play, int id, std::string_view name, const std::function<bool(const Script&)>& ready) {
  std::vector<Solution> all = StorySolutions();
  std::ranges::move(JobSolutions(), std::back_inserter(all));
  const auto solution = std::ranges::find(all, id, &Solution::Id);
  play.Expect(solution != all.end(), "a solution for the mission");
  auto& script = dynamic_cast<Script&>(ArriveAt(play, id));
  bool taken = false;
  const auto camera = play.EachFrame([&] {
    if (!taken && ready(script)) taken = true, play.Picture(name);
  });
  solution->Solve(play, script);
  play.Expect(taken, Format("the moment for the picture \"{}\"", name));
}

// Close behind the first of the fugitives.
const Scenario chase("pictures/chase", 400, [](Play& play) {
  PictureMission<RamMission>(play, 33, "chase", [](const RamMission& script) {
    const Ref<CarPhysics> car = Config::MyControl->MyCar;
    if (script.stepFollowing != 1 || !car) return false;
    return std::ranges::any_of(AllInScene<ArrestCarOne>(), [&](const Ref<ArrestCarOne>& fugitive) {
      return Distance(fugitive->Object().Position(), car->Object().Position()) < 25;
    });
  });
});

// The bucket's water still falls on the first fire put out.
const Scenario helicopter("pictures/helicopter", 400, [](Play& play) {
  float putOut = -1;
  PictureMission<CanadairMain>(play, 82, "helicopter", [&](const CanadairMain& script) {
    if (script.nbFireExtinguish == 0) return false;
    if (putOut < 0) putOut = play.Seconds();
    return play.Seconds() - putOut >= 1.2f;
  });
});

}  // namespace
}  // namespace playtest
