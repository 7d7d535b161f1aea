#pragma once

#include <string>

#include "game/core/config.h"

namespace game {

class MissionOne;
class OnePoliceMission;

/// What the win and the lost screen share: the run that ended, the rank's display and the interstitial's turn.
class ResultGui : public Component {
 public:
  Ref<Node> goWonRank, goRank;
  Ref<Label> expWonRank, txtCurrentRank;
  Ref<Picture> imgCurrentRank;
  Ref<SoundSource> audioIncrement;

  Ref<MissionOne> CurrentMission;  // one of the two is set, or neither after a crash while roaming
  Ref<OnePoliceMission> CurrentMissionPolice;
  int LastPalier = 0, NewPalier = 0;  // the rank's tier before and after
  bool haveNewrank = false;

  void OnClickMenu();

 protected:
  /// Stores the rank, and shows the tier that it had before.
  void ChangeRank(int points);
  void CountRankPoints(int points, const char* prefix);
  void CurrentRank();
  void ShowNewPalier();
  /// The run's name in analytics.
  std::string RunName() const;
  void StopAnimations();
  static void ShowInt();
};

}  // namespace game
