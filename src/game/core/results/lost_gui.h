#pragma once

#include "game/core/results/result_gui.h"

namespace game {

/// Takes a lost run's rank points and offers the ways on.
class LostGui : public ResultGui {
 public:
  Ref<SoundSource> audioLost;
  Ref<Label> txtExplication;
  Ref<Button> BtNextMission, BtRetryMission, BtContinue;
  int lostPoint = 0;

  /// `wasmission`: the loss ended a running mission or call-out.
  void showLost(bool yes, bool wasmission);
  void OnClickRespawn();
  void OnClickNextMission();
  void OnClickContinue();
  void OnClickRetryMission();

 private:
  void ShowLostDialog();
  void ExpWon();
  void ShowAllButtons();
  void EnableButtons(bool on);
  void LeaveBy(Config::RespawnEnum mode);
};

}  // namespace game
