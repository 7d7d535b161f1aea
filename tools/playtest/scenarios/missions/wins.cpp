/*
 * Turns every story and job solution into a scenario of its own and judges the win. WinMission
 * notes the money and stars first, lets the solution play while a watch samples the HUD and the
 * chase, then continues past the win and compares what was stored and paid. The script's own
 * values are read before that last step, because its objects go with the mission.
 */
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "game/core/airplane_maps.h"
#include "game/core/hud/mission_gui.h"
#include "game/core/manage_dialog.h"
#include "game/core/manage_mission.h"
#include "game/core/mission_one.h"
#include "game/missions/driving/following.h"
#include "game/player/control_manager.h"
#include "playtest/scenarios/missions/solutions.h"

namespace playtest {
namespace {

// Leaves out a label whose block is switched off, and puts each text in brackets on a single line:
// "3\n5" becomes " [3 5]".
std::string ScoreLines() {
  const MissionGui& hud = *Config::MyManageDialog->myMissionGui;
  std::string lines;
  for (const Ref<Label>& label : {hud.scoreTexte, hud.scoreTexte2}) {
    if (label->Object().Parent()->IsActiveSelf()) lines += " [" + Typewriter::WithoutColours(label->Text) + "]";
  }
  return ReplaceAll(lines, "\n", " ");
}

/// Names the blocks of the mission HUD that hold something while the mission's layout hides them.
std::string HiddenWrites() {
  // An empty result means that nothing is hidden. Only the block's own switch is looked at, not
  // its parents', which is why the caller first makes sure that the HUD is active.
  const MissionGui& hud = *Config::MyManageDialog->myMissionGui;
  std::string hidden;
  const auto check = [&](const Ref<Node>& block, bool written, const char* name) {
    if (written && !block->IsActiveSelf()) hidden += Format(" {}", name);
  };
  check(hud.CanvasLabel, !hud.scoreTexte->Text.empty(), "score");
  check(hud.CanvasLabel2, !hud.scoreTexte2->Text.empty(), "second score");
  check(hud.CanvasProgress, hud.progressBar->FillAmount > 0, "gauge");
  check(hud.CanvasChecklist, !hud.checkListTexte->Text.empty(), "checklist");
  return hidden;
}

const std::vector<Scenario> wins = [] {
  std::vector<Scenario> all;
  for (const auto& list : {StorySolutions(), JobSolutions()}) {
    for (const Solution& solution : list) {
      // The solution is copied into the scenario, since both lists are gone once this has run. Its
      // name becomes part of the scenario's name.
      all.emplace_back("win/" + solution.Name, 700,
                       [solution](Play& play) { WinMission(play, solution, ArriveAt(play, solution.Id)); });
    }
  }
  return all;
}();

}  // namespace

void WinMission(Play& play, const Solution& solution, MissionScript& script) {
  const MissionOne& record = *Config::MyAirplaneMaps->CurrentMission;
  // Taken before the solution plays, as the payment is judged by the difference.
  const int coins = Config::COINS, stars = Config::STARS;
  const float began = play.Seconds();
  std::string hidden;
  // The script goes with the mission's objects once the win is over, while the watch goes on to the end.
  const Ref<const FollowMission> chase = dynamic_cast<const FollowMission*>(&script);
  float widestGap = 0;
  const auto watch = play.EachFrame([&] {
    // Keeps the first finding and then stops looking, so one bad frame is enough to fail the
    // mission.
    if (hidden.empty() && Config::MyManageDialog->myMissionGui->Object().IsActive()) hidden = HiddenWrites();
    // Counts only while the chase is on; the gap before it starts or after it ends says nothing
    // about how it was driven.
    if (chase && chase->stepFollowing == 1 && !chase->isFinnished) widestGap = Max(widestGap, chase->Distance);
  });
  solution.Solve(play, script);
  // A solution may return a little before its script is finished.
  play.Until(
      "the mission to be over", [&] { return script.isFinnished; }, 15);
  const std::string clock =
      script.lastSecondsLeft ? Format(", {} s left on its clock", Fixed(*script.lastSecondsLeft)) : ", with no clock";
  Log::Info(Format("Mission {} took {} s{}{}", solution.Id, Fixed(play.Seconds() - began), clock, ScoreLines()));
  if (chase) Log::Info(Format("The widest gap was {} of {} m", Fixed(widestGap), Fixed(chase->MaxDistance)));
  play.Expect(hidden.empty(), "the layout to show what the script writes, not to hide its" + hidden);
  ContinueAfterWin(play);
  play.Expect(Preferences::GetInt(Format("mission_{}", solution.Id)) == 3, "the mission's stars to be stored");
  // Only story missions add to this total; a side mission must leave it as it was.
  play.Expect(Config::STARS == stars + (record.IsSideMission() ? 0 : 3), "the story's stars to be added");
  // Leaves room for extra coins below a second price. With 1000 coins and a price of 500, 1500 to
  // 1999 will do, while 2000 would be a second payment.
  play.Expect(Config::COINS >= coins + record.CashPrice && Config::COINS < coins + 2 * record.CashPrice, "one payment");
  play.Expect(!Config::MyAirplaneMaps->CurrentMissionPrefab && Clock::Scale() == 1, "the world to be reset");
  play.Until("the controls", [] { return Config::MyControl->CanvasAllControl->IsActive(); });
}

}  // namespace playtest
