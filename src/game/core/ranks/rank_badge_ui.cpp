/*
 * Draws the current tier on the HUD and schedules at most one hint each time the badge is enabled.
 * OnEnable compares rank and coins with their values at the last showing, tries the rank, unlock
 * and finish hints in that order, and then records the new values. Stored turn counters limit how
 * often a hint can appear.
 */
#include "game/core/ranks/rank_badge_ui.h"

#include "engine/audio/sound.h"
#include "engine/storage/preferences.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/core/manage_mission.h"
#include "game/core/ranks/rank_manager.h"
#include "game/player/control_manager.h"

namespace game {
namespace {

constexpr float HintDelay = 2, HintSeconds = 12, TypingDelay = 0.3f;
constexpr int CoinsWorthAHint = 20000;

/// The counter's value before this turn; it stops counting once it is past `last`.
int TakeTurn(const char* key, int last) {
  // With `last` at 3, successive calls return 0, 1, 2, 3 and from then on 4, which no hint answers
  // to.
  const int turn = Preferences::GetInt(key);
  if (turn <= last) Preferences::SetInt(key, turn + 1);
  return turn;
}

}  // namespace

void RankBadgeUI::OnCreate() {
  // Starting from the present values keeps earlier progress from passing for a fresh gain.
  LastRankView = Config::RANK;
  LastCoin = Config::COINS;
  LastMissionCompleted = Preferences::GetInt("RateMissionCompleted");
  CanvasInstruction->SetActive(false);

  const bool isNewcomer = TakeTurn("TutoClickMain", 2) <= 2;
  const ControlManager& control = *Config::MyControl;
  for (const Ref<Node>& hint : {control.TutoClickMain1, control.TutoClickMain2, control.TutoClickMain3})
    hint->SetActive(isNewcomer);
}

void RankBadgeUI::OnEnable() {
  Refresh();
  // A hint that gets scheduled stops the chain, so the counters of those after it are not used up.
  if (!ScheduleRankHint() && !ScheduleUnlockHint()) ScheduleFinishHint();
  LastRankView = Config::RANK;
  LastCoin = Config::COINS;
}

void RankBadgeUI::OnDisable() {
  // A hint still within its two-second delay must not appear after the badge is hidden.
  CancelAllCalls();
  StopInstruction();
}

void RankBadgeUI::Refresh() {
  Config::MyRankManager->ShowTier(RankManager::GetPalierFromRank(Config::RANK), *imgCurrentRank, txtCurrentRank);
}

bool RankBadgeUI::ScheduleRankHint() {
  if (Config::RANK == LastRankView) return false;
  const int turn = TakeTurn("TutoRank", 3);
  // The second and fourth changes of rank give the hint; the others use a turn silently and let
  // the next hint try.
  if (turn != 1 && turn != 3) return false;
  CallAfter(HintDelay, &RankBadgeUI::ShowTutoRank);
  return true;
}

bool RankBadgeUI::ScheduleUnlockHint() {
  const int completed = Preferences::GetInt("RateMissionCompleted");
  if (Config::COINS == LastCoin || completed == LastMissionCompleted || Config::COINS < CoinsWorthAHint) return false;
  // Updated only once the coins suffice. A mission finished at 15000 coins therefore still counts
  // when the balance later reaches 21000.
  LastMissionCompleted = completed;
  const int turn = TakeTurn("TutoUnlock", 3);
  if (turn >= 3) return false;
  // Turns 0 and 2 point to the guns, turn 1 to the clothes.
  CallAfter(HintDelay, turn == 1 ? &RankBadgeUI::ShowUnlockAvatar : &RankBadgeUI::ShowUnlockGun);
  return true;
}

void RankBadgeUI::ScheduleFinishHint() {
  if (Config::myMissionManager->GetNextMission()) return;
  const int turn = TakeTurn("Tutofinishgame", 2);
  // Shown on the first and third turns taken with no mission left.
  if (turn == 0 || turn == 2) CallAfter(HintDelay, &RankBadgeUI::ShowFinishGame);
}

void RankBadgeUI::ShowTutoRank() {
  Config::MyAirplaneMaps->audioLink->Play();
  Config::MyControl->TutoRank->SetActive(true);
}

void RankBadgeUI::ShowUnlockGun() {
  SetInstruction("你有<color=orange>硬币</color>来解锁枪支。\n去猎屋！", HintSeconds, TypingDelay);
  Config::MyManageDialog->showUnlockItem(1);
}

void RankBadgeUI::ShowUnlockAvatar() {
  SetInstruction("你有<color=orange>硬币</color>来解锁衣服。\n去猎屋！", HintSeconds, TypingDelay);
  Config::MyManageDialog->showUnlockItem(2);
}

void RankBadgeUI::ShowFinishGame() {
  SetInstruction("您已完成所有任务。你可以\n再次这样做可以提高你的排名！", HintSeconds, TypingDelay);
}

}  // namespace game
