/*
 * Turns drags over the pad into a goal angle and eases the shown angle towards it.
 */
#include "game/menus/turntable.h"

#include "game/player/input/pads.h"

namespace game {

void Turntable::Follow() {
  CtrlCenterPad& pad = *ctrlCenterPad;
  // A previous y of 0 counts as no earlier point, so that frame turns nothing.
  if (pad.status == PadStatus::Dragging && previous.y != 0)
    RotateView((pad.position.x - previous.x) * TOUCH_SCALE_FACTOR);
  if (pad.status == PadStatus::Released) pad.Reset();
  previous = pad.position;
  currentRotateView = Lerp(currentRotateView, goalRotateView, Clock::Delta() * 3.8f);
}

}  // namespace game
