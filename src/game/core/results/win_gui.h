/*
 * Declares the win screen, whose price and rank fields are filled as the dialog opens and read by
 * the timed steps that follow.
 */
#pragma once

#include "game/core/results/result_gui.h"

namespace game {

/// Pays a won run's stars, rank points and coins. It offers to double the coins and, now and then, asks for a rating.
class WinGui : public ResultGui {
 public:
  Ref<Picture> imgNextRank;
  Ref<Label> txtInfoMission, txtCoinsPrice, expNextRank, expWonRankStar, txtStarsMenu, txtCashMenu;
  Ref<Node> StarRankBonus, goNextRank, goNextRankFinished, goNewPalier, goHighRank, DoubleRewardGO;
  Ref<Button> BtX2, BtContinue;
  Ref<SoundSource> audioWin, audioStar, audioCoins;
  Template goAddCoins;
  Ref<Node> canvasScoreAndBT, canvasRate, canvasRatePage1, canvasRatePage2, canvasRatePage3, goRateNowBT, goRateLaterBT;
  Sprite StarOn, StarOff, StarSelect;
  Ref<Picture> RateStar1, RateStar2, RateStar3, RateStar4, RateStar5;

  int CurrentRate = 1;
  // isRating keeps showWin(false) from showing an interstitial. AlreadyGotRateReward mirrors a
  // preference, so the reward is not paid again in a later session.
  bool isRating = false, AlreadyGotRateReward = false;
  bool haveNewhighrank = false, haveFinishedRank = false;
  // In the last tier expNextRankLeft is not updated, and ShowNextRank shows the finished node
  // instead.
  int rankPrice = 0, rankPriceStar = 0, expNextRankLeft = 0;

  void showWin(bool yes);
  void OnClickContinue();
  void OnClick_WatchVideo();
  void CallbackRewardFinish();
  // Plays the coin effect only; the balance changes in ShowWinDialog and PayBonus.
  void AddCoins();
  void OnClickRateStars(int star);
  void OnClickRateLater();
  void OnClickRateNow();
  void OnClickLikeGame(bool yes);
  void OnClickTakeReward();

 private:
  void OnCreate() override;
  void ShowWinDialog();
  void PayStars();
  void PayRank();
  void ResetDisplay();
  void ScheduleSteps();
  void ExpWon();
  void ShowNewPalierNew();
  void ShowNewHighRank();
  void ShowCoins();
  void ShowNextRank();
  void ShowAllButtons();
  void LaunchCoinAnim();
  void PayBonus(int coins);
  void CountBalanceUp(int coins);
  void Rating();
  void ShowRatePage(Ref<Node> page);
  void SetRateStars(int lit, const Sprite& others);
  void Continue();

  // The coins of this win, kept so that the video can pay them again.
  int CurrentCashPrice = 0;
};

}  // namespace game
