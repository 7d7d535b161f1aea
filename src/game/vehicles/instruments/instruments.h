#pragma once

#include "engine/audio/sound.h"
#include "engine/ui/pointer.h"
#include "game/prelude.h"

// The gauges and switches of the vehicles' panels. An "aiguille" is a needle; its angle counts clockwise.
namespace game {

class CtrlButton;
class CtrlButtonPush;
class EngineTuto;

class ToolAltitude : public Component {
 public:
  bool isSeaLevel = true;  // otherwise it shows the height above the ground
  float seaLevel = 0;
  Ref<Node> rectAiguille;
  Ref<Label> textAltitude;

 private:
  void OnFrame() override;

  float currentAngle = 0;
};

/// A car's condition and fuel.
class ToolDamage : public Component {
 public:
  Ref<Node> rectAiguilleDamage, rectAiguilleFuel;
  Ref<Label> textSpeed;         // the condition, in percent
  Vec2 rangeDamage, rangeFuel;  // a needle's start and sweep, in degrees

  void OnClickRepareCar();

 private:
  void OnEnable() override { avgDamage = avgFuel = 0; }
  void OnFrame() override;

  float avgDamage = 0, avgFuel = 0;
};

/// The artificial horizon.
class ToolHorizontal : public Component {
 public:
  float pitchToYRatio = 1;  // units of the canvas per degree
  Ref<Node> rectCompass;

 private:
  void OnFrame() override;
};

class ToolSpeed : public Component {
 public:
  Ref<Node> rectAiguille;
  Ref<Label> textSpeed;
  bool realSpeed = false;   // the needle follows the speed shown, not its share of the top speed
  Curve rangeAiguille0100;  // degrees by the speed shown
  float avgSpeed = 0, avgSpeed01 = 0;

 private:
  void OnEnable() override { avgSpeed = avgSpeed01 = 0; }
  void OnDisable() override { OnEnable(); }
  void OnFrame() override;
};

/// The aircraft engine's needle and its two buttons, which the engine itself works.
class ToolEngine : public Component {
 public:
  Ref<Node> rectAiguille, goBTStart, goBTStop;
  Ref<EngineTuto> myEngineTuto;

  void OnClickStartEngine(bool on);
  void OnClickStopEngine(bool on);
};

/// The light buttons of every vehicle.
class ToolLights : public Component {
 public:
  Ref<CtrlButton> ctrlButtonLightPosition, ctrlButtonLightLanding, ctrlButtonLightCollision;
  Ref<CtrlButton> ctrlButtonLightPositionHeli, ctrlButtonLightLandingHeli;
  Ref<CtrlButton> ctrlButtonIndicatorLCar, ctrlButtonIndicatorRCar, ctrlButtonLightsCar, ctrlButtonSirenCar;
  Ref<CtrlButtonPush> ctrlButtonBeamCar;

  /// Shows the lights of the vehicle just entered on its buttons.
  void SetCurrentState();
  void OnClickLightPosition(bool on);
  void OnClickLightLanding(bool on);
  void OnClickLightCollision(bool on);
  void OnClickLightPositionHeli(bool on);
  void OnClickLightLandingHeli(bool on);
  void OnClickIndicatorLCar(bool on);
  void OnClickIndicatorRCar(bool on);
  void OnClickLightsCar(bool on);
  void OnClickBeamCar(bool on);
  void OnClickSirenCar(bool on);
};

/// A switch whose node carries its picture and its click.
class CockpitSwitch : public PointerTarget {
 public:
  bool onOff = false;
  Sprite textureOn, textureOff;

 protected:
  void Show(bool on);
  SoundSource& ButtonSound() const { return *Object().Get<SoundSource>(); }
  void Flip(SoundSource& source, const Sound& onClip, const Sound& offClip);

 private:
  void OnDisable() override { Show(false); }
};

class ToolDoors : public CockpitSwitch {
 public:
  Sound clipDoorsOn, clipDoorsOff;
  Ref<SoundSource> audioDoors;

  void SetState() { Flip(*audioDoors, clipDoorsOn, clipDoorsOff); }
  void Reset() { Show(false); }
  void OnPointerDown(const PointerEvent&) override { SetState(); }
};

class ToolSeatbelt : public CockpitSwitch {
 public:
  Sound clipSeatBeltOn, clipSeatBeltOff;
  Ref<SoundSource> audioSeatBelt;

  void SetState() { Flip(*audioSeatBelt, clipSeatBeltOn, clipSeatBeltOff); }
  void Reset() { Show(false); }
  void OnPointerDown(const PointerEvent&) override { SetState(); }
};

/// The radio to the tower: it chatters by itself, and a tap asks for take-off or landing.
class ToolRadio : public CockpitSwitch {
 public:
  bool isAskedLand = false, isAskedTakeOff = false;
  int UselessSoundHZ = 35;  // seconds between bursts of chatter
  int UselessSoundRD = 10;  // their spread
  std::vector<Sound> askTakeoff, askLand, answerTakeoff, answerLand, uselessRadio;
  Ref<SoundSource> audioRadio;

  void SetState(bool fromCPU, bool playClipSound);
  void Reset();
  void ResetIsAsked(bool istakeoff, bool island);
  void PlayUseless();
  void OnPointerDown(const PointerEvent&) override { SetState(false, true); }

 private:
  void OnEnable() override { ScheduleChatter(); }
  void OnDisable() override { Reset(); }
  void ScheduleChatter();
  Pause Transmit(const std::vector<Sound>& clips, int& last);
  Routine Chatter();
  Routine AskAndAnswer();

  bool currentSoundUseless = false;
  RoutineHandle running;
  int lastAskTakeoff = -1, lastAskLand = -1, lastAnswerTakeoff = -1, lastAnswerLand = -1, lastUselessRadio = -1;
};

}  // namespace game
