/*
 * Records the player's totals at creation, keeps the highest rank stored and draws a tier's badge
 * and title.
 */
#include "game/core/ranks/rank_manager.h"

#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"

namespace game {

void RankManager::OnCreate() {
  Config::MyRankManager = this;
  CurrentRank = Config::RANK;
  CurrentHighestRank = Config::HIGHESTRANK;
  CurrentCoin = Config::COINS;
  CurrentStar = Config::STARS;
}

bool RankManager::CheckHighRank() {
  if (Config::RANK < Config::HIGHESTRANK) return false;
  Config::HIGHESTRANK = Config::RANK;
  Preferences::SetInt("highrank", Config::HIGHESTRANK);
  Preferences::Save();
  return true;
}

void RankManager::ShowTier(int tier, Picture& badge, Ref<Label> name) const {
  // The tier is used directly as an index; GetPalierFromRank yields 0 to 11, so AllRank needs
  // twelve entries.
  badge.Image = AllRank[tier].img;
  if (name) name->Text = AllRank[tier].name;
}

}  // namespace game
