/*
 * Stores the coin balance, reads saved results and formats totals for display.
 */
#include "game/core/progress.h"

#include "engine/storage/preferences.h"
#include "game/core/utils.h"

namespace game::Progress {

void AddCoins(int amount) {
  Config::COINS = SaturatedSum(Config::COINS, amount);
  Preferences::SetInt("coins", Config::COINS);
  Preferences::Save();
}

std::string MissionKey(int missionId) { return Format("mission_{}", missionId); }

int MissionStars(int missionId) { return std::clamp(Preferences::GetInt(MissionKey(missionId)), 0, 3); }

// The key must keep this spelling, or scores already stored would not be found.
int BestShootingScore() { return Preferences::GetInt("shootingtrainng-bestscore"); }

int SaturatedSum(int stored, int change) {
  // The sum is made in 64 bits, so 2147483647 + 1 cannot overflow and is clamped back to
  // 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{stored} + change, INT32_MIN, INT32_MAX));
}

std::string StarsText() { return Format("{} / {}", Config::STARS, Config::NbStars); }

std::string CoinsText() { return Utils::FormatSpaceNumber(Config::COINS); }

}  // namespace game::Progress
