#pragma once

#include <string>

#include "game/core/config.h"

namespace game {

/// Anything that can be locked: an officer, a vehicle, a weapon, a colour or a piece of clothing.
struct Unlockable {
  std::string Key;         // holds 1 once it is owned
  std::string CounterKey;  // the videos watched for it
  Config::UnlockTypeEnum Type = Config::UnlockTypeEnum::PreUnlocked;
  float Value = 0;  // stars, coins, days, videos or score, by `Type`
  std::string Name;
  bool TakesShootingScore = false;  // only weapons do

  /// An item whose counter is "ads-" and its key.
  static Unlockable Keyed(const std::string& key, Config::UnlockTypeEnum type, float value, std::string name = {});

  bool IsOwned() const;
  /// Whether its rule holds without a purchase.
  bool IsEarned() const;
  bool IsUnlocked() const { return IsOwned() || IsEarned(); }
  void MarkOwned() const;
  int Price() const { return FloorToInt(Value); }
  int VideosWatched() const;
  /// Of a waiting rule; negative once the wait is over.
  double SecondsLeft() const;
};

std::string OfficerKey(int id);
std::string VehicleKey(int id);
std::string WeaponKey(Config::WeaponEnum weapon);

/// Seconds from the start of 2015 to the first launch. The first call of an installation fixes the date.
double TimeFirstLaunch();

}  // namespace game
