/*
 * Runs the consent flow, the click lock and the ad manager against a local consent service and a
 * house ad network. A test arranges settings and failures, starts the services through BeginFlow
 * or StartAds, lets game time pass and taps the overlay's buttons by name. It then reads the
 * manager's flags, the network's list of requests and the reported events. What the services do at
 * their start depends on the settings and failures, so these are set before it.
 */
#include "engine/input/screen.h"
#include "engine/storage/device.h"
#include "game/services/ads/admob_manager.h"
#include "game/services/click_lock.h"
#include "game/services/personalisation.h"
#include "platform/application.h"
#include "platform/desktop/dialogs.h"
#include "platform/desktop/house_ads.h"
#include "platform/settings.h"
#include "tests/game/services/services_stage.h"

namespace game {
namespace {

using platform::AdFormat;
using platform::HouseAds;
using platform::LocalConsent;

class Ads : public ServicesStage {
 protected:
  void BeginFlow() {
    CreateServices();
    PersonalisationManager::instance->DoAuthFlow([this] { ++completions; }, false, "Loading");
    Run(0.5f);
  }
  void StartAds() {
    // Outside the consent region no form stands in the way, so the flow reaches the ads' start
    // without a tap.
    World<LocalConsent>().InConsentRegion = false;
    BeginFlow();
    ASSERT_TRUE(Manager().isAdMobInitialized);
  }
  static AdMob_Manager& Manager() { return *AdMob_Manager::instance; }
  static HouseAds& Network() { return World<HouseAds>(); }
  static void FailAll(AdFormat format) {
    // Replaces any earlier LoadError. Requests for other formats get no error and load as usual.
    Network().LoadError = [format](const HouseAds::Request& request) {
      return request.Format == format ? std::optional(platform::AdError{3, "No fill"}) : std::nullopt;
    };
  }
  void WatchOut() {
    // The overlay offers "Close" once the video has run its length; two seconds in, it still says
    // "Skip".
    Run(HouseAds::VideoSeconds + 0.5f);
    TapOverlay("Close");
  }

