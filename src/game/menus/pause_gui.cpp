/*
 * Pauses and resumes the game and edits its settings from the pause dialog. askForPause looks at
 * Config::Step and hands over to Pause, which keeps the old step in LastStep, or to Resume, which
 * puts it back. InitPauseDiag fills the widgets from Config and Preferences before the dialog
 * shows, and the click handlers carry changes the other way, storing them and passing them on to
 * the managers.
 */
#include "game/menus/pause_gui.h"

#include "engine/audio/sound.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/core/manage_mission.h"
#include "game/core/police/police_mission_manager.h"
#include "game/core/scene_flow.h"
#include "game/player/control_manager.h"
#include "game/services/promotion/zav_manager.h"
#include "game/world/manage_quality.h"

namespace game {
namespace {

using Mode = Config::PlayerControlEnum;

bool IsDriving() { return Config::PlayerControl == Mode::Car || Config::PlayerControl == Mode::Boat; }

bool IsFlying() { return Config::PlayerControl == Mode::Airplane || Config::PlayerControl == Mode::Helicopter; }

/// The graphics level as 0, 0.5 or 1.
float QualityLevel() { return (static_cast<int>(Config::Quality) + 1) / 2.f; }

const char* QualityText() {
  constexpr const char* texts[] = {"画质：低", "画质：中", "画质：高"};
  // The enum starts at -1 for the low level, so adding 1 gives the index.
  return texts[static_cast<int>(Config::Quality) + 1];
}

}  // namespace

void PauseGui::askForPause() {
  switch (Config::Step) {
    case GameStepEnum::Lost: return Listener::SetPaused(true);
    case GameStepEnum::Paused: return Resume();
    case GameStepEnum::Init:
    case GameStepEnum::Playing:
    case GameStepEnum::Ready:
    case GameStepEnum::ReservedStart:
    case GameStepEnum::ReservedChoice: return Pause();
    default: return;
  }
}

void PauseGui::Pause() {
  PlayClick();
  // askForPause doesn't come here while Paused, so LastStep can't become Paused and Resume has a
  // step to go back to.
  Config::LastStep = std::exchange(Config::Step, GameStepEnum::Paused);
  FreezeGame(true);
  InitPauseDiag();
  Config::MyManageDialog->showPause(true);
  GunsManager& guns = *Config::MyGunsManager;
  if (Config::PlayerControl == Mode::Character && guns.AimStatus == GunsManager::AimEnum::Aiming)
    guns.SetInputAim(GunsManager::AimEnum::Aimed);
}

void PauseGui::Resume() {
  PlayClick();
  FreezeGame(false);
  // Playing comes back as Playing, but ReservedStart comes back as Init.
  Config::Step = Config::LastStep == GameStepEnum::ReservedStart ? GameStepEnum::Init : Config::LastStep;
  Config::MyManageDialog->showPause(false);
  ZAV_Manager::RefreshBanners(ZAVAdSize::Square);
}

void PauseGui::InitPauseDiag() {
  imgCtrlGyro->Object().SetActive(IsDriving() || IsFlying());
  imgCtrlWheel->Object().SetActive(IsDriving());
  // Flying offers tilt or buttons, so a saved Wheel shows as Buttons there. Passing false keeps
  // Config::PadMode, and Wheel is back at the next pause in a car.
  const bool offered = IsDriving() || (IsFlying() && Config::PadMode == PadModeEnum::Tilt);
  ChoosePad(offered ? Config::PadMode : PadModeEnum::Buttons, false);
  optLefthand->Interactable = !IsFlying();
  optLefthand->SetOnSilently(!IsFlying() && (IsDriving() ? Config::leftHand_Vehicle : Config::leftHand_Character));

  UpdateQualitySlider();
  sliderAimSensitivity->SetValueSilently(Preferences::GetFloat("aimsensitivity", 1));
  ShowSensitivity();
  if (Config::MyMissionPolice->CurrentMission) {
    txtRetry->Text = "中止任务";
  } else {
    txtRetry->Text = Config::MissionStep == MissionStepEnum::Running ? "重试任务" : "重生";
  }
}

void PauseGui::ChoosePad(PadModeEnum mode, bool save) {
  // In the order of PadModeEnum, whose value is the index.
  constexpr const char* texts[] = {"控制：陀螺仪", "控制：按钮", "控制：方向"};
  imgCtrlGyro->Image = mode == PadModeEnum::Tilt ? ctrlGyro1 : ctrlGyro2;
  imgCtrlButton->Image = mode == PadModeEnum::Buttons ? ctrlButton1 : ctrlButton2;
  imgCtrlWheel->Image = mode == PadModeEnum::Wheel ? ctrlWheel1 : ctrlWheel2;
  textControl->Text = texts[static_cast<int>(mode)];
  if (save) {
    Config::PadMode = mode;
    Preferences::SetInt("pad", static_cast<int>(mode));
  }
  // Runs without save too, when Config::PadMode still holds the earlier choice.
  Config::MyControl->SetPad();
}

// Flag and key are chosen by the same test, so driving and the rest keep separate preferences.
// InitPauseDiag locks the toggle in flight, where the character's setting would otherwise be the
// one changed.
void PauseGui::onClickOptionLefthand() {
  (IsDriving() ? Config::leftHand_Vehicle : Config::leftHand_Character) = optLefthand->IsOn();
  Preferences::SetInt(IsDriving() ? "lefthand_vehicle" : "lefthand_character", optLefthand->IsOn());
  Config::MyControl->SetLeftMode();
}

void PauseGui::UpdateQualitySlider() {
  sliderQuality->SetValueSilently(QualityLevel());
  textQuality->Text = QualityText();
}

void PauseGui::onClick_Quality() {
  const float value = sliderQuality->Value();
  // The outer thirds are Low and High: 0.2 is Low, 0.5 Medium, 0.9 High. The bounds themselves
  // count as Medium.
  const QualityEnum level =
      value < 1.f / 3 ? QualityEnum::Low : (value > 2.f / 3 ? QualityEnum::High : QualityEnum::Medium);
  // Dragging within one third keeps the level, so SetQuality isn't repeated.
  if (std::exchange(Config::Quality, level) != level) Config::MyQuality->SetQuality(QualityLevel(), false, false);
  Preferences::SetInt("quality", static_cast<int>(Config::Quality));
  Preferences::Save();
  textQuality->Text = QualityText();
}

void PauseGui::OnClickQualityUp() {
  // Settles Config::Quality first; the slider then jumps to it, from 0.8 to 1 for High.
  onClick_Quality();
  UpdateQualitySlider();
}

void PauseGui::OnClickAimSensitivity() {
  Config::MyGunsManager->AIM_Sensibility_Coef = sliderAimSensitivity->Value();
  Preferences::SetFloat("aimsensitivity", sliderAimSensitivity->Value());
  ShowSensitivity();
}

void PauseGui::ShowSensitivity() { txtAimSensi->Text = "瞄准灵敏度：" + Fixed(sliderAimSensitivity->Value(), 1); }

void PauseGui::onClick_Retry() {
  // The dialog is open, so Step is Paused and this resumes the game before the mission is lost.
  askForPause();
  Config::LostDirectShow = true;
  Config::MyAirplaneMaps->LostExplication = "您已决定重生";
  Config::MyMissionPolice->DestroyInstantPrefab = true;
  Config::myMissionManager->LostMission();
}

void PauseGui::onClick_Home() { LeaveFor(MenuScene); }

}  // namespace game
