#pragma once

#include "game/prelude.h"

namespace game {

class CtrlCenterPad;

/// The angle to which a drag over the pad has turned a model.
struct Turntable {
  Ref<CtrlCenterPad> ctrlCenterPad;
  float TOUCH_SCALE_FACTOR = 0.18f;  // degrees a pixel
  float goalRotateView = 0, currentRotateView = 0;
  Vec2 previous;

  /// Call it once a frame.
  void Follow();
  void RotateView(float degrees) { goalRotateView += degrees; }
};

}  // namespace game
