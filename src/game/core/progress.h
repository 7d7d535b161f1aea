#pragma once

#include <string>

#include "game/core/config.h"

/// The player's stored progress, and how it is shown.
namespace game::Progress {

/// Adds to the balance (or takes from it), stores it and saves.
void AddCoins(int amount);
std::string MissionKey(int missionId);
/// The stars stored for a mission, 0 to 3 whatever the store holds.
int MissionStars(int missionId);
int BestShootingScore();
/// A stored value may be anything, so sums with one stop at the ends of the range.
int SaturatedSum(int stored, int change);

/// "12 / 150".
std::string StarsText();
/// "12 500".
std::string CoinsText();

}  // namespace game::Progress
