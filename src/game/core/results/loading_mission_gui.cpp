/*
 * Presents a mission before it starts, with a timed loading text that gives way to the go button.
 * Opening hides the HUD and controls and schedules ShowDialog, which fills in the briefing and
 * starts the count that OnFrame advances. Launching and aborting both finish through
 * showLoadingMission(false). The delayed opening and both clicks act only while Config::Step is
 * LoadingMission.
 */
#include "game/core/results/loading_mission_gui.h"

#include "engine/audio/sound.h"
#include "engine/ui/canvas.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/core/manage_mission.h"
#include "game/core/mission_one.h"
#include "game/core/ranks/rank_manager.h"
#include "game/player/control_manager.h"
#include "game/services/ads/admob_manager.h"
#include "game/services/promotion/zav_manager.h"

namespace game {
namespace {

constexpr float LoadingSeconds = 3.8f;
constexpr std::array LoadingTexts = {"加载中", "加载中.", "加载中..", "加载中...", "加载中..", "加载中."};

}  // namespace

void LoadingMissionGui::showLoadingMission(bool yes) {
  if (yes) {
    CallAfter(0.8f, &LoadingMissionGui::ShowDialog);
    Config::MyManageDialog->CanvasIngame->SetActive(false);
    Config::MyControl->CanvasAllControl->SetActive(false);
    return;
  }
  // Also drops an opening still within its 0.8-second delay, which would otherwise bring the
  // dialog up after it was closed.
  CancelAllCalls();
  counting = false;
  Config::MyManageDialog->showLoadingMission(false);
  ZAV_Manager::RefreshBanners(ZAVAdSize::Square);
  if (AdMob_Manager::instance) AdMob_Manager::instance->HideBannerAd(false);
}

void LoadingMissionGui::ShowDialog() {
  // The step may have changed during the delay.
  if (Config::Step != GameStepEnum::LoadingMission) return;
  Config::MyManageDialog->showLoadingMission(true);
  audioLoading->Play();
  if (AdMob_Manager::instance) AdMob_Manager::instance->ShowBannerAd(0, false);

  const MissionOne& mission = *Config::MyAirplaneMaps->CurrentMission;
  txtMissionName->Text = "任务 #" + ManageMission::GetMissionHumanizeId(mission.Id).Text();
  txtMissionDesc->Text = mission.Desc;
  textCoinsPrice->Text = Format("x{}", mission.CashPrice);
  Config::MyRankManager->ShowTier(RankManager::GetPalierFromRank(Config::RANK), *imgCurrentRank, txtCurrentRank);

  // In debug mode the count starts at its limit, so the next frame shows the button.
  countLoading = Config::DEBUG ? LoadingSeconds : 0;
  countLoading2 = 0;
  StepLoading = 0;
  counting = true;
  BtGo->SetActive(false);
  Loading->Object().SetActive(true);
}

void LoadingMissionGui::OnFrame() {
  if (!counting) return;
  countLoading += Clock::Delta();
  countLoading2 += Clock::Delta();
  // Six texts at just over 0.2 seconds each make a cycle of a little more than 1.2 seconds, about
  // three in the whole wait.
  if (countLoading2 > 0.2f) {
    countLoading2 = 0;
    Loading->Text = LoadingTexts[StepLoading];
    StepLoading = (StepLoading + 1) % LoadingTexts.size();
  }
  if (countLoading < LoadingSeconds) return;
  // Makes the switch to the button happen once per opening.
  counting = false;
  BtGo->SetActive(true);
  Loading->Object().SetActive(false);
}

void LoadingMissionGui::onClickLaunchMission() {
  if (Config::Step != GameStepEnum::LoadingMission) return;
  Config::myMissionManager->BeginMission();
  StartRoutine(CloseAfterLaunch());
}

Routine LoadingMissionGui::CloseAfterLaunch() {
  // The dialog stays up for three frames after BeginMission, and longer if the game is paused by
  // then.
  co_await WaitFrames(3);
  // A pause in these frames must not be closed with the dialog.
  while (Config::Step == GameStepEnum::Paused) co_await NextFrame();
  showLoadingMission(false);
}

void LoadingMissionGui::onClickAbort() {
  if (Config::Step != GameStepEnum::LoadingMission) return;
  Config::myMissionManager->Respawn(Config::RespawnEnum::RetryMission);
  // An abort closes at once, without the wait that follows a launch.
  showLoadingMission(false);
}

}  // namespace game