  int completions = 0;
};

using Consent = Ads;

TEST_F(Consent, IsAskedOnceBehindTheGamesOwnScreen) {
  int screens = 0;
  PersonalisationManager::OnRequestPersonalisationScreenShow.Subscribe(Node::Create("Menu").Add<Component>(),
                                                                       [&] { ++screens; });
  BeginFlow();
  EXPECT_EQ(screens, 1);
  // The game's own screen comes first: until Continue is pressed there is neither a lock nor a
  // start of the ads.
  EXPECT_FALSE(ClickLockManager::Instance->isVisible || Manager().hasAdMobInitializeBeenCalled);
  PersonalisationManager::instance->OnContinueButtonClicked();
  Run(0.2f);
  EXPECT_TRUE(ClickLockManager::Instance->isVisible);
  TapOverlay("Decline");
  EXPECT_EQ(completions, 1);

  // The answer outlives the restart, so the second flow completes without a tap and takes the
  // fixture's count from 1 to 2.
  Restart();
  BeginFlow();
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(WasReported("auth_not_required"));
}

TEST_F(Consent, EveryOutcomeStartsTheAdsAndLeavesNoLock) {
  // Each pair is the event that must be reported and the setup that leads to it.
  const std::pair<const char*, std::function<void()>> outcomes[] = {
      {"auth_timeout", [] { World<LocalConsent>().NeverAnswers = true; }},
      {"auth_error_4",
       [] {
         World<LocalConsent>().UpdateError = {4, "Offline"};
       }},
      {"ingame_screen_before_auth",
       [] {
         World<LocalConsent>().FormLoadError = {2, "No form"};
       }},
      {"show_auth_prompts", [] { platform::Application().RunsOn = platform::Runtime::Editor; }}};
  const Log::Capture log;
  for (const auto& [step, arrange] : outcomes) {
    Restart();
    arrange();
    BeginFlow();
    Run(5);
    // The form appears in only some of these outcomes, so the button is looked for before it is
    // tapped.
    if (Overlay::FindButton("Accept")) TapOverlay("Accept");
    EXPECT_TRUE(WasReported(step)) << step;
    EXPECT_TRUE(Manager().isAdMobInitialized && !ClickLockManager::Instance->isVisible) << step;
    // Exactly one completion per outcome; the exchange sets the count back to 0 for the next.
    EXPECT_EQ(std::exchange(completions, 0), 1) << step;
  }
}

TEST_F(Consent, TheLockOffersToSkipAfterTwentyFocusedSeconds) {
  CreateServices();
  ClickLockManager& lock = *ClickLockManager::Instance;
  lock.ShowClickLock("Loading", true, false, false, false, true);
  Run(15);
  // Losing focus starts the wait again. 19 s later the overlay is still hidden, though the lock
  // has been up for 34 s, and another 1.1 s brings the focused time to 20.1 s.
  game->SetFocused(false);
  game->SetFocused(true);
  Run(19);
  EXPECT_FALSE(lock.skipOverlay->IsActive());
  Run(1.1f);
  TapAt({640, 90});
  EXPECT_FALSE(lock.isVisible);
}

TEST_F(Ads, ASlotThatNeverFillsWalksItsFloorsFiveTimes) {
  platform::Settings().Interstitials = {{"a", "b", "c"}};
  // Set before the start so that the very first request fails too.
  FailAll(AdFormat::Interstitial);
  StartAds();
  game->Run(600, 20);
  std::string walk;
  float last = 0;
  for (const auto& request : Network().RecentRequests) {
    if (request.Format == AdFormat::Interstitial)
      walk += Format("{}{} ", RoundToInt((request.Time - std::exchange(last, request.Time)) / 10), request.UnitId);
  }
  // Each entry is the wait since the last request, in tens of seconds, and the floor asked for.
  // The wait grows by 10 s a round: 10 s before b, c and a, then 20 s, up to 50 s. That is 3 * (10
  // + 20 + 30 + 40 + 50) = 450 s, so the rest of the 600 s shows that the walk has ended.
  EXPECT_EQ(walk, "0a 1b 1c 1a 2b 2c 2a 3b 3c 3a 4b 4c 4a 5b 5c 5a ");
  EXPECT_TRUE(WasReported("interstitial_load_failed_3"));
}

TEST_F(Ads, MissingSlotsAndFloorsAreRefused) {
  platform::Settings().Interstitials = {};
  platform::Settings().Banners = {{}};
  // Slot 0 is there but has no floors, while slots 1 and 2 have some. Showing slot 0 must not
  // borrow from them.
  platform::Settings().RewardedVideos = {{}, {"a", "b", "c"}, {"d"}};
  FailAll(AdFormat::Rewarded);
  StartAds();
  Manager().ShowInterstitialAd(true, 0);
  Manager().ShowBannerAd(0, false);
  Manager().ShowRewardAd(0);
  Run(100);
  EXPECT_FALSE(Manager().intIsReady[0] || Manager().rewardIsReady[0] || Network().ShowsFullScreen() ||
               Network().ShowsBanner());
  for (const auto& request : Network().RecentRequests) EXPECT_NE(request.UnitId, "");
}

TEST_F(Ads, AnInterstitialWaitsSuspendsTheGameAndGivesTheBannerBack) {
  StartAds();
  Manager().ShowBannerAd(0, false);
  Manager().ShowInterstitialAd(true, 0);
  Run(0.9f);
  // At 0.9 s the wait screen is up and the banner gone, but the ad itself is not yet on show.
  EXPECT_TRUE(Manager().interstitialWaitScreen->IsActive() && !Network().ShowsFullScreen() && !Network().ShowsBanner());
  Run(0.3f);
  const float time = Clock::RealTime();
  Run(10);
  // The game's clock stands still under the ad, although ten seconds are run.
  EXPECT_EQ(Clock::RealTime(), time);
  TapOverlay("Close");
  EXPECT_TRUE(!Manager().interstitialWaitScreen->IsActive() && Network().ShowsBanner() && Manager().intIsReady[0]);

  Network().FailsToShow = true;
  Manager().ShowInterstitialAd(true, 0);
  // An ad that fails to show must not leave the player behind the wait screen.
  Run(4.2f);
  EXPECT_FALSE(Manager().interstitialWaitScreen->IsActive());
}

TEST_F(Ads, AVideoPaysOnlyItsOwnRequestOnceAndOnlyIfWatchedOut) {
  StartAds();
  std::string paid;
  auto& screen = Node::Create("Screen").Add<Component>();
  const auto ask = [&](const char* item) { AdMob_Manager::WatchVideo(screen, [&paid, item] { paid += item; }); };
  ask("skipped ");
  Run(2);
  TapOverlay("Skip");
  ask("replaced ");
  // This request takes the place of the one before it, so a single video is watched and pays just
  // the last callback.
  ask("watched ");
  WatchOut();
  EXPECT_EQ(paid, "watched ");
  // Time enough for a replaced request to come up late, which it must not.
  Run(6);
  EXPECT_FALSE(Network().ShowsFullScreen());

  ask("orphan ");
  // The callback belongs to the screen. With the screen destroyed, a video watched to its end pays
  // nothing.
  screen.DestroyNow();
  WatchOut();
  EXPECT_EQ(paid, "watched ");
}

TEST_F(Ads, AVideoAskedForSoonAfterAnotherSurvivesTheDelayedReload) {
  StartAds();
  Manager().ShowRewardAd(0);
  WatchOut();
  FailAll(AdFormat::Rewarded);
  Manager().ShowRewardAd(0);
  Run(1);
  // The second request was made while rewarded loads were refused. Once they work again it must
  // still end in a video, without being asked for anew.
  Network().LoadError = nullptr;
  Run(5);
  EXPECT_TRUE(Network().ShowsFullScreen());
}

TEST_F(Ads, TheBannerIsPlacedByDensityAndOutlastsNestedOverlays) {
  Screen::Resize(1920, 1080);
  Device().Dpi = 480;
  StartAds();
  const AdEventCaller& caller = *AdEventCaller::instance;
  // At 480 dpi one dp is 3 pixels, so the screen is 640 by 360 dp. A height of 288 leaves 72,
  // which puts the banner 36 from the top and from the bottom.
  EXPECT_EQ((std::array{caller.wantedAdXPos, caller.wantedAdYPos, caller.wantedAdDpWidth, caller.wantedAdDpHeight}),
            (std::array{32, 36, 336, 288}));
  EXPECT_FALSE(Network().ShowsBanner());
  const auto requests = Network().RecentRequests.size();
  AdEventCaller::instance->ShowLoadingScreenAdBanner();
  Manager().HideBannerAd(true);
  Manager().HideBannerAd(true);
  // Hides nest: after two of them the first ShowBannerAd still leaves the banner hidden, and the
  // second brings it back.
  Manager().ShowBannerAd(0, false);
  EXPECT_FALSE(Network().ShowsBanner());
  Manager().ShowBannerAd(0, false);
  EXPECT_TRUE(Network().ShowsBanner());
  // Hiding and showing reuse the loaded banner, so no new request is made.
  EXPECT_EQ(Network().RecentRequests.size(), requests);

  Screen::Resize(1280, 720);
  AdEventCaller::instance->ShowLoadingScreenAdBanner();
  Run(0.5f);
  EXPECT_TRUE(Network().ShowsBanner());
  // The new screen size needs the banner loaded afresh, once.
  EXPECT_EQ(Network().RecentRequests.size(), requests + 1);
}

}  // namespace
}  // namespace game
