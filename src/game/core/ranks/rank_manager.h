#pragma once

#include <string>
#include <vector>

#include "game/core/config.h"

namespace game {

/// A tier's badge and title.
struct RankItem {
  Sprite img;
  std::string name;
};

/// The rules of rank points. A "palier" is a tier.
class RankManager : public Component {
 public:
  static constexpr int PALIER_RANK = 2000;  // points in a tier
  static constexpr int NB_RANK = 12;
  static constexpr int LOSTMISSION_RANK = 400;
  static constexpr int LOSTFREE_RANK = 400;
  static constexpr int STARHIDE_RANK = 300;
  static constexpr int STARMISSION_RANK = 150;

  std::vector<RankItem> AllRank;
  // As they stood when the world began.
  int CurrentRank = 0, CurrentHighestRank = 0, CurrentCoin = 0, CurrentStar = 0;

  static int GetPalierFromRank(int curRank) { return ClampInt(curRank / PALIER_RANK, 0, NB_RANK - 1); }
  /// Stores the rank as the highest if it is; an equal one counts.
  static bool CheckHighRank();
  /// `name` may be empty.
  void ShowTier(int tier, Picture& badge, Ref<Label> name) const;

 private:
  void OnCreate() override;
};

}  // namespace game
