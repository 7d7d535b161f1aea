/*
 * Declares the component that carries adverts from the feed to the banners. Once the store is
 * ready, cached records are loaded, a reachable feed is merged into fresh ones, and images go into
 * advertTextures, whose indexes serve as texture ids. Static events tell banners when to fetch an
 * advert, drop it or start its animation. Much of the work runs in routines that wait across
 * frames, so records and textures must be looked up again after a wait.
 */
#pragma once

#include <deque>
#include <map>

#include "game/prelude.h"
#include "game/services/promotion/advert_data.h"

namespace engine {
class Texture;
}

namespace game {

struct JsonSlotData;

/// The maker's cross-promotion: it merges the feed with what earlier runs kept, decides which advert each banner
/// position shows, loads the images and reports impressions and clicks.
class ZAV_Manager : public Component {
 public:
  // Matters for the choice of feed on Google Play, where a TV gets a different number.
  enum class Platform { Standard, TV };

  // One loaded image, with its frames if it is animated. AddFrame appends the frames one by one,
  // so the list may be partly filled while animationFrames is still 0.
  struct ZAVTextureData {
    struct ZAVAnimatedFrameData {
      std::shared_ptr<Texture> texture;
      float timeUntilFrameChange = 0;  // seconds
    };

    std::shared_ptr<Texture> staticTexture;
    std::vector<ZAVAnimatedFrameData> animatedTextureFrames{};
    int animationFrames = 0;  // 0 until all are loaded
  };

  static inline Ref<ZAV_Manager> instance;
  // Static, so a banner can subscribe without a manager instance. OnZAVForceReset is raised before
  // the textures are cleared.
  static inline Event<> OnZAVDataReady, OnZAVForceReset;
  // The argument is the size concerned; a banner of another size ignores the event.
  static inline Event<ZAVAdSize> OnZAVImageDownloaded, OnForceChangeWanted;
  // Carries the texture id, since several banners may show the same size.
  static inline Event<int> OnAnimatedTexturesReady;

  static constexpr int internalScriptVersion = 34;
  static constexpr int slotIdDecimalOffset = 'a';
  Platform platform = Platform::Standard;
  // Without animated support, a slot that has only an animated image is skipped. Compression
  // applies only to images whose sides are both powers of two.
  bool advancedLogging = false, enableAnimatedAdSupport = true, compressLoadedTextures = true;
  /// How many positions beyond the first are loaded.
  int squareBackscreenAds = 3, tallBackscreenAds = 0;
  std::vector<ZAVAdSize> blacklistedSlots;

  bool storeSupportsZAV = false;
  // Replaced as a whole by LoadZAVData and MergeFeed, which ends the life of pointers into it.
  AdJsonFileData advertData;
  // Entries are appended or all cleared together, never removed singly, because adTextureId is the
  // index.
  std::vector<ZAVTextureData> advertTextures;
  // Address to number of pings that still have to be repeated. It is not part of the saved data.
  std::map<std::string, int> failedPingURLs;

  /// Moves the positions of that size on by one advert. A banner that is showing keeps its own unless forced.
  static void RefreshBanners(ZAVAdSize adSize, bool forceChangeActive = false);

  // The advert at a position. Each gives its "nothing" without a manager, a feed or an advert.
  static const AdData* GetAdData(ZAVAdSize adSize, int offset);
  static bool IsAdReady(ZAVAdSize adSize, int offset);
  static std::shared_ptr<Texture> GetAdTexture(ZAVAdSize adSize, int offset);
  static int GetAdId(ZAVAdSize adSize, int offset);
  static int GetAdTextureId(ZAVAdSize adSize, int offset);
  static std::string GetAdURL(ZAVAdSize adSize, int offset);
  static std::string GetAdPackageName(ZAVAdSize adSize, int offset);
  static std::vector<ZAVTextureData::ZAVAnimatedFrameData> GetAdTextureFrames(ZAVAdSize adSize, int offset);
  static bool IsAnimatedAdTexture(ZAVAdSize adSize, int offset);
  static std::string GetAdFilename(ZAVAdSize adSize, int offset);

  /// 0 when there is none.
  char16_t GetSlotChar(ZAVAdSize adSize, int offset) const;
  int GetUniqueUsableAdCount(ZAVAdSize adSize) const;
  int GetMaxAdOffset(ZAVAdSize adSize) const;
  // The pointer lasts only until the list grows or is cleared, so OnFrame asks for it each time.
  // Callers must expect null.
  const ZAVTextureData* FindTexture(int adTextureId) const;
  void LoadAnimatedTextures(int adTextureId, ZAVAdSize adSize, int adOffset);

