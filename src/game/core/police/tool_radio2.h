#pragma once

#include <memory>
#include <vector>

#include "engine/ui/pointer.h"
#include "game/core/config.h"

namespace game {

/// The radio on a vehicle's panel. It blinks and speaks to invite the player, and a tap asks for a call-out.
/// Its node carries its picture and its bip.
class ToolRadio2 : public PointerTarget {
 public:
  float TimeBeforeMissionAwake = 20;  // seconds until the first offer
  int TimeBeforeMissionAfterOK = 35;  // seconds between offers, on average
  int TimeBeforeMissionRD = 10;       // their spread
  std::vector<Sound> audioAskMission, audioLaunchMission;
  Sprite textureOn, textureOff;
  Ref<SoundSource> audioRadio;
  Ref<Node> TutoRadio, TutoLabel, TutoMissionBusy;
  Ref<Label> DebugText;

  float TimeBeforeMission = 0;
  bool AlreadyLaunchMission = false;

  void OnPointerDown(const PointerEvent&) override;
  void LaunchMission();
  void AskPlayerForMission();
  void PlayRadioBip();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void DrawNextWait();
  /// Returns how long the voice speaks.
  float Speak(const std::vector<Sound>& voices, int& last);
  void SetLit(bool on);
  Routine Offer();
  Routine Talk(float seconds);
  Routine Answer();
  Routine ShowBusy();

  Ref<Picture> imageButton;
  Ref<SoundSource> thisAudio;
  int lastAskMission = -1, lastLaunchMission = -1;
};

}  // namespace game
