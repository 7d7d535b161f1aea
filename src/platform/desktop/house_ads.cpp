/*
 * Plays the part of an ad network with adverts drawn over the game. Each load goes through
 * `Answer`, which logs the request and decides on an error at once, while the reply waits in the
 * main queue. Banners are held weakly and drawn while visible and filled. A full-screen card moves
 * into `showing`, which suspends the game until `ServeFullScreen` sees it closed.
 */
#include "platform/desktop/house_ads.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/math/text.h"
#include "engine/scene/background.h"
#include "engine/scene/clock.h"
#include "engine/scene/game.h"
#include "engine/storage/device.h"
#include "engine/ui/overlay.h"
#include "platform/desktop/card.h"

namespace platform {

using namespace engine;

namespace {

constexpr std::size_t RememberedRequests = 100;

// A point is one pixel at 160 dpi, so a 320 dpi screen gives 2.
float PixelsPerPoint() { return Device().Dpi / 160; }

}  // namespace

// A full-screen ad that can be shown once. While it is on screen `showing` shares its ownership,
// so the caller may let go of it.
class HouseAds::Card : public FullScreenAd, public std::enable_shared_from_this<Card> {
 public:
  explicit Card(AdFormat format) : isRewarded(format != AdFormat::Interstitial) {}

  void Show(std::function<void(std::optional<Reward>)> rewarded) override {
    HouseAds& network = World<HouseAds>();
    if (used) return;
    // A refused card is not marked as used, so it can be shown later.
    if (network.FailsToShow || network.showing) {
      if (rewarded) MainQueue::Post([rewarded] { rewarded(std::nullopt); });
      return;
    }
    used = true;
    // Set before `Opened` runs, so another card shown from that callback is refused. An
    // interstitial gets 0 seconds and can be closed from the start.
    network.showing = {shared_from_this(), std::move(rewarded), isRewarded ? VideoSeconds : 0};
    if (Opened) Opened();
    Game::Current().SetSuspended(true);
  }

  const bool isRewarded;

 private:
  bool used = false;
};

class HouseAds::Banner : public BannerView, public std::enable_shared_from_this<Banner> {
 public:
  Banner(std::string unitId, AdSize size, AdPlacement placement)
      : unitId(std::move(unitId)), size(size), placement(placement) {}

  void Load(const AdRequest&) override {
    // The error is settled when the load is asked for, not when the reply runs. The weak pointer
    // lets the owner drop the banner in between, in which case neither callback is called.
    MainQueue::Post([weak = weak_from_this(), error = World<HouseAds>().Answer(AdFormat::Banner, unitId)] {
      const auto banner = weak.lock();
      if (!banner) return;
      // A failed reload also hides a banner that was filled before.
      banner->filled = !error;
      if (error && banner->FailedToLoad) banner->FailedToLoad(*error);
      if (!error && banner->Loaded) banner->Loaded();
    });
  }
  void SetVisible(bool on) override { visible = on; }
  void MoveTo(AdPlacement to) override { placement = to; }
  float WidthInPixels() const override { return Pixels().x; }
  bool IsShowing() const { return visible && filled; }

  Rect Area() const {
    // In the order of `AdPosition`: the share of the free space that lies to the left of the
    // banner and above it.
    constexpr Vec2 Shares[] = {{0.5f, 0}, {0.5f, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5f, 0.5f}};
    // A banner at a point keeps its share of a window that has been resized since.
    const Vec2 stretch{Screen::Size().x / screen.x, Screen::Size().y / screen.y};
    // For a 320 x 50 banner at the bottom of a 1280 x 720 window at 160 dpi, the free space is 960
    // x 670 and the corner is (480, 670).
    const Vec2 corner = Scaled(screen - Pixels(), Shares[static_cast<int>(placement.Anchor)]) +
                        Vec2(placement.X, placement.Y) * PixelsPerPoint();
    return {corner.x * stretch.x, corner.y * stretch.y, Pixels().x * stretch.x, Pixels().y * stretch.y};
  }

 private:
  Vec2 Pixels() const {
    // Smart and adaptive banners span the window's width and are 90 points high.
    if (size.Kind != AdSize::Fit::Fixed) return {screen.x, AdSize::Leaderboard.Height * PixelsPerPoint()};
    return Vec2(size.Width, size.Height) * PixelsPerPoint();
  }

