#pragma once

#include "game/prelude.h"
#include "platform/ads.h"

namespace game {

/// One flag for each slot of a kind of ad. A slot that does not exist reads false.
class SlotFlags {
 public:
  bool operator[](int slot) const { return slot >= 0 && slot < static_cast<int>(flags.size()) && flags[slot]; }
  void Set(int slot, bool on) {
    if (slot >= 0 && slot < static_cast<int>(flags.size())) flags[slot] = on;
  }
  void Resize(int count) { flags.assign(count, false); }

 private:
  std::vector<bool> flags;
};

/// What tells the four kinds of ad apart in the cycle that they share.
struct AdKindTraits {
  platform::AdFormat Format;
  const char* Name;       // "reward": in the retry trace
  const char* TraceName;  // "Reward ad"
  const char* FirstLoadMilestone;
  const char* LoadFailure;  // followed by the error's code
  const char* InvalidSlot;  // follows the slot's number
  Event<>&Ready, &Shown, &Closed;
  Event<platform::AdError>& FailedToLoad;
};

/// The slots of one kind of ad, each with its ladder of ad units.
struct AdSlots {
  explicit AdSlots(AdKindTraits traits) : Traits(traits) {}

  void Allocate(std::vector<std::vector<std::string>> floorIds);
  int Count() const { return static_cast<int>(FloorIds.size()); }
  bool Has(int slot) const { return slot >= 0 && slot < Count(); }
  bool IsBusy(int slot) const { return IsLoading[slot] || IsReady[slot] || IsVisible[slot]; }
  /// The slot's ad unit at the kind's floor, or at its own last one if it has fewer. Empty if it has none.
  std::string UnitId(int slot) const;
  /// After the last floor comes the first again, and that counts as one retry.
  void StepFloor(int slot);
  void Forget(int slot);

  const AdKindTraits Traits;
  std::vector<std::vector<std::string>> FloorIds;
  SlotFlags IsLoading, IsReady, IsVisible, WantedVisible;
  std::vector<int> FloorGroupAttemptedRetries;
  int WantedFloorId = 0;
  bool HasLoadedAny = false;
  /// The loaded ads of a full-screen kind.
  std::vector<std::shared_ptr<platform::FullScreenAd>> Ads;
};

}  // namespace game
