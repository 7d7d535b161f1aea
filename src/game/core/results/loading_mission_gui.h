#pragma once

#include "game/core/config.h"

namespace game {

/// The dialog between entering a mission's vehicle and Go.
class LoadingMissionGui : public Component {
 public:
  Ref<Label> txtMissionName, txtMissionDesc, textCoinsPrice, Loading, txtCurrentRank;
  Ref<Node> BtGo;
  Ref<Picture> imgCurrentRank;
  Ref<SoundSource> audioLoading;

  void showLoadingMission(bool yes);
  void onClickLaunchMission();
  void onClickAbort();

 private:
  void OnFrame() override;
  void ShowDialog();
  Routine CloseAfterLaunch();

  bool counting = false;
  float countLoading = 0, countLoading2 = 0;  // seconds since it opened, and since the text's last step
  int StepLoading = 0;
};

}  // namespace game
