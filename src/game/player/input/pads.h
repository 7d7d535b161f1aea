#pragma once

#include "engine/ui/pointer.h"
#include "game/prelude.h"

// The analogue touch widgets, which the input router polls. They work in screen pixels, and measure their areas as they
// go, so that they follow a resized window.
namespace game {

enum class PadStatus { Idle = 0, Touched = 1, Dragging = 2, Released = 5 };

/// A joystick.
class CtrlPadXY : public PointerTarget {
 public:
  Ref<Frame> SliderArea;
  Ref<Node> Pad;              // the knob
  float SpeedPadTarget = 15;  // per second
  bool RotatePad = false;
  bool XAxisNoGravity = false;   // x drops to 0 on release, as y does
  bool AlwaysNormalize = false;  // the output stays on the disc
  bool ForceXZero = false;

  Vec2 position;
  PadStatus status = PadStatus::Idle;

  void Reset();
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Reset(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  Vec2 targetPosition;
};

/// The aim stick, whose centre is wherever the finger lands. Its output is unbounded.
class CtrlPadXYRect : public PointerTarget {
 public:
  Ref<Frame> SliderArea;  // half its width is an output of 1
  Ref<Node> Pad;
  float SpeedPadTarget = 15;

  Vec2 position;
  Vec2 deltaPosition;  // since the last frame
  PadStatus status = PadStatus::Idle;

  void Reset();
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { status = PadStatus::Released; }
  /// Takes this frame's `deltaPosition`, once a frame, whichever of it and its reader comes first in the frame: a
  /// reader that came before it would otherwise turn the view by the finger's move of the frame before.
  void Measure();

 private:
  void OnEnable() override;
  void OnDisable() override { Reset(); }
  void OnFrame() override;

  Vec2 previousPosition, zeroTouchPos, targetPad;
  int measuredFrame = -1;
};

/// An area that is dragged to turn a view.
class CtrlCenterPad : public PointerTarget {
 public:
  bool CallControlDisable = true;  // hiding it sends the game's camera back to rest

  Vec2 position;  // the finger's
  PadStatus status = PadStatus::Idle;

  void Reset() { Track({}, PadStatus::Idle); }
  void OnPointerDown(const PointerEvent& event) override { Track(event.Position, PadStatus::Touched); }
  void OnPointerDrag(const PointerEvent& event) override { Track(event.Position, PadStatus::Dragging); }
  void OnPointerUp(const PointerEvent& event) override { Track(event.Position, PadStatus::Released); }

 private:
  void OnDisable() override;
  void Track(Vec2 point, PadStatus now);
};

/// Left and right buttons, whose output builds up while one is held.
class CtrlPadCarX : public PointerTarget {
 public:
  Ref<Node> ZeroArea;  // the divider

  float position = 0;
  PadStatus status = PadStatus::Idle;

  void Reset();
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  void OnDisable() override { Reset(); }
  void OnFrame() override;

  float targetPosition = 0;
};

/// Pedals: +1 above the divider, -1 below.
class CtrlPadCarY : public PointerTarget {
 public:
  Ref<Node> ZeroArea;

  float position = 0;
  PadStatus status = PadStatus::Idle;

  void Reset();
  void OnPointerDown(const PointerEvent& event) override { OnPointerDrag(event); }
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Reset(); }

 private:
  void OnDisable() override { Reset(); }
};

class CtrlSteerWheel : public PointerTarget {
 public:
  float maximumAngle = 200;    // degrees
  float wheelFreeSpeed = 800;  // degrees per second
  Ref<Node> WheelTexture;

  float position = 0;
  float wheelAngle = 0;
  PadStatus status = PadStatus::Idle;

  void Reset();
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { status = PadStatus::Idle; }

 private:
  void OnDisable() override { Reset(); }
  void OnFrame() override;

  float wheelTempAngle = 0;
};

/// What the two levers share: a knob that travels from a divider to the edges of an area.
class CtrlLever : public PointerTarget {
 public:
  Ref<Frame> SliderArea;
  Ref<Node> ZeroArea, Pad;
  float SpeedPadTarget = 10;  // per second

  PadStatus status = PadStatus::Idle;

  virtual void Reset() = 0;
  void OnPointerDown(const PointerEvent& event) override;

 protected:
  /// From -1 to 1 on each axis.
  Vec2 ValueAt(Vec2 screenPoint) const;
  void EaseKnobTo(Vec2 value);

 private:
  /// A lever keeps its setting through a pause.
  void OnDisable() override;
};

/// An aircraft's throttle. Forward stays where it is put; reverse springs back.
class CtrlThrottle : public CtrlLever {
 public:
  float positionY = 0;

  void Reset() override;
  void OnPointerDrag(const PointerEvent& event) override { positionY = ValueAt(event.Position).y; }
  void OnPointerUp(const PointerEvent&) override { status = PadStatus::Idle; }

 private:
  void OnFrame() override;
};

/// A helicopter's collective (y) and strafe (x). It springs back.
class CtrlThrottleXY : public CtrlLever {
 public:
  Vec2 position;

  void Reset() override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Reset(); }

 private:
  void OnFrame() override { EaseKnobTo(targetPad); }

  Vec2 targetPad;
};

/// A plain drag area: about -1 to 1 across a square at the screen's bottom left.
class MyControl : public PointerTarget {
 public:
  float size = 300;
  float axeX = 0, axeY = 0;

  void OnPointerDown(const PointerEvent& event) override { OnPointerDrag(event); }
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { axeX = axeY = 0; }

 private:
  void OnStart() override { size *= Object().GetInParents<Canvas>()->ScaleFactor(); }
};

}  // namespace game
