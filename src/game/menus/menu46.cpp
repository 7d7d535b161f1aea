/*
 * Runs the main menu as a set of screens: SelectUi hides the roots of activeScreen, shows those of
 * the new one and lets OnShown do the work that screen needs. Startup waits for Config, then goes
 * either straight to the menu or through consent and an ad splash. The Loading screen starts the
 * world load in the background and holds its activation back until OnClickPlay. Config carries
 * what must outlive this component, such as MenuOnce and the music position.
 */
#include "game/menus/menu46.h"

#include "engine/audio/sound.h"
#include "engine/scene/background.h"
#include "engine/scene/game.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "game/core/progress.h"
#include "game/core/scene_flow.h"
#include "game/core/toast.h"
#include "game/menus/shop_ui.h"
#include "game/menus/social_pages.h"
#include "game/services/ads/admob_manager.h"
#include "game/services/analytics.h"
#include "game/services/personalisation.h"
#include "game/services/promotion/zav_manager.h"
#include "game/services/store.h"

// The screens and the flow between them. The statistics are in menu46_statistics.cpp.
namespace game {
namespace {

// BtGo waits at least this long, even when the world is loaded sooner.
constexpr float LeastLoadingSeconds = 3;
constexpr float LoadedProgress = 0.9f;
constexpr float LongestInterstitialWait = 7;  // seconds

// False without a manager too, so a true result also vouches for the instance that
// ShowMenuInterstitialIfWanted dereferences.
bool IsInterstitialReady() { return AdMob_Manager::instance && AdMob_Manager::instance->intIsReady[0]; }

void HideBanners() {
  if (AdMob_Manager::instance) AdMob_Manager::instance->HideBannerAd(false);
}

void Share(Socials network) {
  FirebaseAnalyticsManager::LogEvent(DrovixEventCategory::REFERRAL_SHARE, "share_" + LowerCase(NameOf(network)));
  if (!OpenSocialPage(network)) ShowToast("页面不可用 This page is not available");
}

// Each name beside its value, and every value named, or the compiler refuses the switch.
std::string_view NameOf(Menu46::ScreenType ui) {
  using enum Menu46::ScreenType;
  switch (ui) {
    case Menu: return "Menu";
    case About: return "About";
    case Debug: return "Debug";
    case Option: return "Option";
    case Buy: return "Buy";
    case SplashLoading: return "SplashLoading";
    case Loading: return "Loading";
    case Pub: return "Pub";
    case Quit: return "Quit";
    case AdUnpersonalised: return "AdUnpersonalised";
    case None: return "None";
  }
  return {};
}

}  // namespace

void Menu46::OnCreate() { BadgeAnim->SetActive(false); }

void Menu46::OnStart() {
  if (Config::isInitailzed) {
    OnInitializationComplete();
  } else {
    Config::OnInitializationComplete.Subscribe(*this, &Menu46::OnInitializationComplete);
  }
}

void Menu46::OnInitializationComplete() {
  ResumeSound();
  FillOptions();
  RefreshUIMenu();
  // Kept in Config rather than here, so a menu built again after a scene change skips consent and
  // the splash.
  if (Config::MenuOnce) {
    if (Config::enableReturnToMenuInterstitial && IsInterstitialReady()) ShowMenuInterstitialIfWanted();
  } else {
    PersonalisationManager::OnRequestPersonalisationScreenShow.Subscribe(*this, &Menu46::ShowPersonalisationScreen);
    PersonalisationManager::OnRequestPersonalisationScreenHide.Subscribe(*this, &Menu46::HidePersonalisationScreen);
    // Returns without choosing a screen: SplashInitAds opens the menu once consent is done. A
    // low-memory device skips both and falls through to the menu.
    if (!Config::lowMemoryDevice) return AskForConsent();
    Config::MenuOnce = true;
  }
  SelectUi(ScreenType::Menu);
}

void Menu46::AskForConsent() {
  // The flow may finish after this menu is gone, hence the Ref, tested before use; MenuOnce is set
  // either way.
  const auto onComplete = [menu = Ref<Menu46>(this)] {
    Config::MenuOnce = true;
    if (menu) menu->StartRoutine(menu->SplashInitAds());
  };
  PersonalisationManager::instance->DoAuthFlow(onComplete, false, "Loading");
}

Routine Menu46::SplashInitAds() {
  SelectUi(ScreenType::SplashLoading);
  co_await NextFrame();
  if (AdMob_Manager::instance) AdMob_Manager::instance->LoadInterstitialAd(false, true);
  if (Config::enableStartupInterstitial) {
    // Ends as soon as an ad is ready or after 7 real seconds, so a missing ad delays the menu but
    // doesn't block it.
    for (float waited = 0; !IsInterstitialReady() && waited < LongestInterstitialWait; waited += Clock::RealDelta())
      co_await NextFrame();
    if (IsInterstitialReady()) ShowMenuInterstitialIfWanted();
  }
  co_await NextFrame();
  SelectUi(ScreenType::Menu);
}

bool Menu46::ShowMenuInterstitialIfWanted() {
  // With PubHz at 3 the counts 0, 3 and 6 are due. PubHz must not be 0.
  const bool due = Config::nbMissionMenu % Config::PubHz == 0;
  // Leaves the count alone, so the ad stays due for the next call.
  if (due && !IsInterstitialReady()) return false;
  if (due) AdMob_Manager::instance->ShowInterstitialAd(true, 0);
  ++Config::nbMissionMenu;
  return due;
}

void Menu46::OnFrame() {
  if (StepLoading == LoadingStep::Loading) PollLoading();
  if (Input::WasPressed(Key::Escape)) OnBackKey();
}

void Menu46::OnBackKey() {
  // SplashLoading and AdUnpersonalised ignore the key, so it can't skip the splash or the consent.
  // On Quit it takes the default and returns to the menu, as a No does.
  switch (activeScreen) {
    case ScreenType::SplashLoading:
    case ScreenType::AdUnpersonalised:
    case ScreenType::None: return;
    case ScreenType::Loading: return OnClickPlayAbort();
    case ScreenType::Menu:
      if (PageBack && PageBack->Object().IsActive()) return PageBack->Clicked.Raise();
      return ClickTo(ScreenType::Quit);
    default: return ClickTo(ScreenType::Menu);
  }
}

// Screens

void Menu46::SelectUi(std::string_view name) {
  // None stays the last value, so that the loop meets every screen.
  for (int value = 0; value <= static_cast<int>(ScreenType::None); ++value) {
    // The name None matches too, and hides the current screen without showing another.
    const auto ui = static_cast<ScreenType>(value);
    if (NameOf(ui) == name) return SelectUi(ui);
  }
}

void Menu46::SelectUi(ScreenType ui, bool wantActive) {
  // Hiding comes first because Pub and Quit share uiPub: in the other order, going from one to the
  // other would switch it off again. activeScreen changes last, since this line needs the old
  // value.
  if (wantActive) SetRoots(activeScreen, false);
  SetRoots(ui, wantActive);
  if (wantActive) OnShown(ui);
  activeScreen = ui;
}

void Menu46::ClickTo(ScreenType ui) {
  PlayClick();
  SelectUi(ui);
}

void Menu46::SetRoots(ScreenType ui, bool on) {
  const auto set = [](std::initializer_list<Ref<Node>> roots, bool active) {
    for (const Ref<Node>& root : roots) {
      if (root) root->SetActive(active);
    }
  };
  switch (ui) {
    case ScreenType::Menu: return set({my3DModel, uiMenu, uiMissionInfo}, on);
    case ScreenType::About: return set({uiAbout}, on);
    case ScreenType::Debug: return set({uiDebug}, on);
    case ScreenType::Option: return set({uiOption}, on);
    case ScreenType::Buy: return set({uiBuy}, on);
    case ScreenType::SplashLoading: return set({uiSplashLoading}, on);
    // BtGo and BtPleasewait go off on entry as well as on exit, so neither is left over from an
    // earlier load.
    case ScreenType::Loading: set({BtGo, BtPleasewait}, false); return set({uiLoading, Loading->Object()}, on);
    // Pub and Quit each switch off the other's part of the uiPub they share.
    case ScreenType::Pub: set({uiPubQuit}, false); return set({uiPub, uiPubZav}, on);
    case ScreenType::Quit: set({uiPubZav}, false); return set({uiPub, uiPubQuit}, on);
    case ScreenType::AdUnpersonalised: return set({uiAdUnpersonalised}, on);
    case ScreenType::None: return;
  }
}

void Menu46::OnShown(ScreenType ui) {
  background->Image = ui == ScreenType::Menu || ui == ScreenType::SplashLoading ? background1 : background2;
  switch (ui) {
    case ScreenType::Menu: return OpenMenu();
    case ScreenType::About: return FirebaseAnalyticsManager::LogScreen("About");
    case ScreenType::Debug: return FirebaseAnalyticsManager::LogScreen("Debug");
    case ScreenType::Option: return FirebaseAnalyticsManager::LogScreen("Option");
    case ScreenType::Buy:
      if (const Ref<ShopUI> shop = uiBuy->GetInChildren<ShopUI>())
        shop->OnCloseCallback.Subscribe(*this, &Menu46::onClickBack);
      return;
    case ScreenType::Loading: return OpenLoading();
    case ScreenType::Pub: return OpenPromotions("TopGame");
    case ScreenType::Quit:
      uiPubQuitYN->SetActive(!showRate);
      uiPubQuitYNR->SetActive(showRate);
      return OpenPromotions("Backscreen");
    default: return;
  }
}

void Menu46::OpenMenu() {
  // Coming back from another screen finds the music still playing and leaves it alone; after a
  // load it picks up at the position OpenLoading stored.
  if (const Ref<SoundSource> music = Object().Get<SoundSource>(); music && !music->IsPlaying() && !Config::muteAll) {
    music->Seek(Config::AudioTime);
    music->Play();
  }
  // OpenPromotions sets the flag when it asks for tall banners, so the square ones are requested
  // again just on the first return to the menu.
  if (std::exchange(HaveToRefreshAdsBackscreen, false)) ZAV_Manager::RefreshBanners(ZAVAdSize::Square);
  txtCashMenu->Text = txtCash->Text = Progress::CoinsText();
  BadgeAnim->SetActive(true);
  FirebaseAnalyticsManager::LogScreen("Main Menu");
}

void Menu46::OpenPromotions(const char* screenName) {
  HaveToRefreshAdsBackscreen = true;
  ZAV_Manager::RefreshBanners(ZAVAdSize::Tall);
  FirebaseAnalyticsManager::LogScreen(screenName);
}

// Leaves activeScreen as it was, so the back key stays ignored until the next SelectUi.
void Menu46::HidePersonalisationScreen() { uiAdUnpersonalised->SetActive(false); }

// Buttons

void Menu46::onClickPub() {
  if (!Config::lowMemoryDevice) return ClickTo(ScreenType::Pub);
  PlayClick();
  RatingPopupManager::OpenMoreGamesLink();
}

void Menu46::onClickQuitYes() { Game::Current().RequestQuit(); }

void Menu46::onClickQuitRate() {
  PlayClick();
  FirebaseAnalyticsManager::LogEvent(DrovixEventCategory::REFERRAL_SHARE, "backscreen_rate");
  RatingPopupManager::OpenRateLinkURL();
}

void Menu46::onClickFB() { Share(Socials::Facebook); }

void Menu46::onClickYT() { Share(Socials::Youtube); }

void Menu46::onClickINSTA() { Share(Socials::Instagram); }

void Menu46::onClickAdUnpersonalised() { PersonalisationManager::instance->OnContinueButtonClicked(); }

// Options

void Menu46::FillOptions() {
  // Silently, since this copies Config into the toggles, and the click handlers would store it
  // back and play a click.
  optSound->SetOnSilently(Config::muteAll);
  optGreenBlood->SetOnSilently(Config::greenBlood);
  optAimHelper->SetOnSilently(Config::AimHelper);
}

void Menu46::StoreOption(const Toggle& toggle, bool& setting, const char* key) {
  setting = toggle.IsOn();
  Preferences::SetInt(key, setting);
  PlayClick();
}

void Menu46::onClickOptionSound() {
  StoreOption(*optSound, Config::muteAll, "muteall");
  Listener::SetPaused(Config::muteAll);
  if (Config::MyAudioClic) Config::MyAudioClic->IgnoreListenerPause = !Config::muteAll;
}

void Menu46::onClickGreenBlood() { StoreOption(*optGreenBlood, Config::greenBlood, "greenblood"); }

void Menu46::onClickAimHelper() { StoreOption(*optAimHelper, Config::AimHelper, "aimassist"); }

// Loading the world

void Menu46::OpenLoading() {
  ZAV_Manager::RefreshBanners(ZAVAdSize::Tall);
  if (AdEventCaller::instance) AdEventCaller::instance->ShowLoadingScreenAdBanner();
  countLoading = 0;
  StepLoading = LoadingStep::Loading;
  if (const Ref<SoundSource> music = Object().Get<SoundSource>()) {
    // Read before Stop, and only while playing, so a muted session keeps the last position.
    if (music->IsPlaying()) Config::AudioTime = music->Time();
    music->Stop();
  }
  StartRoutine(AsyncStartFreeFlightLoad());
}

Routine Menu46::AsyncStartFreeFlightLoad() {
  Background::SetPriority(LoadingPriority::High);
  // Gives the loading screen a few frames to appear; loadingLevel stays null meanwhile, which
  // PollLoading and PrepareForPlay allow for.
  co_await WaitFrames(5);
  loadingLevel = Scenes::LoadAsync(WorldScene);
  loadingLevel->AllowActivation = false;
}

void Menu46::PollLoading() {
  countLoading += Clock::RealDelta();
  if (countLoading >= LeastLoadingSeconds && loadingLevel && loadingLevel->Progress >= LoadedProgress) {
    BtGo->SetActive(true);
    Loading->Object().SetActive(false);
    StepLoading = LoadingStep::Ready;
    return;
  }
  // One step per 0.2 s: 0.5 s gives phase 2 and three dots, 0.7 s is back at phase 0 and one dot.
  // The label is written only when the phase changes, and the initial -1 makes the first poll
  // write.
  const int phase = FloorToInt(countLoading / 0.2f) % 3;
  if (std::exchange(lastDotCount, phase) != phase) Loading->Text = "加载中" + std::string(phase + 1, '.');
}

void Menu46::OnClickPlay() {
  HideBanners();
  BtGo->SetActive(false);
  BtPleasewait->SetActive(true);
  BtHome->SetActive(false);
  StartRoutine(PrepareForPlay());
}

Routine Menu46::PrepareForPlay() {
  // Lets BtPleasewait be drawn before the scene change takes over.
  co_await NextFrame();
  if (loadingLevel) {
    Background::SetPriority(LoadingPriority::Normal);
    loadingLevel->AllowActivation = true;
  } else {
    Log::Error("loadingLevel was null when preparing for play.. falling back to non-async level load");
    Scenes::Load(WorldScene);
  }
}

void Menu46::OnClickPlayAbort() {
  HideBanners();
  // Comes before the load is dropped, so that one still waiting out its frames cannot start after
  // the abort.
  StopAllRoutines();
  if (loadingLevel) std::exchange(loadingLevel, {})->Abandoned = true;
  Background::SetPriority(LoadingPriority::Normal);
  Scenes::Load(MenuScene);
}

}  // namespace game
