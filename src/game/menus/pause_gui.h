#pragma once

#include "game/core/config.h"

namespace game {

/// The pause dialog with the in-game settings.
class PauseGui : public Component {
 public:
  Ref<Label> textQuality, textControl, txtRetry, txtAimSensi;
  Ref<Picture> imgCtrlButton, imgCtrlGyro, imgCtrlWheel;
  Sprite ctrlButton1, ctrlButton2, ctrlGyro1, ctrlGyro2, ctrlWheel1, ctrlWheel2;  // 1 is selected
  Ref<Toggle> optLefthand;
  Ref<Slider> sliderQuality, sliderAimSensitivity;

  /// Pauses or resumes, unless another screen is up.
  void askForPause();
  void InitPauseDiag();
  void UpdateQualitySlider();

  void onClick_Resume() { askForPause(); }
  void onClick_Retry();
  void onClick_Home();
  void onClick_Garage() { onClick_Home(); }
  void onClick_ControlGyro(bool save) { ChoosePad(PadModeEnum::Tilt, save); }
  void onClick_ControlButton(bool save) { ChoosePad(PadModeEnum::Buttons, save); }
  void onClick_ControlWheel(bool save) { ChoosePad(PadModeEnum::Wheel, save); }
  void onClickOptionLefthand();
  void onClick_Quality();
  /// The slider was let go: it snaps to its level.
  void OnClickQualityUp();
  void OnClickAimSensitivity();

 private:
  void Pause();
  void Resume();
  void ChoosePad(PadModeEnum mode, bool save);
  void ShowSensitivity();
};

}  // namespace game
