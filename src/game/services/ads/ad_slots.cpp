/*
 * Sizes the per-slot state of one kind of ad and steps through its floors; WantedFloorId is shared
 * by all slots of the kind.
 */
#include "game/services/ads/ad_slots.h"

namespace game {

void AdSlots::Allocate(std::vector<std::vector<std::string>> floorIds) {
  FloorIds = std::move(floorIds);
  for (SlotFlags* flags : {&IsLoading, &IsReady, &IsVisible, &WantedVisible}) flags->Resize(Count());
  FloorGroupAttemptedRetries.assign(Count(), 0);
  Ads.assign(Count(), nullptr);
}

std::string AdSlots::UnitId(int slot) const {
  if (!Has(slot) || FloorIds[slot].empty()) return "";
  // With two floors and WantedFloorId 3, this takes index 1.
  return FloorIds[slot][std::min<std::size_t>(WantedFloorId, FloorIds[slot].size() - 1)];
}

void AdSlots::StepFloor(int slot) {
  // With two floors, 0 steps to 1 and then wraps to 0.
  if (++WantedFloorId < static_cast<int>(FloorIds[slot].size())) return;
  ++FloorGroupAttemptedRetries[slot];
  WantedFloorId = 0;
}

void AdSlots::Forget(int slot) {
  for (SlotFlags* flags : {&IsLoading, &IsReady, &IsVisible, &WantedVisible}) flags->Set(slot, false);
}

}  // namespace game
