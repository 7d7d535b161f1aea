#pragma once

#include "game/services/ads/ad_slots.h"

namespace game {

/// The game's one front to the ad network. It refuses every request until the consent flow has initialised it.
/// A slot goes from idle to loading, ready, visible and idle again; a failed load is retried down its floors.
class AdMob_Manager : public Component {
 public:
  using AdSize = platform::AdSize;
  using AdPosition = platform::AdPosition;
  using AdError = platform::AdError;

  enum class BannerSizeType { NONE, SMARTBANNER, BANNER, LEADERBOARD, MEDIUMRECTANGLE };
  struct AdFloorIDs {
    std::vector<std::string> floorId;
  };
  struct PlatformAdData {
    std::string appId = "ca-app-pub-xxxxxxxxxxxxxxxx~xxxxxxxxxx";
    std::vector<AdFloorIDs> interstitialFloorData, bannerFloorData, rewardFloorData, rewardedInterstitialFloorData;
    bool tagForChildDirectedTreatment = false;
  };
  struct PlatformData {
    PlatformAdData AndroidAdData, ThirdPartyAndroidAdData, IosAdData;

    const PlatformAdData* GetActive() const;
  };

  static inline Ref<AdMob_Manager> instance;
  // All but the last two are raised in the frame after the fact.
  static inline Event<> OnInterstitialAdReady, OnInterstitialAdShown, OnInterstitialAdClosed;
  static inline Event<> OnBannerAdReady, OnBannerAdShown, OnBannerAdClosed;
  static inline Event<> OnRewardAdReady, OnRewardAdShown, OnRewardAdClosed, OnRewardAdFailedToShow;
  static inline Event<> OnRewardedInterstitialAdReady, OnRewardedInterstitialAdShown, OnRewardedInterstitialAdClosed;
  static inline Event<AdError> OnInterstitialAdFailedToLoad, OnBannerAdFailedToLoad, OnRewardAdFailedToLoad,
      OnRewardedInterstitialAdFailedToLoad, OnRewardedInterstitialAdFailedToShow;
  static inline Event<platform::Reward> OnRewardAdRewarded, OnRewardedInterstitialAdRewarded;
  static inline Event<platform::AdStartStatus> OnInitializationComplete;
  static inline Event<> OnAdMobReady;

  AdMob_Manager();

  bool enableAdMob = true, debugLogging = false, enableTestMode = false;
  PlatformData platformAdData;
  BannerSizeType mainPreloadBannerType = BannerSizeType::SMARTBANNER;
  bool mainDisplayPreloadBannerImmediately = false;
  AdPosition mainPreloadBannerPosition = AdPosition::Top;
  bool useInterstitialWaitScreen = true;
  Ref<Node> interstitialWaitScreen;
  float interstitialWaitTime = 1;     // real seconds
  float timeBetweenAdLoadRetry = 10;  // real seconds, times the number of the pass
  int maxAutomaticAdLoadRetries = 5;  // passes over a slot's floors
  bool useLegacySmartBanners = false;

  bool hasAdMobInitializeBeenCalled = false, isAdMobInitialized = false;
  AdSlots interstitials, banners, rewards, rewardedInts;
  const SlotFlags& intIsReady = interstitials.IsReady;
  const SlotFlags& rewardIsReady = rewards.IsReady;
  int activeBannerRefId = 0;
  int bannerOverlayDepth = 0;

  void InitializeAdMob();
  const PlatformAdData* GetPlatformAdData();
  static std::string GetTestDeviceId();
  bool IsTaggedForChildDirectedTreatment();
  bool IsPersonalisationGranted() const;
  static platform::AdRequest GenerateAdRequest() { return {}; }
  void OpenAdInspector();
  float PxToDp(float pixels) const { return pixels * 160 / scrDPI; }
  float PxToPt(float pixels) { return pixels * GetPixelToPointFactor(); }
  float GetPixelToPointFactor();

  // Interstitials

  void PreloadInterstitialAd();
  void LoadInterstitialAd(bool displayImmediately, bool useWaitScreen);
  void LoadInterstitialAd(bool displayImmediately, bool useWaitScreen, int interstitialRefId,
                          bool forcedInternalCall = false);
  void ShowInterstitialAd(bool useWaitScreen, int interstitialRefId);
  void CancelInterstitialAd(int interstitialRefId);
  void CancelInterstitialAd();
  void DestroyInterstitialAd(int interstitialRefId);
  void DestroyInterstitialAd();

  // Rewarded videos and rewarded interstitials

  /// Shows a video and calls `grant` if it is watched out. One video pays only the latest request, once; a request ends
  /// with its video, and with its owner. It does nothing without a working manager.
  static void WatchVideo(Component& owner, std::function<void()> grant);
  /// Drops the request of `owner`, if that is the latest.
  static void ForgetVideo(const Component& owner);

  void PreloadRewardAd();
  void LoadRewardAd(bool displayImmediately);
  void LoadRewardAd(bool displayImmediately, int rewardRefId, bool forcedInternalCall = false);
  void ShowRewardAd(int rewardRefId) { ShowRewarded(rewards, rewardRefId); }
  void DestroyRewardAd(int rewardRefId);
  void DestroyRewardAd();
  void PreloadRewardedInterstitialAd();
  void LoadRewardedInterstitialAd(bool displayImmediately, int rewardIntRefId, bool forcedInternalCall = false);
  void ShowRewardedInterstitialAd(int rewardIntRefId) { ShowRewarded(rewardedInts, rewardIntRefId); }
  void DestroyRewardedInterstitialAd(int rewardIntRefId) { DestroyLater(rewardedInts, rewardIntRefId); }
  void DestroyRewardedInterstitialAd();
  void RewardedInterstitialAdFailedToShow(const AdError& adError, int rewardIntRefId);