  void OnImpression(int adId);
  void OnClick(int adId);
  /// Gives the pings in flight up to 2 s first.
  void OpenURL(const std::string& url) { StartRoutine(OpenAfterPings(url)); }
  // A failure of this first attempt is recorded for a retry.
  void PingURL(const std::string& url) { StartRoutine(Ping(url, false)); }
  void RetryFailedPings();

  void ReDownloadZAVData();
  bool LoadZAVData();
  /// Now if forced, else in 200 frames.
  void SaveZAVData(bool forceSave);
  // Touches no member. LoadZAVData decides what happens to advertData when this gives nothing.
  static std::optional<AdJsonFileData> DecodeZAVData(std::string_view text);
  std::string EncodeZAVData() const;

 private:
  // The file name is fixed when the request is made, because the position may show another advert
  // by the time its turn comes.
  struct AnimatedTextureQueueData {
    int adTextureId;
    std::string fileName;
  };

  void OnCreate() override;
  void OnFrame() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override { OnAppPause(true); }
  void Trace(const std::string& line) const;
  void TraceError(const std::string& line) const;

  Routine StartAfterStore();
  void ChooseFeed();
  void UpdateInstalledPackages();
  bool IsPackageInstalled(const std::string& packageName) const;
  bool IsFeedReachable() const;
  Routine DownloadZAVData(bool cachedDataLoaded);
  bool MergeFeed(const std::vector<JsonSlotData>& slots, const AdJsonFileData& previous);
  void FillAdvert(AdData& advert, const JsonSlotData& slot) const;
  bool TakeFromCache(AdSlotData& size, std::size_t position, const JsonSlotData& slot,
                     const AdJsonFileData& previous) const;
  void RandomizeAdSlots();
  void RefreshActiveAdSlots();
  void IncSlotChar(ZAVAdSize adSize);
  void ForceStopZAVActions();
  const AdSlotData* GetAdSlotData(ZAVAdSize adSize) const;
  AdSlotData* GetAdSlotData(ZAVAdSize adSize);
  // Gives a pointer into advertData, or null without a matching record. Look it up again after
  // each wait.
  AdData* GetAdDataByChar(ZAVAdSize adSize, char16_t slotChar);

  void Report(std::vector<int>& logged, int adId, const char* path, const char* what);
  Routine Ping(std::string url, bool isRetry);
  Routine OpenAfterPings(std::string url);

  Routine DownloadAdTexture(ZAVAdSize adSize);
  Routine LoadAdvertImage(ZAVAdSize adSize, char16_t slotChar);
  std::shared_ptr<Texture> ReadCachedImage(const AdData& advert, const std::string& label) const;
  void CacheImage(AdData& advert, const Texture& image, std::string_view bytes);
  void AddTexture(AdData& advert, std::shared_ptr<Texture> image);
  Routine RunAnimatedQueue();
  Routine AsyncLoadAnimatedTextures(int adTextureId, std::string fileName);
  Routine LoadCachedFrames(int adTextureId, std::string fileName, std::vector<float> frameTimes);
  Routine RebuildFrames(int adTextureId, std::string fileName, std::string bytes);
  bool AddFrame(int adTextureId, std::string_view png, float seconds, const std::string& notCompressed);
  void DeleteAnimationFrames(const std::string& fileName) const;
  void CleanupOldZAVTextures() const;

  // An empty activeJsonURL means that there is no feed to ask, and images are then not downloaded
  // either.
  std::string bundleId, appVersion, activeJsonURL;
  int activeSlotId = 0;
  // In lower case, as IsPackageInstalled expects.
  std::vector<std::string> installedApps;
  // Advert ids already reported, kept apart so that a click still counts after an impression.
  std::vector<int> loggedImpressions, loggedClicks;
  bool hasStartedZAVDataDownloadThisSession = false;
  // Includes retries. Each Ping raises it at its start and lowers it when the reply is in.
  int activePings = 0;
  int framesUntilZAVSave = -1;
  bool hasQuitForceSaveBeenCalled = false;
  // The front entry is the one being loaded, and it leaves only when finished.
  std::deque<AnimatedTextureQueueData> animatedTextureLoadQueue;
};

}  // namespace game
