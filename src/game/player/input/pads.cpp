/*
 * Turns finger positions on the touch widgets into values for a reader to poll. Pointer handlers
 * set the status and a value or target; where there is an OnFrame, it eases the output or the knob
 * and brings springing controls back to rest. The joystick's Reset leaves its position to ease
 * home, while those of the other pads clear theirs. The car pads, the wheel and the levers use
 * Touched to mean held, and do not wait for a reader to acknowledge it.
 */
#include "game/player/input/pads.h"

#include "game/player/control_manager.h"

namespace game {
namespace {

constexpr float Settled = 0.01f;  // also what an untouched stick reads, which is enough to start play
constexpr float SteerInSpeed = 2.2f, SteerOutSpeed = 20, WheelOutSpeed = 10;  // per second
constexpr float WheelHub = 0.12f;                                             // of the wheel's width
constexpr float AxisLock = 0.3f;

void PlaceKnob(Node& knob, Vec2 point) { knob.SetPosition({point.x, point.y, 0}); }
void EaseKnob(Node& knob, Vec2 point, float speed) {
  PlaceKnob(knob, Lerp(knob.Position().XY(), point, Clock::Delta() * speed));
}

/// Degrees from straight up, on either side.
float AngleFromTop(Vec2 offset) { return Abs(std::atan2(offset.x, offset.y)) * RadToDeg; }

float ShareOfTravel(float point, float zero, float low, float high) {
  return point >= zero ? InverseLerp(zero, high, point) : -InverseLerp(zero, low, point);
}
float PointOfTravel(float share, float zero, float low, float high) {
  return Lerp(zero, share >= 0 ? high : low, Abs(share));
}

}  // namespace

void CtrlPadXY::OnEnable() {
  Reset();
  // Set after Reset, which leaves position alone. OnFrame counts this as settled, so it stays
  // until a touch.
  position = {Settled, 0};
}

void CtrlPadXY::OnDisable() {
  Reset();
  // Reset does not clear it, and the router reads position without asking whether the pad is
  // shown.
  position = {};
}

void CtrlPadXY::Reset() {
  status = PadStatus::Idle;
  targetPosition = {};
  if (!Pad || !SliderArea) return;
  PlaceKnob(*Pad, SliderArea->ScreenPoint());
  Pad->SetLocalRotation({});
}

void CtrlPadXY::OnPointerDown(const PointerEvent& event) {
  status = PadStatus::Touched;
  OnPointerDrag(event);
}

void CtrlPadXY::OnPointerDrag(const PointerEvent& event) {
  const Rect area = SliderArea->ScreenRect();
  // Half the height scales both axes: on an area 200 high, 50 pixels right and 100 up give (0.5,
  // 1).
  const Vec2 offset = (event.Position - area.Centre()) / (area.height / 2);
  targetPosition = {ForceXZero ? 0 : Clamp(offset.x, -1, 1), Clamp(offset.y, -1, 1)};
  // Each axis was limited alone, so without this a corner gives (1, 1), longer than 1.
  if (AlwaysNormalize) targetPosition = ClampLength(targetPosition, 1);
}

void CtrlPadXY::OnFrame() {
  if (Abs(position.x - targetPosition.x) + Abs(position.y - targetPosition.y) <= Settled) return;
  position = Lerp(position, targetPosition, Clock::Delta() * SpeedPadTarget);
  if (targetPosition.y == 0) position.y = 0;
  if (XAxisNoGravity && targetPosition.x == 0) position.x = 0;

  const Rect area = SliderArea->ScreenRect();
  EaseKnob(*Pad, area.Centre() + ClampLength(targetPosition, 1) * (area.height / 2), SpeedPadTarget);
  if (RotatePad) Pad->SetLocalAngles({position.y * 30, 0, position.x * -25});
}

void CtrlPadXYRect::OnEnable() {
  Reset();
  position = {Settled, 0};
}

void CtrlPadXYRect::Reset() {
  status = PadStatus::Idle;
  position = deltaPosition = previousPosition = {};
  if (Pad && SliderArea) PlaceKnob(*Pad, SliderArea->ScreenPoint());
}

void CtrlPadXYRect::OnPointerDown(const PointerEvent& event) {
  status = PadStatus::Touched;
  zeroTouchPos = targetPad = event.Position;
  position = deltaPosition = previousPosition = {};
}

void CtrlPadXYRect::OnPointerDrag(const PointerEvent& event) {
  // A touch stays new until the router has seen it, even if it moves in its first frame.
  if (status != PadStatus::Touched) status = PadStatus::Dragging;
  targetPad = event.Position;
  position = (event.Position - zeroTouchPos) / (SliderArea->ScreenRect().width / 2);
}

void CtrlPadXYRect::Measure() {
  // The exchange stores this frame and returns the last one measured, so a second call in a frame
  // keeps the first result.
  if (std::exchange(measuredFrame, Clock::FrameCount()) == Clock::FrameCount()) return;
  // Position 0.1 and then 0.25 gives 0.15. As previousPosition is 0 after a touch, movement made
  // before the router saw the touch is counted in the first drag.
  if (status == PadStatus::Dragging) deltaPosition = position - std::exchange(previousPosition, position);
}

void CtrlPadXYRect::OnFrame() {
  if (status == PadStatus::Idle) return;
  Measure();
  if (!Input::IsMouseCaptured()) EaseKnob(*Pad, targetPad, SpeedPadTarget);
}

void CtrlCenterPad::Track(Vec2 point, PadStatus now) {
  position = point;
  // A touch stays new until its reader has seen it, even if it moves in its first frame.
  if (now != PadStatus::Dragging || status != PadStatus::Touched) status = now;
}

void CtrlCenterPad::OnDisable() {
  if (CallControlDisable && Config::MyControl) Config::MyControl->GetControlDisable();
  Reset();
}

void CtrlPadCarX::Reset() {
  status = PadStatus::Idle;
  position = targetPosition = 0;
}

void CtrlPadCarX::OnPointerDown(const PointerEvent& event) {
  status = PadStatus::Touched;
  OnPointerDrag(event);
}

void CtrlPadCarX::OnPointerDrag(const PointerEvent& event) {
  const float side = Sign(event.Position.x - ZeroArea->Position().x);
  // Crossing the divider drops what the old side had built up: from 0.8 on the right, the left
  // starts at 0 instead of unwinding.
  if (side != targetPosition) position = 0;
  targetPosition = side;
}

void CtrlPadCarX::OnPointerUp(const PointerEvent&) {
  status = PadStatus::Idle;
  targetPosition = 0;
}

void CtrlPadCarX::OnFrame() {
  const float speed = status == PadStatus::Idle ? SteerOutSpeed : SteerInSpeed;
  position = MoveTowards(position, targetPosition, speed * Clock::Delta());
}

void CtrlPadCarY::Reset() {
  status = PadStatus::Idle;
  position = 0;
}

void CtrlPadCarY::OnPointerDrag(const PointerEvent& event) {
  status = PadStatus::Touched;
  position = Sign(event.Position.y - ZeroArea->Position().y);
}

void CtrlSteerWheel::Reset() {
  status = PadStatus::Idle;
  position = wheelAngle = 0;
  if (WheelTexture) WheelTexture->SetLocalRotation({});
}

void CtrlSteerWheel::OnPointerDown(const PointerEvent& event) {
  status = PadStatus::Touched;
  // The wheel turns by changes of angle, so touching it does not move it by itself.
  wheelTempAngle = AngleFromTop(event.Position - Object().Get<Frame>()->ScreenPoint());
}

void CtrlSteerWheel::OnPointerDrag(const PointerEvent& event) {
  const Rect area = Object().Get<Frame>()->ScreenRect();
  const Vec2 offset = event.Position - area.Centre();
  const float angle = AngleFromTop(offset);
  // Near the hub a small move swings the angle widely, so moves within 36 pixels of the centre of
  // a wheel 300 wide do not turn it. wheelTempAngle is still updated, so leaving the hub causes no
  // jump.
  if (offset.Length() > WheelHub * area.width) {
    // The sign restores the side that AngleFromTop drops: going from 30 to 50 on the right, or
    // from 50 to 30 on the left, adds 20, which is clockwise.
    wheelAngle = Clamp(wheelAngle + (angle - wheelTempAngle) * Sign(offset.x), -maximumAngle, maximumAngle);
  }
  wheelTempAngle = angle;
  position = wheelAngle / maximumAngle;
}

void CtrlSteerWheel::OnFrame() {
  if (status == PadStatus::Idle) {
    // From 200 degrees the wheel takes 0.25 s to centre, while the output, from 1, takes 0.1 s.
    wheelAngle = MoveTowards(wheelAngle, 0, wheelFreeSpeed * Clock::Delta());
    position = MoveTowards(position, 0, WheelOutSpeed * Clock::Delta());
  }
  WheelTexture->SetLocalAngles({0, 0, -wheelAngle});
}

void CtrlLever::OnPointerDown(const PointerEvent& event) {
  // Set before the drag, since CtrlThrottleXY ignores drags in other states.
  status = PadStatus::Touched;
  OnPointerDrag(event);
}

void CtrlLever::OnDisable() {
  status = PadStatus::Idle;
  if (Config::Step != GameStepEnum::Paused && Config::Step != GameStepEnum::LowFps) Reset();
}

Vec2 CtrlLever::ValueAt(Vec2 point) const {
  const Rect area = SliderArea->ScreenRect();
  const Vec3 zero = ZeroArea->Position();
  return {ShareOfTravel(point.x, zero.x, area.x, area.High().x), ShareOfTravel(point.y, zero.y, area.y, area.High().y)};
}

void CtrlLever::EaseKnobTo(Vec2 value) {
  const Rect area = SliderArea->ScreenRect();
  const Vec3 zero = ZeroArea->Position();
  EaseKnob(
      *Pad,
      {PointOfTravel(value.x, zero.x, area.x, area.High().x), PointOfTravel(value.y, zero.y, area.y, area.High().y)},
      SpeedPadTarget);
}

void CtrlThrottle::Reset() {
  status = PadStatus::Idle;
  positionY = 0;
}

void CtrlThrottle::OnFrame() {
  if (status == PadStatus::Idle) positionY = Max(positionY, 0);
  EaseKnobTo({0, positionY});
}

void CtrlThrottleXY::Reset() {
  status = PadStatus::Idle;
  position = targetPad = {};
}

void CtrlThrottleXY::OnPointerDrag(const PointerEvent& event) {
  // After a release or a hiding, a late drag must not move the lever again.
  if (status != PadStatus::Touched) return;
  position = ValueAt(event.Position);
  if (Abs(position.y) > AxisLock) position.x = 0;
  // This snaps the knob alone: at (0.5, 0.2) it is drawn at (0.5, 0) while position keeps the 0.2.
  targetPad = Abs(position.x) > AxisLock ? Vec2{position.x, 0} : position;
}

void MyControl::OnPointerDrag(const PointerEvent& event) {
  // At size 300, x 225 gives 0.5. Points outside the square are not limited, so x 450 gives 2.
  axeX = event.Position.x / size * 2 - 1;
  axeY = event.Position.y / size * 2 - 1;
}

}  // namespace game
