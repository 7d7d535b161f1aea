/*
 * Pays coins for a watched video or a first follow, and shows the shop's pages and totals. Both
 * rewards meet in CallbackRewardFinish, which adds the coins at once and leaves the sound, the
 * labels and the counting up to the Confirm routine. A follow takes two steps: the click records
 * the network and the time, and the return to the game, seen as a resume or as regained focus,
 * judges how long the player was away.
 */
#include "game/menus/shop_ui.h"

#include "engine/audio/sound.h"
#include "engine/storage/device.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/core/progress.h"
#include "game/core/toast.h"
#include "game/core/utils.h"
#include "game/menus/social_pages.h"
#include "game/menus/unlocks/guns_ui.h"
#include "game/services/ads/admob_manager.h"
#include "game/services/analytics.h"

namespace game {
namespace {

constexpr double SecondsToFollow = 4;  // strictly more is needed

// Preference that holds 1 once the network has paid, such as "social_facebook" for Facebook.
std::string KeyOf(ShopUI::Socials network) { return "social_" + LowerCase(NameOf(network)); }

}  // namespace

void ShopUI::OnEnable() {
  OnCloseCallback.Clear();
  ShowPage(1);
  RefreshCoinUI(Config::COINS);
  RefreshFollowLabels();
  FirebaseAnalyticsManager::LogScreen("Shop");
  audioCoins->IgnoreListenerPause = audioConfirm->IgnoreListenerPause = !Config::muteAll;
  CurrentSocial = Socials::None;
}

void ShopUI::OnDisable() { CurrentSocial = Socials::None; }

void ShopUI::OnClickPage(int page) {
  PlayClick();
  ShowPage(page);
}

void ShopUI::ShowPage(int page) {
  for (int i = 0; i < PageCount; ++i) {
    // Page 1 shows Pages[0]. The button of the open page is disabled, so it cannot be chosen
    // again.
    const bool shown = i == page - 1;
    Pages[i]->SetActive(shown);
    btPages[i]->Interactable = !shown;
    btPages[i]->Brightness = shown ? 1.5f : 1;
  }
}

void ShopUI::OnClickClose() {
  PlayClick();
  OnCloseCallback.Raise();
}

void ShopUI::RefreshCoinUI(int coins) {
  txtStarsMenu->Text = Progress::StarsText();
  txtCashMenu->Text = Utils::FormatSpaceNumber(coins);
}

void ShopUI::OnClick_WatchVideo() {
  AdMob_Manager::WatchVideo(*this, [this] { CallbackRewardFinish(); });
}

void ShopUI::CallbackRewardFinish() {
  // Read before the coins are added, so that Confirm can count up from the old total to the new
  // one.
  const int lastCoin = Config::COINS;
  Progress::AddCoins(VideoCoins);
  ShowToast(Format("你已获得<color=orange>{} 金币</color>！", VideoCoins));
  StartRoutine(Confirm(lastCoin));
}

Routine ShopUI::Confirm(int lastCoin) {
  co_await WaitReal(1);
  audioConfirm->Play();
  RefreshFollowLabels();
  if (Config::MyGunsManager) Config::MyGunsManager->MyGunsUI->RefreshAfterShop();
  if (lastCoin == Config::COINS) co_return;

  StartRoutine(GoCoins(txtCashMenu, lastCoin, Config::COINS, true));
  audioCoins->Play();
  Spawn(goAddCoins, Object());
  co_await WaitReal(0.6f);
  Spawn(goAddCoins, Object());
}

void ShopUI::OnClick_SocialSuscribe(Socials network) {
  if (network == Socials::None) return Log::Warning("Error with Social configuration");
  if (!OpenSocialPage(network)) ShowToast(Format("关注后请返回\nFind us on {}, then come back", NameOf(network)));
  // Set even when no page opened, because the toast then asks the player to find the network
  // himself and come back.
  CurrentSocial = network;
  // The game's own clocks stand still while it is in the background, so the time away is the device's.
  SocialLastTime = Device().RealTimeSinceStart();
}

void ShopUI::OnAppPause(bool paused) {
  if (!paused) JudgeFollow();
}

// On a desktop the browser takes the focus without pausing the game.
void ShopUI::OnAppFocus(bool focused) {
  if (focused) JudgeFollow();
}

void ShopUI::JudgeFollow() {
  // Cleared as it is read, so a resume and a focus event for the same return judge the follow
  // once.
  const Socials network = std::exchange(CurrentSocial, Socials::None);
  if (network == Socials::None) return;
  if (Device().RealTimeSinceStart() - SocialLastTime <= SecondsToFollow) {
    ShowToast(Format("Reward not earned! <color=orange>Subscribe on {}</color> 获取奖励！", NameOf(network)));
  } else if (Preferences::GetInt(KeyOf(network)) == 0) {
    // Marked before the reward is paid, since Confirm reads this mark when it relabels the
    // networks.
    Preferences::SetInt(KeyOf(network), 1);
    CallbackRewardFinish();
  }
}

void ShopUI::RefreshFollowLabels() {
  for (const auto& [network, label] : {std::pair(Socials::Instagram, txtSocialInstagram),
                                       {Socials::Facebook, txtSocialFacebook},
                                       {Socials::Youtube, txtSocialYoutube}}) {
    if (Preferences::GetInt(KeyOf(network)) != 1) continue;
    label->Text = "<size=22>ALREADY\nSUBSCRIBE</size>";
    label->Tint = Color::Hex(0xDD1010);
  }
}

}  // namespace game
