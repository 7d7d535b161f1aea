// The ad manager's start-up, and the cycle that all kinds of ad share.

#include "game/services/ads/admob_manager.h"

#include "engine/net/codecs.h"
#include "engine/storage/device.h"
#include "engine/storage/preferences.h"
#include "game/services/analytics.h"
#include "game/services/drovix_core.h"
#include "game/services/store.h"
#include "game/services/while_alive.h"
#include "platform/application.h"
#include "platform/consent.h"
#include "platform/plugin.h"
#include "platform/settings.h"

namespace game {
namespace {

using platform::AdFormat;

constexpr const char* TestModeKey = "admob_test_mode";
constexpr int FramesForAnAdapter = 5;
/// For a load that fails without saying why.
constexpr int UnknownErrorCode = -1;

void LogMilestone(const std::string& milestone) {
  FirebaseAnalyticsManager::LogEvent(DrovixEventCategory::DrovixScripts::ADMOB_TTL.ToString(), milestone,
                                     Clock::PreciseRealTime());
}

platform::AdUnits UnitsOf(const std::vector<AdMob_Manager::AdFloorIDs>& floorData) {
  platform::AdUnits units;
  for (const auto& slot : floorData) units.push_back(slot.floorId);
  return units;
}

}  // namespace

// The methods below tell the kinds apart by comparing addresses with these four members, and the
// traits hold references to the static events. A kind's texts and events must therefore stay in
// the order of AdKindTraits.
AdMob_Manager::AdMob_Manager()
    : interstitials(
          {AdFormat::Interstitial, "interstitial", "Interstitial ad", "first_int_load", "interstitial_load_failed_",
           " is an invalid interstitial ref id, increase the size of the interstitialId array to increase how many "
           "interstitials can be loaded at once.",
           OnInterstitialAdReady, OnInterstitialAdShown, OnInterstitialAdClosed, OnInterstitialAdFailedToLoad}),
      banners({AdFormat::Banner, "banner", "Banner ad", "first_ban_load", "banner_load_failed_",
               " is an invalid banner ad ref id, increase the size of the bannerId array to increase how many banner "
               "ads can be loaded at once.",
               OnBannerAdReady, OnBannerAdShown, OnBannerAdClosed, OnBannerAdFailedToLoad}),
      rewards({AdFormat::Rewarded, "reward", "Reward ad", "first_rw_load", "reward_load_failed_",
               " is an invalid reward ad ref id, increase the size of the rewardId array to increase how many reward "
               "ads can be loaded at once.",
               OnRewardAdReady, OnRewardAdShown, OnRewardAdClosed, OnRewardAdFailedToLoad}),
      rewardedInts({AdFormat::RewardedInterstitial, "rewarded interstitial", "Rewarded Interstitial ad",
                    "first_rwint_load", "reward_load_failed_",
                    " is an invalid rewarded interstitial ad ref id, increase the size of the rewardedIntId array to "
                    "increase how many rewarded interstitial ads can be loaded at once.",
                    OnRewardedInterstitialAdReady, OnRewardedInterstitialAdShown, OnRewardedInterstitialAdClosed,
                    OnRewardedInterstitialAdFailedToLoad}) {}

// The editor borrows the Android ids. On an Android device the active store decides, and an
// unknown platform yields null, which callers have to check.
const AdMob_Manager::PlatformAdData* AdMob_Manager::PlatformData::GetActive() const {
  switch (platform::Application().RunsOn) {
    case platform::Runtime::Ios: return &IosAdData;
    case platform::Runtime::Editor: return &AndroidAdData;
    case platform::Runtime::Android:
      return CrossPlatformManager::GetActiveStore() == AppStore::GooglePlay ? &AndroidAdData : &ThirdPartyAndroidAdData;
    case platform::Runtime::Other: break;
  }
  Log::Error("Unknown runtime platform! We don't know which admob ids to use!");
  return nullptr;
}

const AdMob_Manager::PlatformAdData* AdMob_Manager::GetPlatformAdData() {
  // GetActive asks CrossPlatformManager for the store, so an answer from before its initialisation
  // is not cached.
  if (!CrossPlatformManager::instance || !CrossPlatformManager::instance->hasInitialized)
    return platformAdData.GetActive();
  if (!cachedPlatformDataRef) cachedPlatformDataRef = platformAdData.GetActive();
  return cachedPlatformDataRef;
}

void AdMob_Manager::Trace(const std::string& line) const {
  if (debugLogging) Log::Info("AdMob Debug - " + line);
}

void AdMob_Manager::Post(std::function<void()> action) { PostFor(*this, std::move(action)); }

void AdMob_Manager::OnCreate() {
  if (!instance) instance = this;
  const std::string& tester = platform::Settings().TesterDeviceName;
  // Without the empty check, find would match an empty name at position 0 on every device.
  const bool isTestersDevice = !tester.empty() && Device().Name.find(tester) != std::string::npos;
  if (Preferences::GetInt(TestModeKey) == 1 || isTestersDevice) debugLogging = enableTestMode = true;
}

void AdMob_Manager::OnStart() {
  // Without data the kinds keep zero slots, so Has is false for each index and no unit id is
  // found.
  if (const PlatformAdData* data = GetPlatformAdData()) {
    interstitials.Allocate(UnitsOf(data->interstitialFloorData));
    banners.Allocate(UnitsOf(data->bannerFloorData));
    rewards.Allocate(UnitsOf(data->rewardFloorData));
    rewardedInts.Allocate(UnitsOf(data->rewardedInterstitialFloorData));
  }
  // Needs the count from banners.Allocate. Slot 0 takes the configured preload settings; the
  // others keep type NONE.
  bannerSlots.resize(banners.Count());
  if (banners.Has(0))
    bannerSlots[0] = {nullptr, mainPreloadBannerType, mainDisplayPreloadBannerImmediately, mainPreloadBannerPosition};
  scrDPI = DrovixCore::GetDensity();
  if (scrDPI > 0) return;
  Log::Error("DPI checks failed! Falling back to default!");
  // PxToDp divides by this value; at 160 one pixel equals one density-independent pixel.
  scrDPI = 160;
}

void AdMob_Manager::InitializeAdMob() {
  if (!enableAdMob) return Log::Info("AdMob is not enabled, no adverts will be triggered!");
  hasAdMobInitializeBeenCalled = true;
  const PlatformAdData* data = GetPlatformAdData();
  if (!data) return;
  const bool forChildren = data->tagForChildDirectedTreatment;
  Trace(Format("App id: {}, child directed: {}", data->appId, forChildren));
  // Subscribed before Start, because the callback given to Start raises this event and an early
  // answer would be missed.
  OnInitializationComplete.Subscribe(*this, &AdMob_Manager::OnInitializationFinished);
  platform::AdConfiguration configuration{.ChildDirected = forChildren, .UnderAgeOfConsent = forChildren};
  if (enableTestMode) configuration.TestDeviceIds = {"SIMULATOR", GetTestDeviceId()};
  platform::Ads().Start(configuration, [](platform::AdStartStatus status) { OnInitializationComplete.Raise(status); });
}

void AdMob_Manager::OnInitializationFinished(platform::AdStartStatus status) {
  if (enableAdMob) Post([this, status] { AdMobInitializedMainThread(status); });
}

void AdMob_Manager::AdMobInitializedMainThread(platform::AdStartStatus status) {
  LogMilestone("init_partial");
  StartRoutine(DelayedInitialisationCompletion(status));
}

Routine AdMob_Manager::DelayedInitialisationCompletion(platform::AdStartStatus status) {
  // Adapters are awaited one after another, for at most five frames each: three that never become
  // ready cost 15 frames. Neither they nor a null status stop the start-up.
  for (std::size_t i = 0; status && i < status->size(); ++i) {
    const platform::AdapterStatus& adapter = (*status)[i];
    int frames = 0;
    for (; !adapter.IsReady && frames < FramesForAnAdapter; ++frames) co_await NextFrame();
    if (adapter.IsReady) {
      Trace(Format("Waited {} frames until {} was ready!", frames, adapter.Name));
    } else {
      Log::Error(Format("Waited {} frames but {} never became ready..", frames, adapter.Name));
    }
  }
  co_await NextFrame();
  // Has to precede the event and the preloads, since Load refuses requests until this flag is set.
  isAdMobInitialized = true;
  Post([] { LogMilestone("init_full"); });
  OnAdMobReady.Raise();
  PreloadRewardAd();
  PreloadRewardedInterstitialAd();
  // A listener of OnAdMobReady may already have requested a banner for this slot, and the preload
  // must not replace it.
  if (!banners.IsLoading[activeBannerRefId]) PreloadBannerAd();
  PreloadInterstitialAd();
}

std::string AdMob_Manager::GetTestDeviceId() {
  try {
    return Md5Hex(platform::Bridge().SecureSetting("android_id"));
  } catch (const std::exception& error) {
    Log::Error(Format("Failed to get admob device test id: {}", error.what()));
    return "";
  }
}

bool AdMob_Manager::IsTaggedForChildDirectedTreatment() {
  const PlatformAdData* data = GetPlatformAdData();
  return data && data->tagForChildDirectedTreatment;
}

bool AdMob_Manager::IsPersonalisationGranted() const {
  // Indexed by the numeric value of ConsentStatus, so the order must match its enumerators.
  constexpr const char* Names[] = {"Undetermined", "NotRequired", "Required", "Obtained"};
  const platform::ConsentStatus status = platform::Consent().Status();
  if (debugLogging) Log::Info(Format("Consent status: {}", Names[static_cast<int>(status)]));
  return status != platform::ConsentStatus::Required;
}

void AdMob_Manager::OpenAdInspector() {
  if (!isAdMobInitialized) return;
  if (enableTestMode) {
    debugLogging = true;
    return Post([this] { DoOpenAdInspectorMainThread(); });
  }
  // OnCreate reads this key, so test mode takes effect only at the next launch.
  Preferences::SetInt(TestModeKey, 1);
  DrovixCore::DisplayToastMessage("Test mode enabled, restart app to test ads and use ad inspector!", 10);
}

void AdMob_Manager::DoOpenAdInspectorMainThread() {
  platform::Ads().OpenInspector([](const std::optional<AdError>& error) {
    if (!error) return Log::Info("Ad inspector opened successfully!");
    Log::Error(Format("Failed to open ad inspector! ({})", error->Message));
    DrovixCore::DisplayToastMessage(Format("Failed to open ad inspector ({})", error->Message), 5);
  });
}

float AdMob_Manager::GetPixelToPointFactor() {
  // Measures a banner of known point width in pixels and keeps the ratio, so later calls create no
  // further banner.
  if (!cachedPointScaleFactor) {
    const std::string unit = banners.Has(0) && !banners.FloorIds[0].empty() ? banners.FloorIds[0][0] : "";
    cachedPointScaleFactor =
        AdSize::Banner.Width / platform::Ads().CreateBanner(unit, AdSize::Banner, {})->WidthInPixels();
  }
  return *cachedPointScaleFactor;
}

// Claims an idle slot and posts its request. On a busy slot an unforced call can only show what is
// there, while a forced one leaves the running cycle alone and replaces the wish in WantedVisible,
// which Loaded reads when the ad arrives.
void AdMob_Manager::Load(AdSlots& kind, int slot, bool display, bool forced, bool useWaitScreen) {
  const bool isRewarded = &kind != &interstitials;
  if (!IsWorking() || (isRewarded && (kind.Count() == 0 || (forced && kind.UnitId(slot).empty())))) return;
  if (!kind.IsBusy(slot)) {
    // Set before the post, so a second call in the same frame finds the slot busy and sends
    // nothing.
    kind.IsLoading.Set(slot, true);
    Post([this, &kind, slot] { SendLoadRequest(kind, slot); });
  } else if (!forced) {
    if (display) Show(kind, slot, useWaitScreen);
    return;
  }
  kind.WantedVisible.Set(slot, display);
}

void AdMob_Manager::Show(AdSlots& kind, int slot, bool useWaitScreen) {
  if (&kind == &interstitials) return ShowInterstitialAd(useWaitScreen, slot);
  if (&kind == &banners) return ShowBannerAd(slot, false);
  ShowRewarded(kind, slot);
}

// A slot that does not exist also has an empty unit id, so it is logged and then refused.
// Forgetting clears the loading flag that Load set; otherwise an existing slot without units would
// stay busy for good.
bool AdMob_Manager::CanSend(AdSlots& kind, int slot) {
  if (!kind.Has(slot)) Log::Error(Format("{}{}", slot, kind.Traits.InvalidSlot));
  if (!kind.UnitId(slot).empty()) return true;
  kind.Forget(slot);
  return false;
}

void AdMob_Manager::SendLoadRequest(AdSlots& kind, int slot) {
  if (!CanSend(kind, slot)) return;
  Trace(Format("{} {} requests floor {}", kind.Traits.TraceName, slot, kind.WantedFloorId));
  kind.Ads[slot].reset();
  const auto completed = [this, &kind, slot](std::shared_ptr<platform::FullScreenAd> ad,
                                             const std::optional<AdError>& error) {
    // A missing ad counts as a failure even without an error, and is then reported with code -1.
    if (!ad || error) return FailedToLoad(kind, slot, error.value_or(AdError{UnknownErrorCode, "No ad came back"}));
    // Both handlers are attached before Loaded runs, because Loaded may show the ad at once.
    ad->Opened = WhileAlive(*this, [this, &kind, slot] { Visible(kind, slot); });
    ad->Closed = WhileAlive(*this, [this, &kind, slot] { Closed(kind, slot); });
    kind.Ads[slot] = ad;
    Loaded(kind, slot);
  };
  platform::Ads().Load(kind.Traits.Format, kind.UnitId(slot), GenerateAdRequest(), WhileAlive(*this, completed));
}

void AdMob_Manager::Loaded(AdSlots& kind, int slot) {
  Trace(Format("{} {} loaded", kind.Traits.TraceName, slot));
  // True from the first success on, so each kind logs its milestone once per manager.
  if (!std::exchange(kind.HasLoadedAny, true)) Post([&kind] { LogMilestone(kind.Traits.FirstLoadMilestone); });
  kind.IsReady.Set(slot, true);
  kind.IsLoading.Set(slot, false);
  // The retry count belongs to this slot, but the floor to the whole kind: one success sends the
  // next request of all its slots back to floor 0.
  kind.FloorGroupAttemptedRetries[slot] = kind.WantedFloorId = 0;
  Post([&kind] { kind.Traits.Ready.Raise(); });
  if (kind.WantedVisible[slot]) return Show(kind, slot, true);
  if (&kind == &banners) HideBannerAd(slot, false);
}

void AdMob_Manager::Visible(AdSlots& kind, int slot) {
  kind.IsVisible.Set(slot, true);
  // The wish is granted; one that is made from now on is for the next ad.
  if (&kind == &rewards || &kind == &rewardedInts) kind.WantedVisible.Set(slot, false);
  // Moves the request out of the waiting place, so one made during this video waits for the next.
  if (&kind == &rewards) playingVideo = std::exchange(waitingVideo, {});
  Post([&kind] { kind.Traits.Shown.Raise(); });
}

void AdMob_Manager::Closed(AdSlots& kind, int slot) {
  kind.IsReady.Set(slot, false);
  kind.IsVisible.Set(slot, false);
  Post([&kind] { kind.Traits.Closed.Raise(); });
  // Interstitials load their successor at once, without display; the other kinds go through
  // DelayedReload.
  if (&kind == &interstitials) return LoadInterstitialAd(false, true, slot);
  kind.IsLoading.Set(slot, false);
  // Cleared by a posted action, so the request is still there for the rest of this callback.
  if (&kind == &rewards) Post([this] { playingVideo = {}; });
  StartRoutine(DelayedReload(kind, slot));
}

void AdMob_Manager::FailedToLoad(AdSlots& kind, int slot, const AdError& error) {
  Trace(Format("Failed to load {} ad! {} ({}) {}", kind.Traits.Name, error.Message, error.ToString(),
               error.MediationResponse));
  kind.IsReady.Set(slot, false);
  // Has to be cleared before the retry, or Load would take the slot for busy and send nothing.
  kind.IsLoading.Set(slot, false);
  Post([&kind, error] { kind.Traits.FailedToLoad.Raise(error); });
  FirebaseAnalyticsManager::LogEvent(DrovixEventCategory::DrovixScripts::ADMOB_ERROR,
                                     Format("{}{}", kind.Traits.LoadFailure, error.Code));
  Post([this, &kind, slot] { AttemptRetry(kind, slot); });
}

void AdMob_Manager::AttemptRetry(AdSlots& kind, int slot) {
  // Offline, the chain of retries ends here instead of using up passes.
  if (!platform::Application().InternetReachable || !kind.Has(slot)) return;
  // Passes are counted, not loads. With two floors and a limit of 5, a lone slot makes 11 loads:
  // the first one and ten retries.
  if (kind.FloorGroupAttemptedRetries[slot] < maxAutomaticAdLoadRetries) StartRoutine(RetryLoad(kind, slot));
}

Routine AdMob_Manager::RetryLoad(AdSlots& kind, int slot) {
  if (!IsWorking()) co_return;
  // With the defaults the wait is 10 seconds during the first pass, 20 during the second and 50
  // during the fifth.
  const float delay = timeBetweenAdLoadRetry * (kind.FloorGroupAttemptedRetries[slot] + 1);
  Trace(Format("Waiting {} seconds to retry {} ad loading..", delay, kind.Traits.Name));
  if (delay > 0) co_await WaitReal(delay);
  kind.StepFloor(slot);
  Post([this, &kind, slot] {
    // Banners go back through their own method, which reuses the slot's last size and placement.
    // The wish is read only now, so a change during the wait counts.
    if (&kind == &banners) return LoadBannerAd(banners.WantedVisible[slot], false, slot);
    Load(kind, slot, kind.WantedVisible[slot], false);
  });
}

void AdMob_Manager::DestroyLater(AdSlots& kind, int slot) {
  if (!kind.Has(slot)) return;
  kind.Forget(slot);
  // The slot is emptied at once, but the ad is released only with the posted action, so a caller
  // inside one of the ad's own callbacks does not destroy it under itself.
  Post([doomed = std::exchange(kind.Ads[slot], nullptr)] {});
}

}  // namespace game
