/*
 * Decides whether an item is unlocked, from its stored key or from its rule, and keeps both keys
 * and video counters in the preferences. IsOwned reads only the key, IsEarned only the rule, and
 * callers turn an earned item into an owned one with MarkOwned. Waiting rules count from the first
 * launch, which TimeFirstLaunch stores once and reads from then on.
 */
#include "game/menus/unlocks/unlock_rule.h"

#include <charconv>

#include "engine/storage/device.h"
#include "engine/storage/preferences.h"
#include "game/core/progress.h"

namespace game {
namespace {

constexpr std::int64_t StartOf2015 = 1420070400;  // in Unix time
constexpr double SecondsPerDay = 86400;

double Now() { return static_cast<double>(Device().UnixTime() - StartOf2015); }

}  // namespace

Unlockable Unlockable::Keyed(const std::string& key, Config::UnlockTypeEnum type, float value, std::string name) {
  return {.Key = key, .CounterKey = "ads-" + key, .Type = type, .Value = value, .Name = std::move(name)};
}

bool Unlockable::IsOwned() const { return Preferences::GetInt(Key) == 1; }

bool Unlockable::IsEarned() const {
  using enum Config::UnlockTypeEnum;
  switch (Type) {
    case PreUnlocked: return true;
    case Star: return Value <= Config::STARS;
    case Time: return SecondsLeft() < 0;
    case AdsReward: return Value <= VideosWatched();
    case ShootingScore: return TakesShootingScore && Value <= Progress::BestShootingScore();
    // A cash item ends here: only a purchase, which sets its key, unlocks it.
    default: return false;
  }
}

void Unlockable::MarkOwned() const { Preferences::SetInt(Key, 1); }

int Unlockable::VideosWatched() const { return Preferences::GetInt(CounterKey); }

// With a Value of 2, a first launch at 1000 and the time now 100000, this gives 172800 - 99000 =
// 73800 seconds left.
double Unlockable::SecondsLeft() const { return Value * SecondsPerDay - (Now() - TimeFirstLaunch()); }

std::string OfficerKey(int id) { return Format("character-{}", id); }

std::string VehicleKey(int id) { return Format("vehicle-{}", id); }

std::string WeaponKey(Config::WeaponEnum weapon) { return Format("gun-{}", NameOf(weapon)); }

double TimeFirstLaunch() {
  const std::string stored = Preferences::GetString("secfirstlaunch", "0");
  double time = 0;
  std::from_chars(stored.data(), stored.data() + stored.size(), time);
  // A missing or unreadable text leaves the time at 0, and is replaced by the present moment like
  // a non-finite one. The waits then start anew.
  if (time == 0 || !std::isfinite(time)) {
    time = Now();
    Preferences::SetString("secfirstlaunch", Format("{}", time));
  }
  return time;
}

}  // namespace game
