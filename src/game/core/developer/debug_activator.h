#pragma once

#include <memory>

#include "game/core/config.h"

namespace engine {
struct TextPrompt;
}

namespace game {

class Menu46;

/// Asks for the developer password after many taps on the main menu, and serves the developer screen's buttons.
class DebugActivator : public Component {
 public:
  Ref<Menu46> myMenu;
  int TapsToPrompt = 20;
  int PasswordAttemptsPerSession = 3;  // one more wrong password than this locks the prompt

  /// A setting of the build.
  static std::string_view Password();

  void OnClickMediationTest();
  void OnClickResetAll();
  void OnClickToggleDebugMode();
  void OnClickToggleDebugSpawnPoliceStation();
  void OnClickToggleDebugLowMemory();
  void OnClickToggleFPSShow();

 private:
  void OnEnable() override { TotalTaps = 0; }
  void OnFrame() override;
  void Prompt();
  void JudgePassword();

  int TotalTaps = 0, PasswordAttempts = 0;
  std::shared_ptr<TextPrompt> Keyboard;
};

}  // namespace game