  std::string unitId;
  AdSize size;
  AdPlacement placement;
  // The window's size at creation. Layout is done in these pixels and stretched afterwards, so
  // `WidthInPixels` does not follow a resize.
  Vec2 screen = Screen::Size();
  bool visible = true, filled = false;
};

AdNetwork& Ads() { return World<HouseAds>(); }

void HouseAds::Start(const AdConfiguration& configuration, std::function<void(AdStartStatus)> done) {
  Configuration = configuration;
  MainQueue::Post([done, status = Adapters] { done(status); });
}

std::optional<AdError> HouseAds::Answer(AdFormat format, const std::string& unitId) {
  // Drops the oldest entry first, so the log stays at 100 requests.
  if (RecentRequests.size() == RememberedRequests) RecentRequests.erase(RecentRequests.begin());
  RecentRequests.push_back({format, unitId, Clock::RealTime()});
  // Without a `LoadError` function every load succeeds.
  return LoadError ? LoadError(RecentRequests.back()) : std::nullopt;
}

void HouseAds::Load(AdFormat format, const std::string& unitId, const AdRequest&, LoadReply done) {
  MainQueue::Post(
      [=, error = Answer(format, unitId)] { done(error ? nullptr : std::make_shared<Card>(format), error); });
}

std::shared_ptr<BannerView> HouseAds::CreateBanner(const std::string& unitId, AdSize size, AdPlacement placement) {
  const auto banner = std::make_shared<Banner>(unitId, size, placement);
  // Only a weak reference is kept, so the banner goes when its owner lets go of it.
  banners.push_back(banner);
  return banner;
}

bool HouseAds::ShowsBanner() const {
  // Expired entries stay in the list until the next `BeginFrame`, so they are tested for here.
  return std::ranges::any_of(banners,
                             [](const auto& banner) { return !banner.expired() && banner.lock()->IsShowing(); });
}

void HouseAds::BeginFrame() {
  // Must come before the loop, which uses each locked pointer without testing it.
  std::erase_if(banners, [](const auto& banner) { return banner.expired(); });
  for (const auto& weak : banners) {
    const auto banner = weak.lock();
    if (!banner->IsShowing()) continue;
    const Rect area = banner->Area();
    const float side = 48 * OverlayScale();
    DrawHouseCard(area, "");
    // Closing only hides the banner: it stays filled, and `SetVisible(true)` brings it back.
    if (Overlay::Button({area.High().x - side - 8, area.y + 8, side, side}, "×")) banner->SetVisible(false);
  }
  if (showing) ServeFullScreen();
  if (inspectorClosed) ServeInspector();
}

void HouseAds::ServeFullScreen() {
  const Vec2 screen = Screen::Size();
  const float scale = OverlayScale(), margin = 24 * scale;
  const bool wasPlaying = showing->secondsLeft > 0;
  showing->secondsLeft -= Game::Current().LastFrameLength();
  const bool playing = showing->secondsLeft > 0;
  // Paid in the one frame in which the countdown crosses zero. An interstitial starts at zero and
  // never gets here, and skipping earlier drops the callback uncalled.
  if (wasPlaying && !playing && showing->rewarded) showing->rewarded(Reward{"coins", 1});

  std::string footer = showing->card->isRewarded ? "已获得奖励 Reward earned" : "";
  // Rounded up, so 0.2 s still reads as 1 and the countdown never shows 0.
  if (playing) footer = Format("{0} 秒后获得奖励 Reward in {0} s", CeilToInt(showing->secondsLeft));
  Overlay::Panel({0, 0, screen.x, screen.y}, Color::Hex(0x050a14), 0, true);
  DrawHouseCard({margin, margin, screen.x - 2 * margin, screen.y - 2 * margin}, footer);
  const Rect button{screen.x - 2 * margin - 190 * scale, 2 * margin, 190 * scale, 56 * scale};
  const bool pressed =
      playing ? Overlay::Button(button, "跳过 Skip") : Overlay::Button(button, "关闭 Close", Color::Hex(0x2f8cff));
  // Escape counts when let go, so that the game does not take the same press for its own.
  if (!pressed && !Input::WasReleased(Key::Escape)) return;
  // `showing` is emptied and the game resumed before `Closed` runs, so that callback can show the
  // next card. The local pointer keeps this card alive until then.
  const auto card = std::exchange(showing, std::nullopt)->card;
  Game::Current().SetSuspended(false);
  if (card->Closed) card->Closed();
}

void HouseAds::ServeInspector() {
  constexpr std::size_t Shown = 6;
  std::string text = Format("{} adapter(s), {} test device(s)", Adapters->size(), Configuration.TestDeviceIds.size());
  // Starts at the sixth entry from the end: 10 requests begin at index 4, and 4 begin at 0. Taking
  // the minimum keeps the unsigned subtraction from wrapping.
  for (std::size_t i = RecentRequests.size() - std::min(Shown, RecentRequests.size()); i < RecentRequests.size(); ++i) {
    text += Format("\n{} s  {}", Fixed(RecentRequests[i].Time, 1), RecentRequests[i].UnitId);
  }
  if (DrawDialog("Ad inspector", text, {"关闭 Close"}) == 0) std::exchange(inspectorClosed, nullptr)(std::nullopt);
}

}  // namespace platform
