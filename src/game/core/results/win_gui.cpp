/*
 * Pays a win as the dialog opens and then plays it back: stars, rank and coins are stored first,
 * and the timed steps only animate numbers already settled. The video and the rating reward pay
 * more later through PayBonus. Continue closes the dialog, at times after the rating pages, and
 * isRating decides whether showWin(false) gives the interstitial its turn. Without a
 * CurrentMission, CurrentMissionPolice must be set.
 */
#include "game/core/results/win_gui.h"

#include "engine/audio/sound.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/core/manage_mission.h"
#include "game/core/mission_one.h"
#include "game/core/police/police_mission_manager.h"
#include "game/core/progress.h"
#include "game/core/ranks/rank_manager.h"
#include "game/core/toast.h"
#include "game/core/utils.h"
#include "game/services/ads/admob_manager.h"
#include "game/services/analytics.h"
#include "game/services/store.h"

namespace game {
namespace {

constexpr int StarsOfAWin = 3;
constexpr int RatingReward = 5000;  // coins
constexpr float CoinCountSpeed = 0.6f;

}  // namespace

void WinGui::OnCreate() { AlreadyGotRateReward = Preferences::GetInt("AlreadyGotRateReward") != 0; }

void WinGui::showWin(bool yes) {
  if (yes) {
    audioWin->Play();
    ShowWinDialog();
    return;
  }
  AdMob_Manager::ForgetVideo(*this);
  Config::MyManageDialog->showWin(false);
  if (!isRating) ShowInt();
}

void WinGui::ShowWinDialog() {
  Config::MyManageDialog->showWin(true);
  // The order matters. ResetDisplay runs after the stars are paid and before the coins, so its
  // labels show the new star total but the old balance, from which ShowCoins counts up. winGetStar
  // is cleared only once ResetDisplay and PayRank have read it.
  PayStars();
  ResetDisplay();
  PayRank();
  FirebaseAnalyticsManager::LogEvent(DrovixEventCategory::MISSION_COMPLETE, RunName());
  CurrentCashPrice = CurrentMission ? CurrentMission->CashPrice : CurrentMissionPolice->CashPrice;
  Progress::AddCoins(CurrentCashPrice);
  Config::MyAirplaneMaps->winGetStar = 0;
  ScheduleSteps();
}

void WinGui::PayStars() {
  if (!CurrentMission) return;
  const std::string key = Progress::MissionKey(CurrentMission->Id);
  // Only the stars still missing are paid: a mission that had 1 adds 2 to the total, and a replay
  // with 3 adds none. Side missions keep their stars but stay out of the total.
  const int had = Progress::MissionStars(CurrentMission->Id);
  if (had >= StarsOfAWin) return;
  Preferences::SetInt(key, StarsOfAWin);
  if (CurrentMission->IsSideMission()) return;
  Config::STARS = Progress::SaturatedSum(Config::STARS, StarsOfAWin - had);
  Preferences::SetInt("stars", Config::STARS);
}

void WinGui::ResetDisplay() {
  for (const Ref<Node>& step : {goNextRank, goNextRankFinished, goNewPalier, goHighRank, canvasRate})
    step->SetActive(false);
  DoubleRewardGO->SetActive(true);
  canvasScoreAndBT->SetActive(true);
  StarRankBonus->SetActive(Config::MyAirplaneMaps->winGetStar > 0);
  BtX2->Interactable = BtContinue->Interactable = false;
  CurrentRate = 1;
  isRating = false;
  txtInfoMission->Text = CurrentMission ? CurrentMission->Name : CurrentMissionPolice->Titre911;
  txtCoinsPrice->Text = "x0";
  txtStarsMenu->Text = Progress::StarsText();
  txtCashMenu->Text = Progress::CoinsText();
  expWonRank->Text = expWonRankStar->Text = "+0";
}

void WinGui::PayRank() {
  constexpr int LastTier = RankManager::NB_RANK - 1;
  rankPrice = CurrentMission ? CurrentMission->RankPrice : CurrentMissionPolice->RankPrice;
  rankPriceStar = Config::MyAirplaneMaps->winGetStar * RankManager::STARMISSION_RANK;
  ChangeRank(ClampInt(Progress::SaturatedSum(Config::RANK, rankPrice + rankPriceStar), 0,
                      RankManager::PALIER_RANK * RankManager::NB_RANK));

  haveNewhighrank = Config::RANK >= Config::HIGHESTRANK;
  if (haveNewhighrank) Preferences::SetInt("highrank", Config::HIGHESTRANK = Config::RANK);
  haveFinishedRank = NewPalier == LastTier;
  const int nextPalier = std::min(NewPalier + 1, LastTier);
  // With a PALIER_RANK of 100, a rank of 250 in tier 2 leaves 3 * 100 - 250 = 50 points.
  if (!haveFinishedRank) expNextRankLeft = nextPalier * RankManager::PALIER_RANK - Config::RANK;
  Config::MyRankManager->ShowTier(nextPalier, *imgNextRank, {});
}

void WinGui::ScheduleSteps() {
  CallAfter(0.7f, &WinGui::CurrentRank);
  CallAfter(1.3f, &WinGui::ExpWon);
  // The points finish counting at about 2.8 s (1.3, a 0.5 delay and 1 s), so the next reveal waits
  // for 3. A new tier takes precedence over a new record and moves the coins to 4.7 s and the
  // buttons to 6.3 s.
  float coinsAt = 3;
  if (haveNewrank) {
    CallAfter(3, &WinGui::ShowNewPalier);
    CallAfter(3.4f, &WinGui::ShowNewPalierNew);
    coinsAt = 4.7f;
  } else if (haveNewhighrank) {
    CallAfter(3, &WinGui::ShowNewHighRank);
    coinsAt = 4.3f;
  }
  CallAfter(coinsAt, &WinGui::ShowCoins);
  CallAfter(coinsAt + 1, &WinGui::ShowNextRank);
  CallAfter(coinsAt + 1.6f, &WinGui::ShowAllButtons);
}

void WinGui::ExpWon() {
  CountRankPoints(rankPrice, "+");
  StartRoutine(Utils::TextFromTo(0, rankPriceStar, expWonRankStar, "+", false, 1, 0.5f));
}

void WinGui::ShowNewPalierNew() {
  goNewPalier->SetActive(true);
  audioStar->Play();
}

void WinGui::ShowNewHighRank() {
  goHighRank->SetActive(true);
  audioStar->Play();
}

void WinGui::ShowCoins() {
  StartRoutine(Utils::TextFromTo(0, CurrentCashPrice, txtCoinsPrice, "x", false, CoinCountSpeed, 0));
  CountBalanceUp(CurrentCashPrice);
}

void WinGui::ShowNextRank() {
  expNextRank->Text = Format("+{}", expNextRankLeft);
  (haveFinishedRank ? goNextRankFinished : goNextRank)->SetActive(true);
}

void WinGui::ShowAllButtons() { BtX2->Interactable = BtContinue->Interactable = true; }

// Coins

void WinGui::CountBalanceUp(int coins) {
  // Expects the coins to be in Config::COINS already: after 200 are added to 1000, the label runs
  // from 1000 to 1200.
  StartRoutine(Utils::TextFromTo(Config::COINS - coins, Config::COINS, txtCashMenu, "", true, CoinCountSpeed, 0));
  AddCoins();
}

void WinGui::AddCoins() {
  audioCoins->Play();
  LaunchCoinAnim();
  CallAfter(0.6f, &WinGui::LaunchCoinAnim);
}

void WinGui::LaunchCoinAnim() { Spawn(goAddCoins, Config::MyManageDialog->CanvasMenu); }

void WinGui::PayBonus(int coins) {
  Progress::AddCoins(coins);
  ShowToast(Format("你已获得<color=orange>{} </color> 奖励金币！", coins));
  // Ends counts still running, which would go on writing to the same labels. A caller with a count
  // of its own starts it after this call.
  StopAllRoutines();
  CountBalanceUp(coins);
}

void WinGui::OnClick_WatchVideo() {
  AdMob_Manager::WatchVideo(*this, [this] { CallbackRewardFinish(); });
}

// Hides the offer, then pays the price a second time: for 300 coins the balance gains another 300
// and the price label runs from x300 to x600.
void WinGui::CallbackRewardFinish() {
  DoubleRewardGO->SetActive(false);
  PayBonus(CurrentCashPrice);
  StartRoutine(Utils::TextFromTo(CurrentCashPrice, CurrentCashPrice * 2, txtCoinsPrice, "x", false, CoinCountSpeed, 0));
}

// Leaving, by way of the rating pages now and then

void WinGui::OnClickContinue() {
  PlayClick();
  const int earlier = Preferences::GetInt("RateMissionCompleted");
  Preferences::SetInt("RateMissionCompleted", Progress::SaturatedSum(earlier, 1));
  const bool prompted = RatingPopupManager::instance && RatingPopupManager::instance->hasSeenRatePrompt;
  // Tests the count from before this click, so the 2nd, 5th, 9th and 13th Continue may ask, as
  // long as the prompt has not been seen.
  isRating = !prompted && (earlier == 1 || earlier == 4 || earlier == 8 || earlier == 12);
  isRating ? Rating() : Continue();
}

void WinGui::Rating() {
  Config::MyAirplaneMaps->audioLink->Play();
  canvasScoreAndBT->SetActive(false);
  canvasRate->SetActive(true);
  ShowRatePage(canvasRatePage1);
  SetRateStars(0, StarSelect);
}

void WinGui::ShowRatePage(Ref<Node> page) {
  for (const Ref<Node>& each : {canvasRatePage1, canvasRatePage2, canvasRatePage3}) each->SetActive(each == page);
}

// Pictures up to lit get StarOn, so 3 lights the first three. Zero lights none and offers Later in
// place of Now.
void WinGui::SetRateStars(int lit, const Sprite& others) {
  int place = 0;
  for (const Ref<Picture>& star : {RateStar1, RateStar2, RateStar3, RateStar4, RateStar5})
    star->Image = ++place <= lit ? StarOn : others;
  goRateNowBT->SetActive(lit > 0);
  goRateLaterBT->SetActive(lit == 0);
}

void WinGui::OnClickLikeGame(bool yes) {
  if (!yes) return OnClickRateLater();
  ShowRatePage(AlreadyGotRateReward ? canvasRatePage3 : canvasRatePage2);
}

void WinGui::OnClickTakeReward() {
  ShowRatePage(canvasRatePage3);
  // The flag is set as it is tested, so a second tap turns the page but pays nothing.
  if (std::exchange(AlreadyGotRateReward, true)) return;
  Preferences::SetInt("AlreadyGotRateReward", 1);
  PayBonus(RatingReward);
}

void WinGui::OnClickRateStars(int star) {
  PlayClick();
  CurrentRate = star;
  SetRateStars(std::max(star, 1), StarOff);
}

void WinGui::OnClickRateNow() {
  PlayClick();
  // Four or five stars ask for the prompt and skip the interstitial; fewer leave it its turn.
  isRating = CurrentRate > 3;
  if (isRating && RatingPopupManager::instance) RatingPopupManager::instance->ShowRatePrompt();
  Continue();
}

void WinGui::OnClickRateLater() {
  PlayClick();
  isRating = false;
  Continue();
}

// Needs isRating settled by the caller, since showWin(false) reads it. Stopping the animations
// first keeps pending steps from running on a closed dialog.
void WinGui::Continue() {
  StopAnimations();
  Config::myMissionManager->Continue();
  showWin(false);
}

}  // namespace game
