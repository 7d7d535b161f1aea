// Which advert each banner position shows.

#include <set>

#include "game/services/promotion/zav_manager.h"

namespace game {
namespace {

/// The adverts met in one walk round the list from `start`, each game once.
std::vector<const AdData*> Eligible(const AdSlotData& size, std::int64_t start, bool installedToo) {
  std::vector<const AdData*> chosen;
  const std::int64_t count = std::ssize(size.advert);
  // Takes one step more than there are adverts. From a start of -1 in a list of four the positions
  // are 1, 0, 1, 2, 3, so the fifth step is what reaches the last one. From 0 up, the extra step
  // only meets the first position again, which adds nothing. An empty list never gets as far as
  // the remainder by zero.
  for (std::int64_t step = 0; count > 0 && step <= count; ++step) {
    // The position becomes a letter and the advert is looked up by that letter, so the order of
    // the list does not matter and a missing letter is merely skipped.
    const auto letter = static_cast<char16_t>(ZAV_Manager::slotIdDecimalOffset + std::abs(start + step) % count);
    const auto advert = std::ranges::find(size.advert, letter, &AdData::slotChar);
    if (advert == size.advert.end() || advert->isSelf || !advert->isActive || (advert->isInstalled && !installedToo))
      continue;
    // These pointers reach into size.advert and hold only while that list is left unchanged.
    if (std::ranges::count(chosen, advert->packageName, &AdData::packageName) == 0) chosen.push_back(&*advert);
  }
  return chosen;
}

template <class Field>
Field FieldOf(ZAVAdSize adSize, int offset, Field AdData::*field, Field none = {}) {
  // Without an advert the caller gets none: false, 0 or an empty string, unless it names another
  // value, as the ID getters do with -1.
  const AdData* advert = ZAV_Manager::GetAdData(adSize, offset);
  return advert ? advert->*field : none;
}

const ZAV_Manager::ZAVTextureData* TextureAt(ZAVAdSize adSize, int offset) {
  return ZAV_Manager::instance ? ZAV_Manager::instance->FindTexture(ZAV_Manager::GetAdTextureId(adSize, offset))
                               : nullptr;
}

}  // namespace

const AdSlotData* ZAV_Manager::GetAdSlotData(ZAVAdSize adSize) const {
  const auto found = std::ranges::find(advertData.slotInts, static_cast<int>(adSize), &AdSlotData::slotInt);
  return found == advertData.slotInts.end() ? nullptr : &*found;
}

AdSlotData* ZAV_Manager::GetAdSlotData(ZAVAdSize adSize) {
  // as_const picks the const overload; without it this method would call itself without end.
  return const_cast<AdSlotData*>(std::as_const(*this).GetAdSlotData(adSize));
}

AdData* ZAV_Manager::GetAdDataByChar(ZAVAdSize adSize, char16_t slotChar) {
  AdSlotData* size = GetAdSlotData(adSize);
  // 0 is what GetSlotChar returns for no advert, so its result can be passed straight in.
  if (!size || slotChar == 0) return nullptr;
  const auto found = std::ranges::find(size->advert, slotChar, &AdData::slotChar);
  return found == size->advert.end() ? nullptr : &*found;
}

// Offset 0 is the first advert after lastSlotId; offsets from 1 up index the walk that begins at
// lastBackscreenId, so they pass over its first entry. With four usable adverts of different
// games, lastSlotId 1 and lastBackscreenId 2, offset 0 gives position 2 and offset 1 gives
// position 3.
char16_t ZAV_Manager::GetSlotChar(ZAVAdSize adSize, int offset) const {
  const AdSlotData* size = GetAdSlotData(adSize);
  if (!size || offset < 0) return 0;
  const std::int64_t start = offset == 0 ? std::int64_t{size->lastSlotId} + 1 : size->lastBackscreenId;
  auto chosen = Eligible(*size, start, false);
  // Installed games are let in only when too few others are left. For offsets from 1 up the test
  // ignores which one is asked for, so they all index the same list and do not repeat a game.
  if (std::ssize(chosen) < (offset == 0 ? 1 : GetMaxAdOffset(adSize) + 1)) chosen = Eligible(*size, start, true);
  return offset < std::ssize(chosen) ? chosen[offset]->slotChar : 0;
}

int ZAV_Manager::GetMaxAdOffset(ZAVAdSize adSize) const {
  return adSize == ZAVAdSize::Tall ? tallBackscreenAds : squareBackscreenAds;
}

int ZAV_Manager::GetUniqueUsableAdCount(ZAVAdSize adSize) const {
  std::set<std::string> packages;
  if (const AdSlotData* size = GetAdSlotData(adSize)) {
    for (const AdData& advert : size->advert) {
      if (advert.isActive && !advert.isSelf) packages.insert(advert.packageName);
    }
  }
  return static_cast<int>(packages.size());
}

void ZAV_Manager::RandomizeAdSlots() {
  for (AdSlotData& size : advertData.slotInts) {
    const int count = static_cast<int>(size.advert.size());
    if (count == 0) continue;
    size.lastSlotId = Streams::Of("promotion").Int(0, count - 1);
    // The remainder wraps the last position round to the first: after 3 in a list of four comes 0.
    size.lastBackscreenId = (size.lastSlotId + 1) % count;
  }
}

void ZAV_Manager::IncSlotChar(ZAVAdSize adSize) {
  if (std::ranges::count(blacklistedSlots, adSize) > 0) return;
  // Relies on the caller having found data for this size, as RefreshBanners does.
  AdSlotData& size = *GetAdSlotData(adSize);
  // Storing the advert now at offset 0 as the last one moves offset 0 on to the next. In the
  // example at GetSlotChar the stored positions become 2 and 3, and the offsets then give 3 and 0.
  size.lastSlotId = GetSlotChar(adSize, 0) - slotIdDecimalOffset;
  size.lastBackscreenId = GetSlotChar(adSize, 1) - slotIdDecimalOffset;
  StartRoutine(DownloadAdTexture(adSize));
}

void ZAV_Manager::RefreshBanners(ZAVAdSize adSize, bool forceChangeActive) {
  if (!instance || !instance->storeSupportsZAV) return;
  ZAV_Manager& manager = *instance;
  if (manager.GetAdSlotData(adSize)) {
    manager.Trace(Format("Refreshing banners for adSize: {} has custom data? NO", NameOf(adSize)));
    manager.IncSlotChar(adSize);
    if (forceChangeActive) OnForceChangeWanted.Raise(adSize);
  } else if (!manager.hasStartedZAVDataDownloadThisSession && manager.IsFeedReachable()) {
    // Only a size without data gets here, and only while no feed download has been started this
    // session.
    Log::Info("Internet reachable, retrying ZAV data download..");
    manager.ReDownloadZAVData();
  } else {
    manager.Trace(Format("Refresh failed, blacklisted? Slot {}", NameOf(adSize)));
  }
}

void ZAV_Manager::RefreshActiveAdSlots() {
  Trace("Refreshing active ad slots..");
  for (const ZAVAdSize adSize : {ZAVAdSize::Square, ZAVAdSize::Tall}) {
    if (!GetAdSlotData(adSize)) return;
    RefreshBanners(adSize);
  }
}

const AdData* ZAV_Manager::GetAdData(ZAVAdSize adSize, int offset) {
  return instance && instance->storeSupportsZAV
             ? instance->GetAdDataByChar(adSize, instance->GetSlotChar(adSize, offset))
             : nullptr;
}

const ZAV_Manager::ZAVTextureData* ZAV_Manager::FindTexture(int adTextureId) const {
  return adTextureId >= 0 && adTextureId < std::ssize(advertTextures) ? &advertTextures[adTextureId] : nullptr;
}

bool ZAV_Manager::IsAdReady(ZAVAdSize adSize, int offset) { return FieldOf(adSize, offset, &AdData::isTextureReady); }
int ZAV_Manager::GetAdId(ZAVAdSize adSize, int offset) { return FieldOf(adSize, offset, &AdData::adUniqueId, -1); }
int ZAV_Manager::GetAdTextureId(ZAVAdSize adSize, int offset) {
  return FieldOf(adSize, offset, &AdData::adTextureId, -1);
}
std::string ZAV_Manager::GetAdURL(ZAVAdSize adSize, int offset) { return FieldOf(adSize, offset, &AdData::adUrl); }
std::string ZAV_Manager::GetAdPackageName(ZAVAdSize adSize, int offset) {
  return FieldOf(adSize, offset, &AdData::packageName);
}

bool ZAV_Manager::IsAnimatedAdTexture(ZAVAdSize adSize, int offset) {
  // The field can be true only if GetAdData found an instance, so the right side does not meet a
  // null one.
  return FieldOf(adSize, offset, &AdData::hasAnimatedImage) && instance->enableAnimatedAdSupport;
}

std::string ZAV_Manager::GetAdFilename(ZAVAdSize adSize, int offset) {
  const AdData* advert = GetAdData(adSize, offset);
  return advert ? FileOf(*advert) : "";
}

std::shared_ptr<Texture> ZAV_Manager::GetAdTexture(ZAVAdSize adSize, int offset) {
  const ZAVTextureData* entry = TextureAt(adSize, offset);
  return entry ? entry->staticTexture : nullptr;
}

std::vector<ZAV_Manager::ZAVTextureData::ZAVAnimatedFrameData> ZAV_Manager::GetAdTextureFrames(ZAVAdSize adSize,
                                                                                               int offset) {
  const ZAVTextureData* entry = TextureAt(adSize, offset);
  return entry ? entry->animatedTextureFrames : ZAVTextureData().animatedTextureFrames;
}

}  // namespace game
