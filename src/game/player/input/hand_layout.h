#pragma once

#include <string>

#include "game/core/engine_types.h"

namespace game {

class CtrlPadCarX;
class CtrlPadCarY;
class CtrlSteerWheel;

/// Mirrors its element for the other hand. The element is laid out as it stands when its hand's flag is true.
class LeftModeMirrorUI : public Component {
 public:
  std::string IdLeftMode = "lefthand_vehicle";  // or "lefthand_character"
  bool XPosInverse = true;
  bool XScaleInverse = false;
  /// Raised with the flag whenever it is applied.
  Event<bool> Applied;

  void SetLeftMode();

 private:
  void OnCreate() override;

  Ref<Frame> thisRect;
  Vec2 AnchorMin_Init, AnchorMax_Init;
  float PosX_Init = 0, PivotX_Init = 0;
  bool needRefresh = false;
};

/// Moves a car's controls onto the patterns ("patrons") of one hand or the other.
class CarUIPatron : public Component {
 public:
  Ref<Frame> Gaz, Turn, Brake;  // the brake and its patterns are optional
  Ref<CtrlPadCarX> ctrlPadX;
  Ref<CtrlPadCarY> ctrlPadY;
  Ref<CtrlSteerWheel> ctrlWheel;
  Ref<Frame> LeftGaz, LeftTurn, LeftBrake, RightGaz, RightTurn, RightBrake;

  void SetLeftMode(bool left);

 private:
  void OnCreate() override;
};

}  // namespace game
