#pragma once

#include <memory>
#include <vector>

#include "game/core/config.h"
#include "game/core/ranks/rank_manager.h"

namespace game {

class SelvarnMenu;

/// The main menu: its screens, the first visit's consent and splash, the statistics, and the loading of the world.
/// Its node carries its music.
class Menu46 : public Component {
 public:
  enum class ScreenType { Menu, About, Debug, Option, Buy, SplashLoading, Loading, Pub, Quit, AdUnpersonalised, None };
  enum class LoadingStep { Idle, Loading, Ready };

  Ref<Node> uiMenu, uiMissionInfo, uiAbout, uiDebug, uiOption, uiBuy, uiSplashLoading, uiLoading;
  Ref<Node> uiPub, uiPubZav, uiPubQuit, uiPubQuitYN, uiPubQuitYNR, uiAdUnpersonalised, my3DModel;
  Ref<Picture> background;
  Sprite background1, background2;
  Ref<Label> Loading;
  Ref<Node> BtGo, BtPleasewait, BtHome;
  Ref<Toggle> optSound, optGreenBlood, optAimHelper;  // the first is on when muted
  bool showRate = true;

  Ref<Label> txtStarsMenu, txtCashMenu, txtShootingScore, txtRank, txtStatRank, txtStatComptleted;
  Ref<Label> txtStatMission, txtStatStars, txtStatVehicles, txtStatOfficers, txtStatGuns;
  Ref<Label> txtMission, txtStars, txtLoadingRank, txtCash, txtBonusstars;
  Ref<Picture> imgRank, sliderStatComptleted;
  Ref<Node> Objective, Congrats, BadgeAnim;
  std::vector<RankItem> AllRank;
  Ref<SelvarnMenu> mySelvarnMenu;
  /// The Back button of a page within the Menu screen. While it shows, the back key presses it instead of asking to
  /// quit.
  Ref<Button> PageBack;

  ScreenType activeScreen = ScreenType::None;
  LoadingStep StepLoading = LoadingStep::Idle;

  void SelectUi(ScreenType ui, bool wantActive = true);
  /// By the name of its `ScreenType`; any other name does nothing.
  void SelectUi(std::string_view name);
  void RefreshUIMenu();
  /// True when it showed one.
  bool ShowMenuInterstitialIfWanted();
  void ShowPersonalisationScreen() { SelectUi(ScreenType::AdUnpersonalised); }
  void HidePersonalisationScreen();

  void onClickOption() { ClickTo(ScreenType::Option); }
  void onClickAbout() { ClickTo(ScreenType::About); }
  void onClickBack() { ClickTo(ScreenType::Menu); }
  void onClickQuitNo() { ClickTo(ScreenType::Menu); }
  void onClickBuy() { SelectUi(ScreenType::Buy); }
  void OnClickDebug() { SelectUi(ScreenType::Debug); }
  void OnClickLoading() { SelectUi(ScreenType::Loading); }
  void onClickPub();
  void onClickQuitYes();
  void onClickQuitRate();
  void onClickFB();
  void onClickYT();
  void onClickINSTA();
  void OnClickPlay();
  void OnClickPlayAbort();
  void onClickOptionSound();
  void onClickGreenBlood();
  void onClickAimHelper();
  void onClickAdUnpersonalised();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnInitializationComplete();
  void AskForConsent();
  void FillOptions();
  void StoreOption(const Toggle& toggle, bool& setting, const char* key);
  void ClickTo(ScreenType ui);
  void SetRoots(ScreenType ui, bool on);
  void OnShown(ScreenType ui);
  void OpenMenu();
  void OpenLoading();
  void OpenPromotions(const char* screenName);
  void PollLoading();
  void OnBackKey();
  Routine SplashInitAds();
  Routine AsyncStartFreeFlightLoad();
  Routine PrepareForPlay();

  std::shared_ptr<SceneLoad> loadingLevel;
  float countLoading = 0;  // real seconds since the loading screen opened
  int lastDotCount = -1;
  bool HaveToRefreshAdsBackscreen = false;
};

}  // namespace game
