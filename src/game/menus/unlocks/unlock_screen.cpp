/*
 * Runs the lock panel that the choosers share. A chooser passes each selected item to Evaluate,
 * which either reports it unlocked or stores it as the offer and shows its rule. The cash and
 * video buttons act on that offer; once it is paid or watched they call its again function, which
 * selects the item anew and so brings it back through Evaluate. RunCountdown refreshes the text of
 * a waiting rule between selections.
 */
#include "game/menus/unlocks/unlock_screen.h"

#include "engine/audio/sound.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/core/progress.h"
#include "game/core/toast.h"
#include "game/core/utils.h"
#include "game/services/ads/admob_manager.h"

namespace game {
namespace {

using Rule = Config::UnlockTypeEnum;

constexpr float PanelHeight = 236, PanelHeightWithoutButton = 155;

// A wait that is over gives 0 rather than a negative time, and the upper bound fits even a 32-bit
// long.
long WholeSeconds(double seconds) { return static_cast<long>(std::clamp(seconds, 0., 1e9)); }

}  // namespace

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c += 'A' - 'a';
  }
  return upper;
}

Routine GoCoins(Ref<Label> text, int start, int goal, bool inRealTime) {
  for (float share = 0; share < 1;) {
    share += (inRealTime ? Clock::RealDelta() : Clock::Delta()) * 0.6f;
    // The difference is taken in double, as two distant ints could overflow. From 500 to 200, a
    // share of 0.5 shows 350.
    text->Text = Utils::FormatSpaceNumber(
        static_cast<int>(std::floor(start + Clamp01(share) * (static_cast<double>(goal) - start))));
    co_await NextFrame();
  }
  // The real balance has the last word, in case coins came or went during the count.
  text->Text = Progress::CoinsText();
}

const Sprite& UnlockScreen::IconOf(Rule rule) const {
  switch (rule) {
    case Rule::Cash: return imgCash;
    case Rule::Time: return imgTime;
    case Rule::AdsReward: return imgAds;
    case Rule::ShootingScore: return imgShooting;
    default: return imgStar;
  }
}

void UnlockScreen::RefreshUICoinsDefault() {
  // A count still running would overwrite the balance on its next frame.
  counter.Stop();
  txtCashMenu->Text = Progress::CoinsText();
  if (txtStarMenu) txtStarMenu->Text = Progress::StarsText();
  if (txtShootingScore) txtShootingScore->Text = std::to_string(Progress::BestShootingScore());
}

void UnlockScreen::HideLock() {
  UnlockPannel->Object().SetActive(false);
  offer.reset();
  CalculUnlockTime = false;
}

bool UnlockScreen::Evaluate(const Unlockable& item, std::function<void()> again) {
  HideLock();
  if (item.IsOwned()) return true;
  if (item.IsEarned()) {
    // Storing the key keeps the item unlocked even if its rule should stop holding. A preunlocked
    // item needs none, since its rule cannot fail.
    if (item.Type != Rule::PreUnlocked) {
      item.MarkOwned();
      Preferences::Save();
    }
    return true;
  }
  // Set after HideLock, which clears the previous offer.
  offer = {item, std::move(again)};
  UnlockPannel->Object().SetActive(true);
  UnlockCashBT->SetActive(item.Type == Rule::Cash);
  UnlockAdsBT->SetActive(item.Type == Rule::AdsReward);
  if (UnlockLineItemName) UnlockLineItemName->Text = Format("解锁 <color=white>{}</color>", UpperCase(item.Name));
  const bool hasButton = item.Type == Rule::Cash || item.Type == Rule::AdsReward;
  UnlockPannel->SetSize({UnlockPannel->Size().x, hasButton ? PanelHeight : PanelHeightWithoutButton});
  ShowRule(item);
  return false;
}

void UnlockScreen::ShowRule(const Unlockable& item) {
  const auto show = [&](const char* what, std::string value) {
    UnlockLineKey->Text = what;
    UnlockLineValue->Text = std::move(value);
    UnlockImg->Image = IconOf(item.Type);
    // A rule without a text, such as a shooting score on an item that does not take one, shows no
    // icon either.
    UnlockImg->Object().SetActive(!UnlockLineKey->Text.empty());
  };
  switch (item.Type) {
    case Rule::Star: return show("收集星星", Format("{} / {}", item.Value, Config::NbStars));
    case Rule::Cash: return show("花费金币", Utils::FormatSpaceNumber(item.Price()));
    case Rule::AdsReward: return show("观看视频", Format("{} / {}", item.VideosWatched(), item.Value));
    case Rule::Time:
      TimeLeft = item.SecondsLeft();
      tmpCountSec = 0;
      CalculUnlockTime = true;
      return show("等待时间", "");
    default:
      if (!item.TakesShootingScore) return show("", "");
      return show("SHOOTING SCORE", Format("{} / {}", Progress::BestShootingScore(), item.Value));
  }
}

