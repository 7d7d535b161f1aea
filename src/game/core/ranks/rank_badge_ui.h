#pragma once

#include "game/core/config.h"
#include "game/core/instructor.h"

namespace game {

/// The rank badge of the HUD, which gives its few hints when it comes back into view.
class RankBadgeUI : public Instructor {
 public:
  Ref<Picture> imgCurrentRank;
  Ref<Label> txtCurrentRank;

  void Refresh();
  void ShowUnlockGun();
  void ShowUnlockAvatar();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  bool ScheduleRankHint();
  bool ScheduleUnlockHint();
  void ScheduleFinishHint();
  void ShowTutoRank();
  void ShowFinishGame();

  // As they stood when the badge was last shown.
  int LastRankView = 0, LastCoin = 0, LastMissionCompleted = 0;
};

}  // namespace game