  // Banners. Sizes and points are in density-independent pixels, from the top left.

  void PreloadBannerAd();
  void LoadBannerAd(AdSize adSize, AdPosition adPosition, bool displayImmediately, int bannerRefId);
  void LoadBannerAd(AdSize adSize, int xPos, int yPos, bool displayImmediately, int bannerRefId);
  void LoadBannerAd(int width, int height, AdPosition adLayout, bool displayImmediately);
  void LoadBannerAd(int width, int height, int xPos, int yPos, bool displayImmediately, int bannerRefId);
  /// Again, with the size and placement that the slot last had.
  void LoadBannerAd(bool displayImmediately, bool forcedInternalCall, int bannerRefId);
  void ShowBannerAd(int bannerRefId, bool forceShow);
  /// An overlay's hiding is undone by one unforced `ShowBannerAd`.
  void HideBannerAd(int bannerRefId, bool isOverlay);
  void HideBannerAd(bool isOverlay);
  void DestroyBannerAd(int bannerRefId, bool forceDestroy);
  void DestroyBannerAd(bool forceDestroy);
  void SetActiveBannerRefId(int bannerRefId);
  static bool IsStandardBannerSize(AdSize size);

 private:
  struct BannerRequest {
    AdSize size;
    platform::AdPlacement placement;
    bool atPoint = false;
  };
  struct BannerSlot {
    std::shared_ptr<platform::BannerView> adMobBanner;
    BannerSizeType preloadBannerType = BannerSizeType::NONE;
    bool displayPreloadBannerImmediately = false;
    AdPosition preloadBannerPosition = AdPosition::Top;
    std::optional<BannerRequest> inMemory;
  };
  struct VideoRequest {
    Ref<Component> owner;
    std::function<void()> grant;
  };

  void OnCreate() override;
  void OnStart() override;
  bool IsWorking() const { return enableAdMob && isAdMobInitialized; }
  void Trace(const std::string& line) const;
  void Post(std::function<void()> action);
  void OnInitializationFinished(platform::AdStartStatus status);
  void AdMobInitializedMainThread(platform::AdStartStatus status);
  Routine DelayedInitialisationCompletion(platform::AdStartStatus status);
  void DoOpenAdInspectorMainThread();

  // The cycle that the kinds share.
  void Load(AdSlots& kind, int slot, bool display, bool forced, bool useWaitScreen = true);
  void Show(AdSlots& kind, int slot, bool useWaitScreen);
  bool CanSend(AdSlots& kind, int slot);
  void SendLoadRequest(AdSlots& kind, int slot);
  void Loaded(AdSlots& kind, int slot);
  void Visible(AdSlots& kind, int slot);
  void Closed(AdSlots& kind, int slot);
  void FailedToLoad(AdSlots& kind, int slot, const AdError& error);
  void AttemptRetry(AdSlots& kind, int slot);
  Routine RetryLoad(AdSlots& kind, int slot);
  void DestroyLater(AdSlots& kind, int slot);

  Routine ShowInterstitialAdAfterDelay(int interstitialRefId);
  void ConsentAndShowInterstitialInternal(int interstitialRefId);
  void HideInterstitialLoadingScreen();

  void ShowRewarded(AdSlots& kind, int slot);
  void RewardAdRewarded(const platform::Reward& reward);
  void RewardAdFailedToShow(int rewardRefId);
  Routine DelayedReload(AdSlots& kind, int slot);

  void RequestBanner(BannerRequest request, bool display, int slot);
  void ReuseBanner(const BannerRequest& request, bool display, int slot);
  void SendBannerAdLoadRequest(const BannerRequest& request, int slot);
  Routine ReloadBannerAd(BannerRequest request, bool display, int slot);
  void InternalShowBanner(int slot);
  void InternalHideBanner(int slot);
  void InternalDestroyBanner(int slot);
  void AddBannerOverlay();

  float scrDPI = 160;
  const PlatformAdData* cachedPlatformDataRef = nullptr;
  std::optional<float> cachedPointScaleFactor;
  bool isIntLoadingScreenActive = false;
  /// The request that waits for a video, and the one whose video is on screen.
  VideoRequest waitingVideo, playingVideo;
  std::vector<BannerSlot> bannerSlots;
  bool bannerPrevState = false;
};

/// Places the game's banner over the left of the loading screens.
class AdEventCaller : public Component {
 public:
  static inline Ref<AdEventCaller> instance;

  bool hasSetBannerSizes = false;
  int wantedAdDpWidth = 0, wantedAdDpHeight = 0, wantedAdXPos = 0, wantedAdYPos = 0;

  void ShowLoadingScreenAdBanner() { SetupBannerAd(true); }
  void SetupBannerAd(bool showImmediately);
  float PxToDp(float pixels) const { return pixels * 160 / dpi; }
  int PxToDp(int pixels) const { return RoundToInt(PxToDp(static_cast<float>(pixels))); }
  float DpToPx(float points) const { return dpi * points / 160; }
  int DpToPx(int points) const { return RoundToInt(DpToPx(static_cast<float>(points))); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnAdMobReady() { SetupBannerAd(false); }

  float dpi = 160;
};

/// Keeps the canvas of the interstitials' wait screen across scenes, and hands that screen to the ad manager.
class AlwaysActiveCanvasHandler : public Component {
 public:
  static inline Ref<AlwaysActiveCanvasHandler> instance;

  Ref<Node> adLoadingContainer;

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace game
