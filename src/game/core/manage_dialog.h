#pragma once

#include "game/core/config.h"

namespace game {

class InteractiveObject;
class LoadingMissionGui;
class LostGui;
class MapGui;
class MissionGui;
class NextMission;
class PauseGui;
class SelectionUI;
class VehiclePhysics;
class WinGui;

/// The one owner of the world's screens, which keeps either the in-game layout or one menu screen live. It also
/// drives the enter and leave buttons, counts the distance travelled and pays for it.
class ManageDialog : public Component {
 public:
  Ref<Node> CanvasUI, CanvasMenu, CanvasIngame;
  Ref<Node> PauseUI, LostUI, WinUI, LoadingMission, PauseLowFpsUI, lowMemoryWarning;
  Ref<Node> CanvasShop, CanvasSelection, CanvasAvatar, CanvasGuns, CanvasRank, PoliceMissionUI;
  Ref<Node> CanvasPoliceStation, CanvasSearch, CanvasUnlockGuns;  // the three small prompts

  Ref<LostGui> myLostGui;
  Ref<WinGui> myWinGui;
  Ref<LoadingMissionGui> myLoadingGui;
  Ref<SelectionUI> mySelection;
  Ref<PauseGui> pauseMenu;
  Ref<MapGui> myMap;
  Ref<MissionGui> myMissionGui;
  Ref<NextMission> MyNextMission;

  Ref<Node> GetInCar, GetInCarSimple, GetOutCar, GetJumpOutCar, TimeClock, RankBadge;
  // The choices inside `GetInCar`.
  Ref<Node> GetInCarFreeflight, GetInCarMissionFreeflight, GetInCarMission;
  Ref<Node> GetInCloth, GetInDebrief, GetInGun, GetInShootingTraining;
  Ref<Label> SpeedText, FreeFlight, FreeFlight2, GetInCarName, txtStarsMenu, txtCashMenu, TxtUnlockGuns;
  Template goAddCoins;  // carries a `GiveFreeflightCoins`

  GetInOutStatusEnum currentStatusInterrractCar = GetInOutStatusEnum::Unknown;
  bool activeAchievement = false;

  void showPause(bool yes);
  void showLoadingMission(bool yes);
  void showLost(bool yes);
  void showWin(bool yes);
  void showPauseLowFps(bool yes);
  void showSelectionUI(bool yes);
  void showShop(bool yes);
  void showRank(bool yes);
  /// Offers a visit to 1 the weapons, 2 the clothes.
  void showUnlockItem(int mode);
  void showLowMemoryWarning(bool yes, float wantedQuality);
  void showAchievement();
  void ShowAchievmentNow();
  void hideAchievment();

  void OnClickAvatar(bool yes);
  void OnClickGuns(bool yes);
  void OnClickDebrief(bool yes);
  void OnCickShopBT(bool yes);
  void OnCickShopHideCallback();
  void OnCickRankBT(bool yes);
  void OnCickRankHideCallback();
  void OnClickPoliceStation1BT();
  void OnClickPoliceStation2BT(bool yes);
  void OnClickUnlockGunBT(bool yes);
  void OnClickMapBT();
  void OnCickGarageBT();
  void OnCickPauseBT();
  void AllowQualityChangeLowMemory();
  void CancelQualityChangeLowMemory();

  void MissionPoliceStart();
  void MissionPoliceEnd();
  void ActiveMission(bool yes);
  /// The map and the rank badge show in the city, and not in the headquarters.
  void ChangeScene(bool showInfo);
  void RefreshCoinUI();
  /// Cancels the chooser or the board that is open, if one is.
  void CloseChoosers();

  void GetInOutCarUI(GetInOutStatusEnum status);
  void ResetStatusInterractCar();
  void GetInCarRefreshUI();
  void OnClickGoSelection(bool isMission);
  void HideSelection(bool GO);
  void GoGetInCar();
  void OnClickGetOutCar();
  void OnCLickJumpOutCar();
  void OnClickShootingTraining(bool yes);
  /// The officer has walked away from `interaction`.
  void GetInterractionOut(Ref<InteractiveObject> interaction);
  void AddFreeFlightCoins();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void ShowOverlay(Node& screen, bool yes);
  void ShowWardrobe(Node& screen, GameStepEnum step, bool yes);
  void HideSmallCanvases();
  void OfferVehicle(const VehiclePhysics& vehicle, const char* mode);
  void StepOutOfVehicle();

  float lowMemoryWantedQuality = 0;
  bool wasIngameBeforeLowFps = false, wasMenuBeforeLowFps = false;
  float unpaidDistance = 0;  // kilometres, from getting out until they are paid
};

}  // namespace game
