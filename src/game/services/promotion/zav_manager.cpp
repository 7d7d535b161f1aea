// The cross-promotion's start-up, its feed, its cache and its reports to the server.

#include "game/services/promotion/zav_manager.h"

#include "engine/net/codecs.h"
#include "engine/net/web.h"
#include "engine/storage/preferences.h"
#include "game/core/config.h"
#include "game/services/analytics.h"
#include "game/services/drovix_core.h"
#include "game/services/promotion/feed.h"
#include "game/services/store.h"
#include "platform/application.h"
#include "platform/settings.h"

namespace game {
namespace {

constexpr const char *MakerPrefix = "com.drovix.", *PublisherPrefix = "vid.adavudididozo.";
constexpr const char *CacheKey = "ZAVAdvertData", *GamesLoggedKey = "ZAVTotalGamesLogged";
// Waits counted in frames, so their length in seconds depends on the frame rate.
constexpr int FramesAfterStore = 20, FramesBeforeSave = 200;
constexpr float PatienceForPings = 2;  // real seconds
constexpr std::size_t LargestFeed = 1 << 20;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Used for the feed and for the pings alike, so both share the limit of 1,048,576 bytes.
std::shared_ptr<const WebReply> Get(const std::string& url) {
  return WebGet(ConvertToSecureProtocol(url),
                {.MostBytes = LargestFeed, .CertificateFile = ::platform::Settings().CertificateFile});
}

/// 0 for a store without a feed.
int FeedNumber(AppStore store, bool isMakersApp, bool onTv) {
  // The number becomes part of the feed's address and of the report addresses. On Google Play the
  // maker's app gets 1, or 6 on a TV; another app gets 4 or 8. The other stores ignore onTv.
  switch (store) {
    case AppStore::GooglePlay:
    case AppStore::fake: return isMakersApp ? (onTv ? 6 : 1) : (onTv ? 8 : 4);
    case AppStore::AmazonAppStore: return 2;
    case AppStore::MacAppStore:
    case AppStore::AppleAppStore: return isMakersApp ? 3 : 9;
    default: return 0;
  }
}

// The names become paths in the data folder, so one refused name rejects the whole cache. An empty
// name passes, because MergeFeed keeps unfilled records for slots with missing parameters.
bool HasSafeNames(const AdJsonFileData& data) {
  return std::ranges::all_of(data.slotInts, [](const AdSlotData& size) {
    return std::ranges::all_of(size.advert, [](const AdData& advert) {
      return advert.fileName.empty() || IsSafeAdvertFileName(advert.fileName);
    });
  });
}

}  // namespace

void ZAV_Manager::Trace(const std::string& line) const {
  if (advancedLogging) Log::Info(line);
}

void ZAV_Manager::TraceError(const std::string& line) const {
  if (advancedLogging) Log::Error(line);
}

void ZAV_Manager::OnCreate() {
  // A second manager leaves before it subscribes to anything, so the first one keeps the static
  // instance.
  if (instance) return Destroy();
  instance = this;
  bundleId = ::platform::Application().Identifier;
  appVersion = ::platform::Application().Version;
  CrossPlatformManager::OnStoreInitializeFinished.Subscribe(*this, [this] {
    if (!Config::lowMemoryDevice) StartRoutine(StartAfterStore());
  });
}

Routine ZAV_Manager::StartAfterStore() {
  co_await WaitFrames(FramesAfterStore);
  // Later initialisations of the store must not start the feed again.
  CrossPlatformManager::OnStoreInitializeFinished.Unsubscribe(*this);
  ChooseFeed();
}

void ZAV_Manager::ChooseFeed() {
  const AppStore store = CrossPlatformManager::GetActiveStore();
  const bool isMakersApp = Contains(bundleId, MakerPrefix);
  activeSlotId = FeedNumber(store, isMakersApp, platform == Platform::TV);
  // While this is false, impressions, clicks and the timed saves are held back as well.
  storeSupportsZAV = activeSlotId != 0;
  if (!storeSupportsZAV) return Log::Info("ZAV not supported on this app store!");

  const auto& settings = ::platform::Settings();
  // Amazon has a single feed number, and its feed comes from the maker's server even for other
  // apps.
  const std::string& server =
      isMakersApp || store == AppStore::AmazonAppStore ? settings.MakerServer : settings.PublisherServer;
  // Without a server the address stays empty. IsFeedReachable is then false and the run goes on
  // with the cached records.
  if (!server.empty()) activeJsonURL = Format("{}/ad/{}.json", server, activeSlotId);
  Log::Info(Format("ZAV Init [{}] {} ({}) ({}.json)", internalScriptVersion, bundleId, appVersion, activeSlotId));
  // Has to come before the download, as FillAdvert looks each advert up in installedApps.
  UpdateInstalledPackages();
  StartRoutine(DownloadZAVData(LoadZAVData()));
}

void ZAV_Manager::UpdateInstalledPackages() {
  installedApps.clear();
  Trace("ZAV Updating Installed Packages");
  const std::string makers = DrovixCore::GetPackageList(MakerPrefix);
  // A reply under three characters is taken as no list at all.
  const std::string list = (makers.size() < 3 ? "" : makers) + DrovixCore::GetPackageList(PublisherPrefix);
  for (const std::string& name : Split(list, ',')) {
    if (!Trimmed(name).empty()) installedApps.push_back(LowerCase(Trimmed(name)));
  }
  if (installedApps.empty())
    Log::Info(list.empty() ? "Filtered package list was empty!" : "No other installed packages found matching filter!");
  // The stored key limits the analytics property to one report for as long as the preferences are
  // kept.
  if (Preferences::Has(GamesLoggedKey)) return;
  FirebaseAnalyticsManager::SetUserProperty("drovix_games_installed", std::ssize(installedApps));
  Preferences::SetInt(GamesLoggedKey, 1);
}

// Looks for the installed name inside packageName, not the reverse, because outside Google Play
// packageName holds the whole link. Both sides are in lower case.
bool ZAV_Manager::IsPackageInstalled(const std::string& packageName) const {
  return std::ranges::any_of(installedApps,
                             [&](const std::string& app) { return Contains(LowerCase(packageName), app); });
}

bool ZAV_Manager::IsFeedReachable() const {
  return !activeJsonURL.empty() && ::platform::Application().InternetReachable;
}

Routine ZAV_Manager::DownloadZAVData(bool cachedDataLoaded) {
  while (::platform::Application().ReachabilityPending) co_await NextFrame();
  // Asked once, so the merge and the closing log line agree even if the connection changes during
  // the waits.
  const bool online = IsFeedReachable();
  if (online) {
    hasStartedZAVDataDownloadThisSession = true;
    // A copy, because MergeFeed replaces advertData. Without cached data it is empty, so each
    // filled slot counts as new.
    const AdJsonFileData previous = cachedDataLoaded ? advertData : AdJsonFileData();
    Trace("ZAV downloading data..");
    const auto reply = Get(activeJsonURL);
    while (!reply->IsDone) co_await NextFrame();
    // Filled in for a failed download and overwritten by ParseFeed when there is a reply, so both
    // kinds of failure leave through the same branch.
    Feed feed{{}, "ZAV JSON download error - " + reply->Error, "JSON download error! " + reply->Error};
    if (reply->Error.empty()) feed = ParseFeed(reply->Body);
    if (feed.Slots.empty()) {
      FirebaseAnalyticsManager::LogError(feed.CrashLogText);
      co_return TraceError(feed.LogText);
    }
    if (!MergeFeed(feed.Slots, previous)) co_return;
    CleanupOldZAVTextures();
    co_await NextFrame();
  }
  SaveZAVData(false);
  Trace(online ? "ZAV Done" : "ZAV Done (Cached mode)");
  OnZAVDataReady.Raise();
  RefreshActiveAdSlots();
}

// Builds the new records slot by slot, taking over from the previous ones what is still valid. A
// malformed id rejects the whole feed, while a missing parameter skips only its slot.
bool ZAV_Manager::MergeFeed(const std::vector<JsonSlotData>& slots, const AdJsonFileData& previous) {
  // Built aside, so that a bad feed leaves the good records as they are.
  AdJsonFileData merged{{{static_cast<int>(ZAVAdSize::Square)}, {static_cast<int>(ZAVAdSize::Tall)}}};
  bool firstLaunch = false;
  for (const JsonSlotData& slot : slots) {
    const SlotId id = ParseSlotId(slot.slotid);
    if (!id.Problem.empty()) {
      TraceError(id.Problem);
      return false;
    }
    // Relies on merged listing the sizes in the order of their numbers, counted from 1.
    AdSlotData& size = merged.slotInts[static_cast<int>(id.Size) - 1];
    // A repeated letter finds its first record and fills it again. A new letter gets the index one
    // past the end, which the push_back makes valid.
    const std::size_t position = std::ranges::find(size.advert, id.Letter, &AdData::slotChar) - size.advert.begin();
    if (position == size.advert.size()) size.advert.push_back({.slotChar = id.Letter});
    // FillAdvert reads adurl and, for a still advert, imgurl without a check, so this must come
    // first. The record added above stays, so the slot keeps its position.
    if (!slot.adurl || (!slot.imgurl && (slot.animated_imgurl.empty() || !enableAnimatedAdSupport))) {
      TraceError(Format("Missing slot parameter! {} has no {}", slot.slotid, slot.adurl ? "imgurl" : "adurl"));
      continue;
    }
    FillAdvert(size.advert[position], slot);
    // The |= does not short-circuit, so TakeFromCache runs even after an earlier slot was new. One
    // new slot is enough to randomise the offsets.
    firstLaunch |= !TakeFromCache(size, position, slot, previous);
  }
  // From here on, pointers into the old records are invalid.
  advertData = std::move(merged);
  Trace(firstLaunch ? "First time launch, randomising ZAV offset" : "Repeated launch, continuing from last ZAV offset");
  if (firstLaunch) RandomizeAdSlots();
  return true;
}

void ZAV_Manager::FillAdvert(AdData& advert, const JsonSlotData& slot) const {
  advert.packageName =
      CrossPlatformManager::GetActiveStore() == AppStore::GooglePlay ? PackageNameIn(*slot.adurl) : *slot.adurl;
  advert.hasAnimatedImage = enableAnimatedAdSupport && !slot.animated_imgurl.empty();
  advert.imgUrl = ConvertToSecureProtocol(advert.hasAnimatedImage ? slot.animated_imgurl : *slot.imgurl);
  advert.adUniqueId = slot.adid;
  // Slot "1a" with a .png image gives "1a.png", or "1a_animated.png" when animated, so the two
  // kinds never share a file.
  advert.fileName = slot.slotid + (advert.hasAnimatedImage ? "_animated" : "") + ExtensionIn(advert.imgUrl);
  advert.isSelf = Contains(advert.packageName, bundleId);
  advert.isActive = slot.active;
  advert.isInstalled = IsPackageInstalled(advert.packageName);
  advert.adUrl = *slot.adurl;
  // Only the server's time is set here. LoadAdvertImage moves lastUpdated up to it when it loads
  // the image.
  advert.newUpdateTime = slot.updatetime;
}

// Compares with the record at the same position of the same size. True means that there was such a
// record, not that its image is still current.
bool ZAV_Manager::TakeFromCache(AdSlotData& size, std::size_t position, const JsonSlotData& slot,
                                const AdJsonFileData& previous) const {
  const auto before = std::ranges::find(previous.slotInts, size.slotInt, &AdSlotData::slotInt);
  if (before == previous.slotInts.end() || position >= before->advert.size()) {
    Trace("Slot " + slot.slotid + " does not yet have cached data stored..");
    return false;
  }
  const AdData& cached = before->advert[position];
  AdData& advert = size.advert[position];
  Trace(Format("Cache info for {}: Timestamp of cached ad: {} / Timestamp of latest on server: {}", advert.fileName,
               cached.lastUpdated, slot.updatetime));
  // A cached time of 100 keeps the file for a server time of 100 but not for 120. A time of 0
  // never counts as current.
  if (cached.lastUpdated != 0 && cached.lastUpdated >= slot.updatetime) {
    advert.isTextureFileCached = cached.isTextureFileCached;
  } else {
    Trace("Slot " + slot.slotid + "has changed! We will download new ZAV ad data..");
  }
  size.lastSlotId = before->lastSlotId;
  size.lastBackscreenId = before->lastBackscreenId;
  return true;
}

void ZAV_Manager::ForceStopZAVActions() {
  StopAllRoutines();
  // The stopped routine can no longer empty the queue, and LoadAnimatedTextures starts a new one
  // only when the queue was empty.
  animatedTextureLoadQueue.clear();
  // Stopped pings never reach their decrement, and OpenAfterPings would wait for them in vain.
  activePings = 0;
}

// The order matters. Saving first lets LoadZAVData read back the current state, the banners let go
// of their textures, and the routines stop before the list they index is cleared. Loading also
// resets the texture ids to -1.
void ZAV_Manager::ReDownloadZAVData() {
  SaveZAVData(true);
  OnZAVForceReset.Raise();
  ForceStopZAVActions();
  advertTextures.clear();
  StartRoutine(DownloadZAVData(LoadZAVData()));
}

void ZAV_Manager::OnImpression(int adId) {
  if (storeSupportsZAV && adId >= 0) Report(loggedImpressions, adId, "track", "impression");
}

void ZAV_Manager::OnClick(int adId) {
  if (!storeSupportsZAV || adId < 0) return;
  // Logged for each click, whereas Report pings the server once per advert id.
  FirebaseAnalyticsManager::LogEvent(DrovixEventCategory::DrovixScripts::ZAV_CLICK);
  Report(loggedClicks, adId, "click", "click");
}

void ZAV_Manager::Report(std::vector<int>& logged, int adId, const char* path, const char* what) {
  const std::string& server = ::platform::Settings().MakerServer;
  if (server.empty() || std::ranges::count(logged, adId) > 0) return;
  // Noted before the outcome is known. A failed ping is repeated through failedPingURLs, not by
  // reporting again.
  logged.push_back(adId);
  const std::string url = Format("{}/{}/{}/{}", server, path, activeSlotId, adId);
  Trace(Format("Logging ZAV {} to: {}", what, url));
  PingURL(url);
}

Routine ZAV_Manager::Ping(std::string url, bool isRetry) {
  ++activePings;
  const auto reply = Get(url);
  while (!reply->IsDone) co_await NextFrame();
  // Must precede the test for 0 below, or this ping would count itself as still in flight.
  --activePings;
  const bool succeeded = reply->Error.empty() && reply->Status == 200;
  if (!isRetry) {
    Trace((succeeded ? "Successfully pinged: " : "Ping failed, it will retry soon: ") + url);
    // Counts the misses per address. After two failures the count is 2, one successful retry
    // brings it to 1, and the next removes the entry. A failed retry leaves it as it is.
    if (!succeeded) ++failedPingURLs[url];
    // The server answers again, which is the moment for what it missed.
    if (succeeded && activePings == 0) RetryFailedPings();
  } else if (succeeded) {
    Trace("Successful response retrying URL ping - " + url);
    if (--failedPingURLs[url] <= 0) failedPingURLs.erase(url);
  } else {
    TraceError(Format("Invalid response retrying URL ping - {} response code: {}", url, reply->Status));
  }
}

void ZAV_Manager::RetryFailedPings() {
  for (const auto& [url, failures] : failedPingURLs) {
    // One ping for each miss, so the server receives as many as it lost. As retries they do not
    // set off another round.
    for (int i = 0; i < failures; ++i) StartRoutine(Ping(url, true));
  }
}

Routine ZAV_Manager::OpenAfterPings(std::string url) {
  // Gives a ping started just before a chance to be counted in activePings.
  co_await NextFrame();
  for (float waited = 0; activePings > 0 && waited < PatienceForPings; waited += Clock::RealDelta())
    co_await NextFrame();
  if (!::platform::OpenLink(url)) Log::Warning("ZAV refused to open " + url);
}

// Replaces advertData in any case, with empty records if nothing usable is stored. The result
// tells DownloadZAVData whether they can serve as the previous state.
bool ZAV_Manager::LoadZAVData() {
  const std::string text = Preferences::GetString(CacheKey);
  const auto decoded = text.empty() ? std::nullopt : DecodeZAVData(text);
  advertData = decoded.value_or(AdJsonFileData());
  return decoded.has_value();
}

std::optional<AdJsonFileData> ZAV_Manager::DecodeZAVData(std::string_view text) {
  const auto stream = DecodeBase64(text);
  if (!stream) {
    Log::Error("ZAV data corrupt - it will be rebuilt | it is not Base64");
    return std::nullopt;
  }
  auto data = ReadAdvertStream(*stream);
  if (!data || !HasSafeNames(*data)) {
    Log::Info("ZAV data format has changed - it will be rebuilt");
    return std::nullopt;
  }
  for (AdSlotData& size : data->slotInts) {
    for (AdData& advert : size.advert) {
      // The ids were indexes into an earlier texture list. A stored isDownloading would make
      // LoadAdvertImage leave at once. isTextureFileCached is kept, as the files outlast the run.
      advert.adTextureId = -1;
      advert.isTextureReady = advert.isDownloading = false;
    }
  }
  return data;
}

std::string ZAV_Manager::EncodeZAVData() const { return EncodeBase64(WriteAdvertStream(advertData)); }

void ZAV_Manager::SaveZAVData(bool forceSave) {
  // Each unforced call starts the count again, so a burst of changes ends in one write. A forced
  // one cancels the count.
  framesUntilZAVSave = forceSave ? -1 : FramesBeforeSave;
  if (forceSave) Preferences::SetString(CacheKey, EncodeZAVData());
}

void ZAV_Manager::OnFrame() {
  // A count of -1 means that no save is due. When it reaches 0, the forced save sets it back to
  // -1.
  if (storeSupportsZAV && framesUntilZAVSave > 0 && --framesUntilZAVSave == 0) SaveZAVData(true);
}

void ZAV_Manager::OnAppPause(bool paused) {
  // Quitting also comes through here, so a pause followed by a quit writes only once. Returning
  // from the pause clears the flag.
  if (paused && storeSupportsZAV && !hasQuitForceSaveBeenCalled) SaveZAVData(true);
  hasQuitForceSaveBeenCalled = paused && storeSupportsZAV;
}

}  // namespace game
