/*
 * Takes the player through a loss: showLost(true) logs it and books the dialog, which takes the
 * rank points and reveals its parts by timed calls. The respawn, next, retry and continue handlers
 * tell the mission manager first and end in showLost(false), which cancels the steps still
 * pending.
 */
#include "game/core/results/lost_gui.h"

#include "engine/audio/sound.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/core/manage_mission.h"
#include "game/core/progress.h"
#include "game/core/ranks/rank_manager.h"
#include "game/core/scene_flow.h"
#include "game/services/analytics.h"

namespace game {

void LostGui::showLost(bool yes, bool wasmission) {
  if (!yes) {
    StopAnimations();
    ResumeSound();
    // Cleared so that the next loss without a reason of its own falls back to the default text.
    Config::MyAirplaneMaps->LostExplication.clear();
    Config::MyManageDialog->showLost(false);
    ShowInt();
    return;
  }
  // A lost call-out has no CurrentMission, so it gets Continue and Next instead of Retry.
  const bool canRetry = wasmission && CurrentMission;
  BtRetryMission->Object().SetActive(canRetry);
  BtContinue->Object().SetActive(!canRetry);
  BtNextMission->Object().SetActive(!canRetry);
  lostPoint = wasmission ? RankManager::LOSTMISSION_RANK : RankManager::LOSTFREE_RANK;
  if (wasmission) {
    FirebaseAnalyticsManager::LogEvent(DrovixEventCategory::MISSION_FAILED, RunName());
  } else {
    FirebaseAnalyticsManager::LogEvent(DrovixEventCategory::MISSION_FAILED_REASON, "freeflight_crash");
  }
  audioLost->Play();
  // The exchange clears the flag, so skipping the three seconds holds for this one loss.
  CallAfter(std::exchange(Config::LostDirectShow, false) ? 0 : 3, &LostGui::ShowLostDialog);
}

void LostGui::ShowLostDialog() {
  Config::MyManageDialog->showLost(true);
  EnableButtons(false);
  ChangeRank(std::max(0, Progress::SaturatedSum(Config::RANK, -lostPoint)));
  Preferences::Save();
  expWonRank->Text = "-0";
  const std::string& reason = Config::MyAirplaneMaps->LostExplication;
  txtExplication->Text = reason.empty() ? "你输了。.." : reason;

  CallAfter(0, &LostGui::CurrentRank);
  CallAfter(0.6f, &LostGui::ExpWon);
  // The buttons unlock at 1.6 s, or at 2.8 s after a tier's reveal. The points count until about
  // 2.1 s (0.6, a 0.5 delay and 1 s), so a click may cut them short.
  if (haveNewrank) CallAfter(2.3f, &LostGui::ShowNewPalier);
  CallAfter(haveNewrank ? 2.8f : 1.6f, &LostGui::ShowAllButtons);
}

void LostGui::ExpWon() { CountRankPoints(lostPoint, "-"); }

void LostGui::ShowAllButtons() { EnableButtons(true); }

void LostGui::EnableButtons(bool on) {
  BtRetryMission->Interactable = BtContinue->Interactable = BtNextMission->Interactable = on;
}

void LostGui::LeaveBy(Config::RespawnEnum mode) {
  PlayClick();
  Config::myMissionManager->Respawn(mode);
  showLost(false, false);
}

void LostGui::OnClickRespawn() { LeaveBy(Config::RespawnEnum::Default); }

void LostGui::OnClickNextMission() { LeaveBy(Config::RespawnEnum::NextMission); }

void LostGui::OnClickRetryMission() { LeaveBy(Config::RespawnEnum::RetryMission); }

void LostGui::OnClickContinue() {
  PlayClick();
  Config::myMissionManager->Continue();
  showLost(false, false);
}

}  // namespace game
