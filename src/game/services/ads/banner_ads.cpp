// What is particular to banners: they stay on screen, so each slot remembers its size and placement.

#include "engine/input/screen.h"
#include "game/services/ads/admob_manager.h"
#include "game/services/drovix_core.h"
#include "game/services/while_alive.h"
#include "platform/application.h"

namespace game {
namespace {

using platform::AdPosition;
using platform::AdSize;

// The old banner is destroyed through a posted call, so ReloadBannerAd lets this many frames pass
// before it asks for a new one in the same slot.
constexpr int FramesBeforeReload = 10;

// Whatever is not one of the three tested types becomes a smart banner. That would include NONE,
// so PreloadBannerAd skips such slots before it gets here.
AdSize SizeOf(AdMob_Manager::BannerSizeType type) {
  using enum AdMob_Manager::BannerSizeType;
  if (type == MEDIUMRECTANGLE) return AdSize::MediumRectangle;
  if (type == LEADERBOARD) return AdSize::Leaderboard;
  return type == BANNER ? AdSize::Banner : AdSize::SmartBanner;
}

std::string Describe(platform::AdPlacement placement, bool atPoint) {
  // Indexed by the numeric value of the anchor, so the order must follow the enumerators of
  // AdPosition. A new anchor needs a name here, or the lookup runs past the end.
  constexpr const char* Names[] = {"Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight", "Center"};
  return atPoint ? Format("{}, {}", placement.X, placement.Y) : Names[static_cast<int>(placement.Anchor)];
}

}  // namespace

bool AdMob_Manager::IsStandardBannerSize(AdSize size) {
  return std::ranges::count(std::array{AdSize::Banner, AdSize::Leaderboard, AdSize::MediumRectangle,
                                       AdSize::SmartBanner, AdSize::IabBanner},
                            size) > 0;
}

void AdMob_Manager::PreloadBannerAd() {
  for (int slot = 0; slot < banners.Count(); ++slot) {
    const BannerSlot& banner = bannerSlots[slot];
    if (banner.preloadBannerType == BannerSizeType::NONE) continue;
    // A show that was asked for earlier stays wanted. If several slots are to be displayed, the
    // last one wins, because RequestBanner hides the others when it changes the active slot.
    LoadBannerAd(SizeOf(banner.preloadBannerType), banner.preloadBannerPosition,
                 banner.displayPreloadBannerImmediately || banners.WantedVisible[slot], slot);
  }
}

void AdMob_Manager::LoadBannerAd(AdSize adSize, AdPosition adPosition, bool displayImmediately, int bannerRefId) {
  RequestBanner({adSize, {adPosition}, false}, displayImmediately, bannerRefId);
}

void AdMob_Manager::LoadBannerAd(AdSize adSize, int xPos, int yPos, bool displayImmediately, int bannerRefId) {
  // With the last field true the coordinates count, and TopLeft only fills the anchor.
  RequestBanner({adSize, {AdPosition::TopLeft, xPos, yPos}, true}, displayImmediately, bannerRefId);
}

void AdMob_Manager::LoadBannerAd(int width, int height, AdPosition adLayout, bool displayImmediately) {
  LoadBannerAd(AdSize{width, height}, adLayout, displayImmediately, 0);
}

void AdMob_Manager::LoadBannerAd(int width, int height, int xPos, int yPos, bool displayImmediately, int bannerRefId) {
  LoadBannerAd(AdSize{width, height}, xPos, yPos, displayImmediately, bannerRefId);
}

// Repeats the request that the slot remembers, and does nothing if there is none. A forced call,
// as ShowBannerAd makes, passes display as false so that RequestBanner leaves the active slot and
// the overlay depth alone. RequestBanner then writes false to WantedVisible, which is why the real
// wish has to be set after it and not before.
void AdMob_Manager::LoadBannerAd(bool displayImmediately, bool forcedInternalCall, int slot) {
  if (!enableAdMob || !banners.Has(slot) || !bannerSlots[slot].inMemory) return;
  RequestBanner(*bannerSlots[slot].inMemory, displayImmediately && !forcedInternalCall, slot);
  if (forcedInternalCall) banners.WantedVisible.Set(slot, displayImmediately);
}

// The size and placement overloads end here. A busy slot is moved, shown or reloaded by
// ReuseBanner, and a free one gets a posted load. Before AdMob is initialised nothing is sent, and
// only the slot's preload settings change.
void AdMob_Manager::RequestBanner(BannerRequest request, bool display, int slot) {
  if (!enableAdMob || banners.Count() == 0) return;
  Trace(Format("LoadBannerAd({}x{}, {}, {}, {})", request.size.Width, request.size.Height,
               Describe(request.placement, request.atPoint), display, slot));
  if (display && slot != activeBannerRefId) SetActiveBannerRefId(slot);
  banners.WantedVisible.Set(slot, display);
  if (display) bannerOverlayDepth = 0;
  if (banners.IsBusy(slot)) return ReuseBanner(request, display, slot);
  if (isAdMobInitialized) {
    // Set before the post, so that a ShowBannerAd call arriving in between sees a load under way
    // and waits instead of requesting another.
    banners.IsLoading.Set(slot, true);
    return Post([this, request, slot] { SendBannerAdLoadRequest(request, slot); });
  }
  if (!banners.Has(slot)) return;
  if (request.size == AdSize::SmartBanner) {
    // Preload settings hold an anchor but no coordinates, so a smart banner wanted at a point
    // falls back to Top.
    bannerSlots[slot].preloadBannerPosition = request.atPoint ? AdPosition::Top : request.placement.Anchor;
  } else {
    bannerSlots[slot].preloadBannerType = BannerSizeType::NONE;
  }
}

// A banner cannot change its size in place, so another size, or an unknown one, means destroying
// and reloading. With the same size the existing banner is moved if needed and then shown if
// wanted.
void AdMob_Manager::ReuseBanner(const BannerRequest& request, bool display, int slot) {
  BannerSlot& banner = bannerSlots[slot];
  if (!banner.inMemory || banner.inMemory->size != request.size) {
    Trace(banner.inMemory
              ? Format("Loaded banner size: {}x{} does not match wanted: {}x{}", banner.inMemory->size.Height,
                       banner.inMemory->size.Width, request.size.Height, request.size.Width)
              : "Banner in memory size not set..");
    StartRoutine(ReloadBannerAd(request, display, slot));
    return;
  }
  if (request.atPoint || request.placement.Anchor != banner.inMemory->placement.Anchor) {
    if (!request.atPoint) banner.inMemory->placement.Anchor = request.placement.Anchor;
    Trace("Repositioning AdMob Banner to " + Describe(request.placement, request.atPoint));
    if (banner.adMobBanner) banner.adMobBanner->MoveTo(request.placement);
  }
  // Forced, so that an open overlay does not turn this call into a mere countdown step.
  if (display && !banners.IsVisible[slot]) ShowBannerAd(slot, true);
}

void AdMob_Manager::SendBannerAdLoadRequest(const BannerRequest& request, int slot) {
  if (!CanSend(banners, slot)) return;
  BannerSlot& banner = bannerSlots[slot];
  const bool adapts = request.size == AdSize::SmartBanner && !useLegacySmartBanners;
  banner.adMobBanner = platform::Ads().CreateBanner(
      banners.UnitId(slot), adapts ? AdSize::FullWidthAdaptive : request.size, request.placement);
  banner.adMobBanner->Load(GenerateAdRequest());
  // Kept hidden until InternalShowBanner turns it on, so that a preloaded banner does not appear
  // by itself.
  banner.adMobBanner->SetVisible(false);
  banners.IsLoading.Set(slot, true);
  banners.IsVisible.Set(slot, false);
  banners.IsReady.Set(slot, false);
  // Remembers the size that was asked for, not the adaptive one that may have been created. A
  // later smart banner request therefore still matches in ReuseBanner and causes no reload.
  banner.inMemory = {request.size, request.placement, request.placement.Anchor == AdPosition::TopLeft};
  banner.adMobBanner->Loaded = WhileAlive(*this, [this, slot] { Loaded(banners, slot); });
  banner.adMobBanner->FailedToLoad = WhileAlive(*this, [this, slot](const AdError& error) {
    if (platform::Application().RunsOn != platform::Runtime::Editor) FailedToLoad(banners, slot, error);
  });
}

// The request is taken by value because the routine goes on after the caller's reference has
// ended. The slot must be forgotten before the new request, or RequestBanner would find it busy
// and send it back to ReuseBanner with the old size still in memory.
Routine AdMob_Manager::ReloadBannerAd(BannerRequest request, bool display, int slot) {
  Trace("Reloading banner ad..");
  banners.Forget(slot);
  InternalDestroyBanner(slot);
  co_await WaitFrames(FramesBeforeReload);
  RequestBanner(request, display, slot);
}

// Unless forced, each call closes one overlay, and only the last one restores the state saved by
// AddBannerOverlay. With a depth of 2 the first call lowers it to 1 and returns. The second
// reaches 0 and copies bannerPrevState, so a banner that was not wanted before the overlays stays
// hidden.
void AdMob_Manager::ShowBannerAd(int slot, bool forceShow) {
  if (!enableAdMob || !banners.Has(slot)) return;
  SetActiveBannerRefId(slot);
  if (bannerOverlayDepth <= 0 || forceShow) {
    banners.WantedVisible.Set(slot, true);
    bannerOverlayDepth = 0;
  } else {
    if (--bannerOverlayDepth > 0) return;
    banners.WantedVisible.Set(slot, bannerPrevState);
  }
  if (!banners.WantedVisible[slot] || banners.IsVisible[slot]) return;
  if (banners.IsReady[slot]) return InternalShowBanner(slot);
  if (banners.IsLoading[slot]) return Trace("Banner already loading, now we wait..");
  LoadBannerAd(true, true, slot);
}

void AdMob_Manager::InternalShowBanner(int slot) {
  if (!bannerSlots[slot].adMobBanner) return;
  bannerSlots[slot].adMobBanner->SetVisible(true);
  Visible(banners, slot);
}

// Keeps at most one banner wanted. The others are hidden with isOverlay false, so switching slots
// does not touch the overlay depth.
void AdMob_Manager::SetActiveBannerRefId(int bannerRefId) {
  for (int other = 0; other < banners.Count(); ++other) {
    if (other != bannerRefId && (banners.IsVisible[other] || banners.WantedVisible[other])) HideBannerAd(other, false);
  }
  activeBannerRefId = bannerRefId;
}

void AdMob_Manager::AddBannerOverlay() {
  // Only the first overlay saves the state, since by the second the banner is already hidden and
  // false would be saved. For the same reason the callers run this before InternalHideBanner,
  // which clears WantedVisible.
  if (bannerOverlayDepth++ == 0) bannerPrevState = banners.WantedVisible[activeBannerRefId];
  Trace(Format("bannerOverlayDepth is now {}", bannerOverlayDepth));
}

void AdMob_Manager::HideBannerAd(int slot, bool isOverlay) {
  if (isOverlay && slot == activeBannerRefId) AddBannerOverlay();
  if (banners.Has(slot)) InternalHideBanner(slot);
}

void AdMob_Manager::HideBannerAd(bool isOverlay) {
  if (isOverlay) AddBannerOverlay();
  for (int slot = 0; slot < banners.Count(); ++slot) InternalHideBanner(slot);
}

// The wish is cleared even for a banner that is not on screen yet. The closed event is raised only
// for one that was visible, so that test must come before IsVisible is cleared.
void AdMob_Manager::InternalHideBanner(int slot) {
  banners.WantedVisible.Set(slot, false);
  if (bannerSlots[slot].adMobBanner) bannerSlots[slot].adMobBanner->SetVisible(false);
  if (banners.IsVisible[slot]) Post([] { OnBannerAdClosed.Raise(); });
  banners.IsVisible.Set(slot, false);
}

void AdMob_Manager::DestroyBannerAd(int bannerRefId, bool forceDestroy) {
  SetActiveBannerRefId(bannerRefId);
  DestroyBannerAd(forceDestroy);
}

// Without forceDestroy an existing banner is only hidden, along with those in the other slots, and
// its object stays for a later show.
void AdMob_Manager::DestroyBannerAd(bool forceDestroy) {
  if (!banners.Has(activeBannerRefId)) return;
  if (!forceDestroy && bannerSlots[activeBannerRefId].adMobBanner) return HideBannerAd(false);
  banners.Forget(activeBannerRefId);
  InternalDestroyBanner(activeBannerRefId);
}

void AdMob_Manager::InternalDestroyBanner(int slot) {
  Post([this, slot] { bannerSlots[slot].adMobBanner.reset(); });
}

void AdEventCaller::OnCreate() {
  if (!instance) instance = this;
  // A density of zero or less leaves dpi at the value it had.
  if (const int density = DrovixCore::GetDensity(); density > 0) dpi = density;
}

void AdEventCaller::OnStart() {
  // If AdMob is already initialised the handler is called directly instead of waiting for the
  // event.
  if (AdMob_Manager::instance->isAdMobInitialized) return OnAdMobReady();
  AdMob_Manager::OnAdMobReady.Subscribe(*this, &AdEventCaller::OnAdMobReady);
}

// Places a banner of custom size in slot 0, computed in pixels and then converted to dp. On a 1920
// x 1080 screen x is 96 and y is 108, the width is 1200 - 2 * 96 = 1008 and the height 864, all
// before conversion.
void AdEventCaller::SetupBannerAd(bool showImmediately) {
  const Vec2 screen = Screen::Size();
  const int x = RoundToInt(0.05f * screen.x);
  wantedAdXPos = PxToDp(x);
  wantedAdYPos = PxToDp(RoundToInt(0.1f * screen.y));
  wantedAdDpWidth = PxToDp(RoundToInt(0.625f * screen.x) - 2 * x);
  wantedAdDpHeight = PxToDp(RoundToInt(0.8f * screen.y));
  hasSetBannerSizes = true;
  AdMob_Manager::instance->LoadBannerAd(wantedAdDpWidth, wantedAdDpHeight, wantedAdXPos, wantedAdYPos, showImmediately,
                                        0);
}

}  // namespace game
