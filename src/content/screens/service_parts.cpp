/*
 * Builds the node that holds the app's background services, and two small widgets that screens
 * place for themselves. The builder is registered under a resource name; when it runs, it hangs
 * every service on one node, fills in the ids and store pages from the platform settings, then
 * adds two hidden overlays on canvases of their own. The widgets carry their own components, and
 * the privacy button reaches its service through a global instance.
 */
#include "content/screens/service_parts.h"

#include "content/content.h"
#include "game/services/ads/admob_manager.h"
#include "game/services/analytics.h"
#include "game/services/click_lock.h"
#include "game/services/drovix_core.h"
#include "game/services/personalisation.h"
#include "game/services/promotion/zav_handler_canvas.h"
#include "game/services/promotion/zav_manager.h"
#include "game/services/store.h"
#include "platform/application.h"
#include "platform/settings.h"

namespace content {
namespace {

// The click lock stays one step above the wait screen, so the two canvases never tie.
constexpr int WaitScreenOrder = 1000, ClickLockOrder = 1001;

// Turns the settings' plain lists of ad units into the ad manager's types. Each inner list of
// floors becomes one entry, in the same order, so an index means the same on both sides.
AdMob_Manager::PlatformAdData AdDataFrom(const platform::ServiceSettings& settings) {
  const auto slots = [](const platform::AdUnits& units) {
    std::vector<AdMob_Manager::AdFloorIDs> floorData;
    for (const auto& floors : units) floorData.push_back({floors});
    return floorData;
  };
  AdMob_Manager::PlatformAdData data{.interstitialFloorData = slots(settings.Interstitials),
                                     .bannerFloorData = slots(settings.Banners),
                                     .rewardFloorData = slots(settings.RewardedVideos),
                                     .rewardedInterstitialFloorData = slots(settings.RewardedInterstitials)};
  // Without an id in the settings, the struct keeps its own default.
  if (!settings.AdAppId.empty()) data.appId = settings.AdAppId;
  return data;
}

void AddWaitScreen(Node& services) {
  Node& canvas = AddCanvas(services, "AlwaysActiveCanvas", WaitScreenOrder).Object();
  Node& screen = AddBackdrop(canvas, theme::Night.WithAlpha(0.94f)).Object().SetActive(false);
  AddIcon(screen, "hourglass_top", Centred({84, 84}, {0, 44}), theme::Accent);
  AddLabel(screen, "Text", Centred({800, 48}, {0, -36}), "广告加载中 Loading an ad", {.Size = 30});
  canvas.Add<AlwaysActiveCanvasHandler>().adLoadingContainer = screen;
}

void AddClickLock(Node& services) {
  auto& lock = services.Add<ClickLockManager>();
  // The background and the container are the same node, once as its picture and once as the object
  // to switch on and off. The text and the skip button are its children, so hiding the container
  // hides them too.
  lock.background = AddBackdrop(AddCanvas(services, "ClickLock", ClickLockOrder).Object());
  lock.container = lock.background->Object().SetActive(false);
  lock.centerText = AddLabel(*lock.container, "Message", Centred({900, 60}), "", {.Size = 34, .Tint = theme::Muted});
  Button& skip = AddButton(*lock.container, "Skip", At(Align::Bottom, {0, 60}, {240, 64}),
                           {.Text = "跳过 Skip", .Tint = theme::Raised});
  skip.Clicked.Subscribe(lock, &ClickLockManager::SkipClickLock);
  lock.skipOverlay = skip.Object();
}

void BuildServices(Node& services) {
  const platform::ServiceSettings& settings = platform::Settings();
  services.Add<DrovixCore>();
  services.Add<FirebaseManager>().uniqueGameIdentifier = platform::Application().Identifier;
  services.Add<CrossPlatformManager>();
  services.Add<VIZODO_Manager>();
  auto& rating = services.Add<RatingPopupManager>();
  rating.googlePlayDevUrl = settings.PlayDeveloperPage;
  rating.appleDevUrl = settings.AppleDeveloperPage;
  const auto adData = AdDataFrom(settings);
  // The three platform slots get equal copies, as the settings read here already hold one set of
  // units.
  services.Add<AdMob_Manager>().platformAdData = {adData, adData, adData};
  services.Add<AdEventCaller>();
  services.Add<PersonalisationManager>();
  services.Add<ZAV_Manager>();
  AddWaitScreen(services);
  AddClickLock(services);
}

}  // namespace

void RegisterServices() { Resources::Register("ThirdParty", BuildServices); }

Node& AddPromotionBanner(Node& parent, const Slot& slot, ZAVAdSize size, int offset) {
  Node& node = AddPicture(parent, "Promotion", slot, {}).Object();
  auto& banner = node.Add<ZAV_HandlerCanvas>();
  banner.adSize = size;
  banner.adOffset = offset;
  return node;
}

Node& AddPrivacyButton(Node& parent, const Slot& slot) {
  Button& button = AddButton(parent, "Privacy", slot,
                             {.Text = "隐私 Privacy", .Icon = "privacy_tip", .Tint = theme::Raised, .TextSize = 22});
  // The instance is looked up at the press, not here, so the button may be built before the
  // services, but they must exist by the time it is pressed.
  button.Clicked.Listen([] { PersonalisationManager::instance->ShowPrivacyOptionsForm("Loading"); });
  button.Object().Add<PrivacyOptionsButton>();
  return button.Object();
}

}  // namespace content
