/*
 * Swaps touch controls between a left-handed and a right-handed arrangement. LeftModeMirrorUI
 * records its frame once in OnCreate and computes each mirrored layout from that record, so
 * repeated calls do not drift. CarUIPatron instead copies one of two hidden pattern frames onto
 * each control and then resets the car's pads.
 */
#include "game/player/input/hand_layout.h"

#include "game/core/config.h"
#include "game/player/input/pads.h"

namespace game {
namespace {

void LayOn(Ref<Frame> control, Ref<Frame> pattern) {
  if (!control) return;
  control->SetAnchors(pattern->AnchorMin(), pattern->AnchorMax())
      .SetPivot(pattern->Pivot())
      .SetOffset(pattern->Offset());
}

}  // namespace

void LeftModeMirrorUI::OnCreate() {
  thisRect = Object().Get<Frame>();
  AnchorMin_Init = thisRect->AnchorMin();
  AnchorMax_Init = thisRect->AnchorMax();
  PosX_Init = thisRect->Offset().x;
  PivotX_Init = thisRect->Pivot().x;
  // SetLeftMode can be called before this has run; it then leaves needRefresh set, and the request
  // is carried out here once the layout is recorded.
  if (std::exchange(needRefresh, false)) SetLeftMode();
}

void LeftModeMirrorUI::SetLeftMode() {
  if (!thisRect) {
    needRefresh = true;
    return;
  }
  const bool authored = (IdLeftMode == "lefthand_vehicle" && Config::leftHand_Vehicle) ||
                        (IdLeftMode == "lefthand_character" && Config::leftHand_Character);
  if (XPosInverse) {
    const float offsetY = thisRect->Offset().y;
    if (authored) {
      thisRect->SetAnchors(AnchorMin_Init, AnchorMax_Init);
    } else {
      // Min and max trade places so that min stays the smaller: x from 0.1 to 0.3 becomes 0.7 to
      // 0.9.
      thisRect->SetAnchors({1 - AnchorMax_Init.x, AnchorMin_Init.y}, {1 - AnchorMin_Init.x, AnchorMax_Init.y});
    }
    thisRect->SetPivot({authored ? PivotX_Init : 1 - PivotX_Init, thisRect->Pivot().y});
    thisRect->SetOffset({authored ? PosX_Init : -PosX_Init, offsetY});
  }
  if (XScaleInverse) Object().SetLocalScale(Object().LocalScale().WithX(authored ? 1 : -1));
  Applied.Raise(authored);
  // Its widgets let go of their fingers.
  if (IsLive()) Object().SetActive(false).SetActive(true);
}

void CarUIPatron::OnCreate() {
  for (const Ref<Frame>& pattern : {LeftGaz, LeftTurn, LeftBrake, RightGaz, RightTurn, RightBrake}) {
    if (pattern) pattern->Object().SetActive(false);
  }
}

void CarUIPatron::SetLeftMode(bool left) {
  LayOn(Gaz, left ? LeftGaz : RightGaz);
  LayOn(Turn, left ? LeftTurn : RightTurn);
  LayOn(Brake, left ? LeftBrake : RightBrake);
  ctrlPadX->Reset();
  ctrlPadY->Reset();
  ctrlWheel->Reset();
}

}  // namespace game