void UnlockScreen::RunCountdown() {
  if (!CalculUnlockTime) return;
  if ((tmpCountSec += Clock::Delta()) >= 1) {
    // Takes off one second and keeps the remainder, so that fractions of frames do not add up to a
    // slow clock.
    tmpCountSec -= 1;
    TimeLeft -= 1;
  }
  const long left = WholeSeconds(TimeLeft);
  // 3725 seconds read 1h 02m 05s.
  UnlockLineValue->Text = Format("<size=24>{}h {:02}m {:02}s</size>", left / 3600, left / 60 % 60, left % 60);
}

void UnlockScreen::OnClickUnlockCash() {
  if (!offer || offer->item.Type != Rule::Cash) return;
  // A copy, because again leads back to Evaluate, whose HideLock destroys the stored offer while
  // its function is still running.
  const Offer bought = *offer;
  // A rank's gift may have brought it meanwhile.
  if (bought.item.IsOwned()) return bought.again();
  if (bought.item.Value > Config::COINS) {
    PlayClick();
    Announce("没有足够的<color=orange>硬币</color>来购买。。。");
    return OnCoinsLacking();
  }
  PlaySuccess();
  Announce(SuccessText(bought.item));
  counter.Stop();
  // Started before AddCoins, since it needs the old balance: 500 coins and a price of 200 count
  // from 500 down to 300.
  counter = StartRoutine(GoCoins(txtCashMenu, Config::COINS, Config::COINS - bought.item.Price(), false));
  // The key must be set before again runs, or Evaluate would show the lock once more.
  bought.item.MarkOwned();
  Progress::AddCoins(-bought.item.Price());
  OnPurchase();
  bought.again();
}

void UnlockScreen::OnClickAdsRewxard() {
  // The offer is copied into the callback, so the video counts for the item it was started for
  // even if another is selected meanwhile.
  if (offer) AdMob_Manager::WatchVideo(*this, [this, watched = *offer] { CallbackRewardFinish(watched); });
}

void UnlockScreen::CallbackRewardFinish(const Offer& watched) {
  Preferences::SetInt(watched.item.CounterKey, Progress::SaturatedSum(watched.item.VideosWatched(), 1));
  // With a Value of 3 and two videos stored, this one makes 3 and the item gets its key; before
  // that only the counter grows.
  if (watched.item.IsEarned()) watched.item.MarkOwned();
  Preferences::Save();
  Announce("您已经观看了<color=orange>广告</color>！");
  PlaySuccess();
  // A video that had to load first may end after the screen has closed.
  if (UnlockPannel->Object().Parent()->IsActive()) watched.again();
}

std::string UnlockScreen::SuccessText(const Unlockable& item) const {
  return Format("物品 <color=orange>{}</color> 已解锁！", item.Name);
}

void UnlockScreen::Announce(const std::string& text) const { ShowToast(text); }

void UnlockScreen::PlaySuccess() const { Config::MyAirplaneMaps->audioLink->Play(); }

void UnlockScreen::OnCoinsLacking() { Config::MyManageDialog->OnCickShopBT(true); }

void UnlockEntry::ShowBadge(const Unlockable& item, const UnlockScreen& screen) {
  UnlockCanvas->SetActive(!item.IsUnlocked());
  UnlockImg->Image = screen.IconOf(item.Type);
  switch (item.Type) {
    case Rule::Cash: UnlockText->Text = Utils::FormatSpaceNumber(item.Price()); break;
    // Whole hours, rounded down: 5400 seconds read 1h, and the last hour reads 0h.
    case Rule::Time: UnlockText->Text = Format("{}h", WholeSeconds(item.SecondsLeft()) / 3600); break;
    case Rule::AdsReward: UnlockText->Text = Format("{}/{}", item.VideosWatched(), item.Value); break;
    default: UnlockText->Text = Format("{}", item.Value);
  }
}

}  // namespace game
