#pragma once

#include <string>

#include "game/core/config.h"
#include "game/core/instructor.h"

namespace game {

/// The panel that mission scripts drive: an instruction, two scores, a progress bar and a checklist line.
class MissionGui : public Component {
 public:
  Ref<Node> CanvasInstruction;
  Ref<Label> InstructionText;
  Ref<SoundSource> audioType;
  std::string msgInstruction;
  bool isInstruction = false;

  Ref<Animator> checkAnim;  // draws the tick
  Ref<Label> checkListTexte, scoreTexte, scoreTexte2;
  Ref<Node> CanvasChecklist, CanvasLabel, CanvasLabel2, CanvasLabel3, CanvasProgress;
  Ref<Node> SeuilStarFollow, SeuilStarSatisfied, SeuilNearGround;  // threshold marks on the bar
  Ref<Picture> progressBar, progressBarLabel, progressBarJauge;
  Ref<Node> progressGraduation;
  Sprite spriteContent, spritePasContent, spriteDistance, spritePasDistance, spriteNearGround, spritePasNearGround;
  Sprite spriteSpeed, spriteHealth, spriteWater;
  Sprite spriteJaugeRed, spriteJaugeBlue, spriteJaugeBlanche;
  Ref<Label> txtLabel3;
  Ref<Picture> spriteLabel3;

  /// Shows the blocks of the current mission's kind, or hides the panel.
  void ActiveMission(bool yes);
  /// It goes `time` seconds after the call, the delay included; with 0 it stays until replaced.
  void SetInstruction(const std::string& msg, float time, float delay);
  void InstructionEnd();
  void SetScore(const std::string& msg);
  void SetScore2(const std::string& msg);
  void SetProgressBar(float v);
  /// Chooses the bar's icon and gauge: "content", "pascontent", "distance", "pasdistance", "nearground",
  /// "pasnearground", "speed", "health", "water" or "signal".
  void SetProgressBarLabel(std::string_view label);
  void SetLabel3(bool yes);
  void SetNewCheck(const std::string& msg);
  void SetCheckOK();
  void SetCheckAllOK();

 private:
  void OnFrame() override;

  Typewriter typewriter;
  float countTotalInstruction = 0, delayInstruction = 0, countDelayInstruction = 0;  // seconds
};

}  // namespace game
