/*
 * Switches the world's screens, mostly by trading CanvasIngame for CanvasMenu and one menu screen.
 * Pause, loading and results go through ShowOverlay, the wardrobes through ShowWardrobe. The shop
 * and the rank screen instead lie over whatever is open: Interrupt stops the clock and keeps the
 * former Config::Step in LastStep until they close. Config::Step also tells CloseChoosers which
 * chooser to cancel.
 */
#include "game/core/manage_dialog.h"

#include "engine/audio/sound.h"
#include "engine/ui/canvas.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/core/airplane_maps.h"
#include "game/core/debrief.h"
#include "game/core/hud/map_gui.h"
#include "game/core/hud/mission_gui.h"
#include "game/core/progress.h"
#include "game/core/ranks/rank_badge_ui.h"
#include "game/core/ranks/rank_ui.h"
#include "game/core/scene_flow.h"
#include "game/core/utils.h"
#include "game/menus/pause_gui.h"
#include "game/menus/shop_ui.h"
#include "game/menus/unlocks/avatar_ui.h"
#include "game/menus/unlocks/guns_ui.h"
#include "game/menus/unlocks/selection_ui.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/player/police_department_scene.h"
#include "game/world/manage_quality.h"

// The screens. The enter and leave buttons are in manage_dialog_boarding.cpp.
namespace game {
namespace {

AirplaneMaps& Maps() { return *Config::MyAirplaneMaps; }

void ShowControls(bool yes) { Config::MyControl->CanvasAllControl->SetActive(yes); }

void ShowHeadquartersCanvases(bool yes) {
  // Without an interior this does nothing, so the pause can call it from the city too.
  if (const auto interior = Maps().MyPoliceDepartmentScene) interior->ShowCanvasAll(yes);
}

/// Stops the game for the shop or the rank screen, or takes it up again.
void Interrupt(GameStepEnum step, bool yes) {
  Clock::SetScale(yes ? 0 : 1);
  if (yes) {
    // LastStep is a single slot: opening the shop over the weapons stores Guns there, and closing
    // it puts Guns back in Step. LastStep keeps its value after that, which showShop relies on.
    Config::LastStep = std::exchange(Config::Step, step);
  } else {
    Config::Step = Config::LastStep;
    ResumeSound();
    Maps().AudioMusic->IgnoreListenerPause = false;
  }
}

void PlayMusicAlone() {
  SoundSource& music = *Maps().AudioMusic;
  // Pausing the listener silences the rest of the game, and the flag exempts the music. It goes on
  // from the position that FadeMusicOut noted, so the shop and the rank screen share one place in
  // the track.
  Listener::SetPaused(true);
  music.IgnoreListenerPause = true;
  music.Volume = Maps().AudioMusicVolume;
  music.Seek(Config::AudioTime);
  music.Play();
}

void FadeMusicOut(Component& owner) {
  Config::AudioTime = Maps().AudioMusic->Time();
  owner.StartRoutine(Utils::AudioFadeOut(Maps().AudioMusic, 0.5f, false));
}

}  // namespace

void ManageDialog::OnCreate() { Config::MyManageDialog = this; }

void ManageDialog::OnStart() {
  CanvasUI->SetActive(true);
  CanvasIngame->SetActive(true);
  for (const Ref<Node>& canvas : {CanvasMenu, CanvasShop, CanvasRank, CanvasSelection, CanvasAvatar, CanvasGuns,
                                  PoliceMissionUI, CanvasPoliceStation, CanvasSearch})
    canvas->SetActive(false);
  Maps().FreeflightVehicleDistance = -1;
  // The status starts as Unknown, so None counts as a change here and the buttons are really
  // hidden; with equal values the call would return at once.
  GetInOutCarUI(GetInOutStatusEnum::None);
  RefreshCoinUI();
}

// The labels do not follow Progress by themselves, so whatever changes the stars or the coins has
// to call this.
void ManageDialog::RefreshCoinUI() {
  txtStarsMenu->Text = Progress::StarsText();
  txtCashMenu->Text = Progress::CoinsText();
}

void ManageDialog::HideSmallCanvases() {
  for (const Ref<Node>& canvas : {CanvasPoliceStation, CanvasSearch, CanvasUnlockGuns}) canvas->SetActive(false);
}

// Pause, loading and results

void ManageDialog::ShowOverlay(Node& screen, bool yes) {
  // With `yes` false the comparison no longer matters and the five overlays go off together,
  // whichever `screen` is.
  for (const Ref<Node>& overlay : {PauseUI, LostUI, WinUI, LoadingMission, PauseLowFpsUI})
    overlay->SetActive(yes && overlay == &screen);
  HideSmallCanvases();
  CanvasMenu->SetActive(yes);
  CanvasIngame->SetActive(!yes);
  ShowControls(!yes);
}

void ManageDialog::showPause(bool yes) {
  ShowOverlay(*PauseUI, yes);
  // Must follow ShowOverlay, which has just shown the controls again when the pause ends; while
  // isDecroching is set they stay hidden.
  if (Config::MyCamera->isDecroching) ShowControls(false);
  // Leaving the pause with the warning unanswered counts as a refusal.
  if (!yes && lowMemoryWarning->IsActiveSelf()) CancelQualityChangeLowMemory();
  ShowHeadquartersCanvases(!yes);
}

void ManageDialog::showLoadingMission(bool yes) { ShowOverlay(*LoadingMission, yes); }

void ManageDialog::showLost(bool yes) {
  ShowOverlay(*LostUI, yes);
  ShowHeadquartersCanvases(!yes);
}

void ManageDialog::showWin(bool yes) {
  ShowOverlay(*WinUI, yes);
  if (!yes) RefreshCoinUI();
}

void ManageDialog::showPauseLowFps(bool yes) {
  // This screen can come up over the game or over a menu, so opening notes which was live and
  // closing brings that one back: opened over a menu, it leaves CanvasMenu on and CanvasIngame
  // off. ShowOverlay would go back to the game in both cases.
  if (yes) {
    wasIngameBeforeLowFps = CanvasIngame->IsActiveSelf();
    wasMenuBeforeLowFps = CanvasMenu->IsActiveSelf();
  }
  CanvasMenu->SetActive(yes || wasMenuBeforeLowFps);
  CanvasIngame->SetActive(!yes && wasIngameBeforeLowFps);
  PauseLowFpsUI->SetActive(yes);
}

void ManageDialog::OnCickPauseBT() { pauseMenu->askForPause(); }

void ManageDialog::OnCickGarageBT() { LeaveFor(GarageScene); }

// Choosers

void ManageDialog::showSelectionUI(bool yes) {
  // Leaves Config::Step alone: OnClickGoSelection sets it before the call and HideSelection resets
  // it.
  CanvasAvatar->SetActive(false);
  CanvasGuns->SetActive(false);
  HideSmallCanvases();
  CanvasSelection->SetActive(yes);
  CanvasMenu->SetActive(yes);
  CanvasIngame->SetActive(!yes);
  if (yes) Maps().audioAirmove->Play();
  mySelection->showSelection(yes);
}

void ManageDialog::ShowWardrobe(Node& screen, GameStepEnum step, bool yes) {
  Config::Step = yes ? step : GameStepEnum::Ready;
  for (const Ref<Node>& canvas : {CanvasSelection, CanvasAvatar, CanvasGuns})
    canvas->SetActive(yes && canvas == &screen);
  CanvasMenu->SetActive(yes);
  CanvasIngame->SetActive(!yes);
  ShowHeadquartersCanvases(!yes);
  if (!yes) RefreshCoinUI();
}

void ManageDialog::OnClickAvatar(bool yes) {
  // The step is checked on opening alone, because while the screen is open it is Avatar and the
  // closing call still has to pass.
  if (yes && !Config::IsPlayingOrReady()) return;
  ShowWardrobe(*CanvasAvatar, GameStepEnum::Avatar, yes);
  AvatarManager::MyAvatarUI->showAvatarUI(yes);
}

void ManageDialog::OnClickGuns(bool yes) {
  if (yes && !Config::IsPlayingOrReady()) return;
  ShowWardrobe(*CanvasGuns, GameStepEnum::Guns, yes);
  Config::MyGunsManager->MyGunsUI->showGunsUI(yes);
}

void ManageDialog::OnClickDebrief(bool yes) {
  const Ref<PoliceDepartmentScene> interior = Maps().MyPoliceDepartmentScene;
  // The board belongs to the interior, so without one neither opening nor closing does anything.
  if (!interior || (yes && !Config::IsPlayingOrReady())) return;
  Config::Step = yes ? GameStepEnum::Debrief : GameStepEnum::Ready;
  CanvasMenu->SetActive(yes);
  CanvasIngame->SetActive(!yes);
  interior->MyDebrief->showDebrief(yes);
  interior->ShowCanvasButtons(!yes);
}

void ManageDialog::CloseChoosers() {
  switch (Config::Step) {
    case GameStepEnum::Selection: return HideSelection(false);
    case GameStepEnum::Guns: return OnClickGuns(false);
    case GameStepEnum::Avatar: return OnClickAvatar(false);
    case GameStepEnum::Debrief: return OnClickDebrief(false);
    default: return;
  }
}

// The shop and the ranks

void ManageDialog::OnCickShopBT(bool yes) {
  // Ignores a call that would change nothing. A second opening would make Interrupt store Shop in
  // LastStep, and closing would then return to the shop's own step.
  if (yes == (Config::Step == GameStepEnum::Shop)) return;
  Interrupt(GameStepEnum::Shop, yes);
  showShop(yes);
  if (yes) {
    HideSmallCanvases();
    if (!Config::muteAll && !Maps().AudioMusic->IsPlaying()) PlayMusicAlone();
  } else {
    RefreshCoinUI();
    mySelection->RefreshList();
    if (!Maps().IsInHeadquarters()) FadeMusicOut(*this);
  }
}

void ManageDialog::showShop(bool yes) {
  CanvasShop->SetActive(yes);
  if (yes) {
    // Closing from within the shop comes back through OnCickShopBT(false), which restores the
    // step, the clock and the sound.
    CanvasShop->GetInChildren<ShopUI>()->OnCloseCallback.Subscribe(*this, &ManageDialog::OnCickShopHideCallback);
  } else if (Config::LastStep == GameStepEnum::Guns) {
    // The shop was opened over the weapons, whose own coin display has to catch up.
    Config::MyGunsManager->MyGunsUI->RefreshUICoinsDefault();
  } else if (Config::LastStep == GameStepEnum::Avatar) {
    AvatarManager::MyAvatarUI->RefreshUICoinsDefault();
  }
}

void ManageDialog::OnCickShopHideCallback() { OnCickShopBT(false); }

void ManageDialog::OnCickRankBT(bool yes) {
  if (yes == (Config::Step == GameStepEnum::Rank)) return;
  Interrupt(GameStepEnum::Rank, yes);
  if (!yes) {
    FadeMusicOut(*this);
  } else if (!Config::muteAll) {
    PlayMusicAlone();
  }
  showRank(yes);
  HideSmallCanvases();
}

void ManageDialog::showRank(bool yes) {
  CanvasRank->SetActive(yes);
  if (yes) CanvasRank->GetInChildren<RankUI>()->OnCloseCallback.Subscribe(*this, &ManageDialog::OnCickRankHideCallback);
}

void ManageDialog::OnCickRankHideCallback() { OnCickRankBT(false); }

// Prompts

void ManageDialog::OnClickPoliceStation1BT() {
  PlayClick();
  HideSmallCanvases();
  CanvasPoliceStation->SetActive(true);
}

void ManageDialog::OnClickPoliceStation2BT(bool yes) {
  PlayClick();
  CanvasPoliceStation->SetActive(false);
  if (yes) Maps().ChangeScene(AirplaneMaps::SceneStatusEnum::PoliceDepartment);
}

void ManageDialog::showUnlockItem(int mode) {
  PlayClick();
  HideSmallCanvases();
  CanvasUnlockGuns->SetActive(true);
  TxtUnlockGuns->Text = mode == 1 ? "解锁新武器？" : "解锁新衣服？";
  // Kept while the question is open: a yes leaves it in place for the change of scene, a no sets
  // it back to 0.
  Maps().PoliceStationDirectShowItem = mode;
}

void ManageDialog::OnClickUnlockGunBT(bool yes) {
  PlayClick();
  CanvasUnlockGuns->SetActive(false);
  Maps().myBadgeUI->StopInstruction();
  if (yes) {
    Maps().ChangeScene(AirplaneMaps::SceneStatusEnum::PoliceDepartment);
  } else {
    Maps().PoliceStationDirectShowItem = 0;
  }
}

void ManageDialog::showLowMemoryWarning(bool yes, float wantedQuality) {
  lowMemoryWarning->SetActive(yes);
  lowMemoryWantedQuality = wantedQuality;
}

void ManageDialog::AllowQualityChangeLowMemory() {
  lowMemoryWarning->SetActive(false);
  Config::MyQuality->SetQuality(std::exchange(lowMemoryWantedQuality, 0), false, true);
}

void ManageDialog::CancelQualityChangeLowMemory() {
  showLowMemoryWarning(false, 0);
  Config::Quality = QualityEnum::Low;
  pauseMenu->UpdateQualitySlider();
}

void ManageDialog::showAchievement() { CallAfter(3, &ManageDialog::ShowAchievmentNow); }

void ManageDialog::ShowAchievmentNow() {
  // Raised when the achievement appears, not three seconds earlier when it was asked for.
  activeAchievement = true;
  Spawn(Resources::Load("Achievement"));
}

void ManageDialog::hideAchievment() { activeAchievement = false; }

// The HUD's layouts

void ManageDialog::MissionPoliceStart() {
  PoliceMissionUI->SetActive(true);
  RankBadge->SetActive(false);
  myMap->Hide(true);
  HideSmallCanvases();
}

void ManageDialog::MissionPoliceEnd() {
  PoliceMissionUI->SetActive(false);
  // In the headquarters the map and the badge stay hidden; ChangeScene(true) brings them back.
  if (Maps().IsInHeadquarters()) return;
  myMap->Hide(false);
  RankBadge->SetActive(!myMap->isMaxMap);
}

void ManageDialog::ActiveMission(bool yes) {
  myMap->ActiveMission(yes);
  myMissionGui->ActiveMission(yes);
  RankBadge->SetActive(!yes);
}

void ManageDialog::ChangeScene(bool showInfo) {
  RankBadge->SetActive(showInfo);
  myMap->Hide(!showInfo);
}

void ManageDialog::OnClickMapBT() {
  CanvasPoliceStation->SetActive(false);
  CanvasSearch->SetActive(false);
  myMap->OnClick();
  // Read after OnClick, which can change isMaxMap: the badge gives way to a full-size map and to a
  // running mission.
  RankBadge->SetActive(Config::MissionStep == MissionStepEnum::None && !myMap->isMaxMap);
}

}  // namespace game
