#pragma once

#include <array>

#include "game/core/config.h"
#include "game/menus/social_pages.h"

namespace game {

/// The shop, which pays coins for a video and, once each, for following the maker on a social network.
/// It counts real time, because the game stands still behind it.
class ShopUI : public Component {
 public:
  using Socials = game::Socials;
  static constexpr int PageCount = 5;

  int VideoCoins = 1000;
  std::array<Ref<Node>, PageCount> Pages;
  std::array<Ref<Button>, PageCount> btPages;
  Ref<Label> txtStarsMenu, txtCashMenu, txtSocialInstagram, txtSocialFacebook, txtSocialYoutube;
  Ref<SoundSource> audioCoins, audioConfirm;
  Template goAddCoins;
  Event<> OnCloseCallback;  // cleared each time the shop opens

  /// `page` counts from 1.
  void OnClickPage(int page);
  void OnClickClose();
  void OnClick_WatchVideo();
  void OnClick_SocialSuscribe(Socials network);
  void RefreshCoinUI(int coins);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool focused) override;
  void ShowPage(int page);
  void JudgeFollow();
  void RefreshFollowLabels();
  void CallbackRewardFinish();
  Routine Confirm(int lastCoin);

  Socials CurrentSocial = Socials::None;  // opened and not yet judged
  double SocialLastTime = 0;              // when it was opened, in seconds since the program started
};

}  // namespace game
