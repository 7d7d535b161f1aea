// What is particular to interstitials and to the two rewarded kinds.

#include "game/services/ads/admob_manager.h"
#include "game/services/analytics.h"
#include "game/services/click_lock.h"
#include "game/services/personalisation.h"
#include "game/services/while_alive.h"

namespace game {
namespace {

constexpr float InterstitialPatience = 3;  // real seconds that the wait screen stays for an ad that does not come
constexpr float RewardedReloadDelay = 5;   // real seconds

}  // namespace

void AdMob_Manager::PreloadInterstitialAd() {
  for (int slot = 0; slot < interstitials.Count(); ++slot) LoadInterstitialAd(false, true, slot);
}

void AdMob_Manager::LoadInterstitialAd(bool displayImmediately, bool useWaitScreen) {
  // Only slot 0 can be displayed at once. Otherwise all slots are preloaded and useWaitScreen has
  // no effect.
  displayImmediately ? LoadInterstitialAd(true, useWaitScreen, 0) : PreloadInterstitialAd();
}

void AdMob_Manager::LoadInterstitialAd(bool displayImmediately, bool useWaitScreen, int interstitialRefId,
                                       bool forcedInternalCall) {
  Load(interstitials, interstitialRefId, displayImmediately, forcedInternalCall, useWaitScreen);
}

// The wish is recorded before anything else, so that CancelInterstitialAd can withdraw it while
// consent is still being asked for. An ad that is not ready is loaded with display on instead of
// being shown here.
void AdMob_Manager::ShowInterstitialAd(bool useWaitScreen, int slot) {
  if (!IsWorking() || interstitials.Count() == 0) return;
  interstitials.WantedVisible.Set(slot, true);
  if (interstitials.IsVisible[slot]) return;
  if (!intIsReady[slot]) return LoadInterstitialAd(true, useWaitScreen, slot, true);
  // The caller and the manager must both want the wait screen. If they do but no screen object is
  // set, the ad is shown without the delay.
  if (useWaitScreen && useInterstitialWaitScreen) {
    if (interstitialWaitScreen) {
      StartRoutine(ShowInterstitialAdAfterDelay(slot));
      return;
    }
    Log::Error("Wait screen enabled but no gameobject was set! Interstitial will not be delayed..");
  }
  ConsentAndShowInterstitialInternal(slot);
}

void AdMob_Manager::ConsentAndShowInterstitialInternal(int slot) {
  const auto show = [this, slot] {
    // Looked up when the call runs, because the slot's ad may be gone by then.
    if (const auto ad = interstitials.Ads[slot]) ad->Show(nullptr);
  };
  if (platform::Consent().CanRequestAds()) return Post(show);
  const auto afterConsent = [this, slot, show] {
    // The consent flow can take a while, so the wish is tested again and a show cancelled
    // meanwhile is dropped. The click lock is taken away in both cases.
    if (interstitials.WantedVisible[slot]) show();
    if (ClickLockManager::Instance) ClickLockManager::Instance->HideClickLock();
  };
  PersonalisationManager::instance->DoAuthFlow(WhileAlive(*this, afterConsent), true, "Loading");
}

// Covers the game with a wait screen, shows the ad, and waits until it closes or patience runs
// out. Hiding the banner as an overlay here is paired with the unforced ShowBannerAd in
// HideInterstitialLoadingScreen, so both must run for the depth to balance.
Routine AdMob_Manager::ShowInterstitialAdAfterDelay(int slot) {
  HideBannerAd(true);
  co_await NextFrame();
  interstitialWaitScreen->SetActive(true);
  isIntLoadingScreenActive = true;
  co_await WaitReal(interstitialWaitTime);
  // Subscribed before the show, so that the close event cannot be missed.
  OnInterstitialAdClosed.Subscribe(*this, &AdMob_Manager::HideInterstitialLoadingScreen);
  ConsentAndShowInterstitialInternal(slot);
  // Adds up real frame times. At a steady 30 frames per second the limit of 3 seconds is reached
  // after about 90 frames. The flag is cleared when the ad closes, which ends the routine early.
  for (float waited = 0; waited < InterstitialPatience; waited += Clock::RealDelta()) {
    co_await NextFrame();
    if (!isIntLoadingScreenActive) co_return;
  }
  // Withdraws the wish first, so that a consent answer that comes after the timeout no longer
  // shows the ad.
  CancelInterstitialAd(slot);
  HideInterstitialLoadingScreen();
}

void AdMob_Manager::HideInterstitialLoadingScreen() {
  // The subscription serves one wait only. Without this, interstitials shown without the wait
  // screen would also run this method and close an overlay that they never opened.
  OnInterstitialAdClosed.Unsubscribe(*this);
  if (interstitialWaitScreen) interstitialWaitScreen->SetActive(false);
  ShowBannerAd(activeBannerRefId, false);
  isIntLoadingScreenActive = false;
}

void AdMob_Manager::CancelInterstitialAd(int interstitialRefId) {
  Trace("Got request to cancel interstitial..");
  // Clears only the wish. A loaded ad stays in its slot for a later show.
  interstitials.WantedVisible.Set(interstitialRefId, false);
}

void AdMob_Manager::CancelInterstitialAd() {
  for (int slot = 0; slot < interstitials.Count(); ++slot) CancelInterstitialAd(slot);
}

void AdMob_Manager::DestroyInterstitialAd(int interstitialRefId) {
  if (isAdMobInitialized) DestroyLater(interstitials, interstitialRefId);
}

void AdMob_Manager::DestroyInterstitialAd() {
  for (int slot = 0; slot < interstitials.Count(); ++slot) DestroyInterstitialAd(slot);
}

// Keeps one waiting request, so a second call replaces the first and its grant. If the manager is
// absent or not working, the grant is dropped and never called.
void AdMob_Manager::WatchVideo(Component& owner, std::function<void()> grant) {
  if (!instance || !instance->IsWorking()) return;
  instance->waitingVideo = {owner, std::move(grant)};
  instance->ShowRewardAd(0);
}

// Lets an owner withdraw its grant, both while the video waits and while it plays.
// RewardAdRewarded then finds no owner and skips the grant, but still raises its event.
void AdMob_Manager::ForgetVideo(const Component& owner) {
  if (!instance) return;
  for (VideoRequest* request : {&instance->waitingVideo, &instance->playingVideo}) {
    if (request->owner == &owner) *request = {};
  }
}

void AdMob_Manager::PreloadRewardAd() {
  for (int slot = 0; slot < rewards.Count(); ++slot) LoadRewardAd(false, slot);
}

void AdMob_Manager::LoadRewardAd(bool displayImmediately) {
  displayImmediately ? LoadRewardAd(true, 0) : PreloadRewardAd();
}

void AdMob_Manager::LoadRewardAd(bool displayImmediately, int rewardRefId, bool forcedInternalCall) {
  Load(rewards, rewardRefId, displayImmediately, forcedInternalCall);
}

void AdMob_Manager::PreloadRewardedInterstitialAd() {
  for (int slot = 0; slot < rewardedInts.Count(); ++slot) LoadRewardedInterstitialAd(false, slot);
}

void AdMob_Manager::LoadRewardedInterstitialAd(bool displayImmediately, int rewardIntRefId, bool forcedInternalCall) {
  Load(rewardedInts, rewardIntRefId, displayImmediately, forcedInternalCall);
}

// Shared by both rewarded kinds. Lambdas that run later hold kind by reference, so it must be one
// of the manager's own slot sets and not a temporary.
void AdMob_Manager::ShowRewarded(AdSlots& kind, int slot) {
  if (!IsWorking() || kind.UnitId(slot).empty()) return;
  kind.WantedVisible.Set(slot, true);
  if (kind.IsVisible[slot]) return;
  if (!kind.IsReady[slot]) return Load(kind, slot, true, true);
  const auto answered = [this, &kind, slot](const std::optional<platform::Reward>& reward) {
    // The address tells the two kinds apart. For reward ads an empty answer means that the ad
    // could not be shown.
    if (&kind == &rewards) return reward ? RewardAdRewarded(*reward) : RewardAdFailedToShow(slot);
    Post([reward] { OnRewardedInterstitialAdRewarded.Raise(reward.value_or(platform::Reward{})); });
  };
  Post([this, &kind, slot, answered] {
    if (const auto ad = kind.Ads[slot]) ad->Show(WhileAlive(*this, answered));
  });
}

void AdMob_Manager::RewardAdRewarded(const platform::Reward& reward) {
  Post([this, reward] {
    // Emptied before the handlers run, so that the grant is called at most once and a request
    // stored by a handler is not wiped afterwards.
    const VideoRequest request = std::exchange(playingVideo, {});
    OnRewardAdRewarded.Raise(reward);
    if (request.owner) request.grant();
  });
}

void AdMob_Manager::RewardAdFailedToShow(int slot) {
  if (debugLogging) Log::Error(Format("AdMob Debug - Failed to show reward ad! Ref ID: {}", slot));
  // Both marks are cleared before the retry is posted, so that the slot no longer passes for ready
  // or loading. The event is posted first and the retry after it.
  rewards.IsReady.Set(slot, false);
  rewards.IsLoading.Set(slot, false);
  Post([] { OnRewardAdFailedToShow.Raise(); });
  Post([this, slot] { AttemptRetry(rewards, slot); });
}

void AdMob_Manager::RewardedInterstitialAdFailedToShow(const AdError& adError, int slot) {
  if (debugLogging) {
    Log::Error(Format("AdMob Debug - Failed to show rewarded interstitial ad! (Ref: {}, Floor: {}) {}", slot,
                      rewardedInts.WantedFloorId, adError.Message));
    Log::Error("AdMob Debug - Error: " + adError.ToString());
  }
  rewardedInts.IsReady.Set(slot, false);
  rewardedInts.IsLoading.Set(slot, false);
  Post([adError] { OnRewardedInterstitialAdFailedToShow.Raise(adError); });
  // An error with code 3, for example, is logged as reward_show_failed_3.
  FirebaseAnalyticsManager::LogEvent(DrovixEventCategory::DrovixScripts::ADMOB_ERROR,
                                     Format("reward_show_failed_{}", adError.Code));
  Post([this, slot] { AttemptRetry(rewardedInts, slot); });
}

Routine AdMob_Manager::DelayedReload(AdSlots& kind, int slot) {
  co_await WaitReal(RewardedReloadDelay);
  // A show that was asked for meanwhile, and is still loading, stays wanted.
  Load(kind, slot, kind.WantedVisible[slot], true);
}

void AdMob_Manager::DestroyRewardAd(int rewardRefId) {
  rewards.Forget(rewardRefId);
  // Forget leaves the ad object to this line, which first checks that the slot exists.
  if (rewards.Has(rewardRefId)) rewards.Ads[rewardRefId].reset();
}

void AdMob_Manager::DestroyRewardAd() {
  for (int slot = 0; slot < rewards.Count(); ++slot) DestroyRewardAd(slot);
}

void AdMob_Manager::DestroyRewardedInterstitialAd() {
  for (int slot = 0; slot < rewardedInts.Count(); ++slot) DestroyRewardedInterstitialAd(slot);
}

void AlwaysActiveCanvasHandler::OnCreate() {
  // A second handler, such as one from a scene loaded again, removes its own object and leaves the
  // first in charge.
  if (instance) return Object().Destroy();
  instance = this;
  Object().KeepAcrossScenes();
}

void AlwaysActiveCanvasHandler::OnStart() {
  // AdMob_Manager::instance must already be set when this runs, as it is not checked. From here on
  // ShowInterstitialAd can use the wait screen.
  AdMob_Manager::instance->interstitialWaitScreen = adLoadingContainer;
  AdMob_Manager::instance->useInterstitialWaitScreen = true;
}

}  // namespace game
