#pragma once

#include <optional>

#include "playtest/play.h"

namespace game {
class SoldierManager;
}

// Shooting, with a finger on the aim stick and the fire key.
namespace playtest {

struct FightOptions {
  float Seconds = 180;
  bool HoldPosition = false;  // never walks: for a sniper's post
  std::function<bool()> StopWhen{};
};

/// Shoots the whole squad with his better weapon: closes in on those out of sight, spares hostages, and takes cover
/// when outgunned, to reload and to heal. Fails if the officer dies.
void WinFight(Play& play, Ref<SoldierManager> squad, const FightOptions& options = {});

/// Fires at whatever point `target` gives, until it gives none.
void ShootAt(Play& play, const std::function<std::optional<Vec3>()>& target, float seconds = 60);

/// Leaves the aim, if he is in it, by a tap on the stick.
void LowerWeapon(Play& play);

}  // namespace playtest
