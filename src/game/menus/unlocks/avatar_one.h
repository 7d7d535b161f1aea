#pragma once

#include <string>

#include "game/core/config.h"

namespace game {

/// How the piece of clothing on this node is unlocked.
class AvatarOne : public Component {
 public:
  std::string ID;  // unique, and shown to the player
  Config::UnlockTypeEnum UnlockType = Config::UnlockTypeEnum::PreUnlocked;
  float UnlockValue = 0;
  bool AddPrefix = true;  // each gender unlocks it for itself
};

}  // namespace game
