/*
 * Turns pointer events into the state of buttons, toggles, sliders and scrolling lists, and raises
 * their events. The setters of toggles and sliders go through a silent twin that stores the value
 * and moves the marks, bar or knob, so the picture follows even when no event is raised. A list
 * only gathers drags as they arrive and applies them in OnLateFrame.
 */
#include "engine/ui/controls.h"

#include "engine/scene/clock.h"

namespace engine {

Color Control::Shade(bool hovered) const {
  if (!Interactable) return DisabledShade.Shaded(Brightness);
  return Color::White.Shaded(Brightness * (pressed ? 0.78f : (hovered ? 1.14f : 1)));
}

void Button::OnPointerClick(const PointerEvent&) {
  if (Interactable) Clicked.Raise();
}

void Toggle::SetOn(bool value) {
  if (value == on) return;
  SetOnSilently(value);
  Changed.Raise(value);
}

void Toggle::SetOnSilently(bool value) {
  on = value;
  if (OnMark) OnMark->SetActive(on);
  if (OffMark) OffMark->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (Interactable) SetOn(!on);
}

void Slider::SetValue(float wanted) {
  const float before = value;
  SetValueSilently(wanted);
  // Compares what was stored, not what was wanted, so a drag that stays within one step raises
  // nothing.
  if (value != before) Changed.Raise(value);
}

void Slider::SetValueSilently(float wanted) {
  // Clamps after snapping, since a multiple may lie outside the range: with a step of 0.6 and a
  // maximum of 1, a wish for 1 rounds to two steps, 1.2, and ends at 1.
  value = Clamp(Step > 0 ? Round(wanted / Step) * Step : wanted, MinValue, MaxValue);
  const float share = InverseLerp(MinValue, MaxValue, value);
  if (FillBar) FillBar->SetAnchors({0, FillBar->AnchorMin().y}, {share, FillBar->AnchorMax().y});
  if (Knob) Knob->SetAnchors({share, Knob->AnchorMin().y}, {share, Knob->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnPointerDrag(event);
}

void Slider::OnPointerDrag(const PointerEvent& event) {
  const Ref<Frame> frame = Object().Get<Frame>();
  const float share = InverseLerp(frame->ScreenPoint({0, 0}).x, frame->ScreenPoint({1, 0}).x, event.Position.x);
  if (Interactable) SetValue(Lerp(MinValue, MaxValue, share));
}

void Slider::OnPointerUp(const PointerEvent& event) {
  Control::OnPointerUp(event);
  if (Interactable) Released.Raise();
}

float ScrollList::Range() const {
  const Vec2 beyond = Content->Size() - Object().Get<Frame>()->Size();
  return Max(Horizontal ? beyond.x : beyond.y, 0);
}

float ScrollList::Scrolled() const {
  const Rect window = Object().Get<Frame>()->LocalRect();
  const Vec2 position = Content->Object().LocalPosition().XY();
  // How far the content's left or top edge has gone past the window's: a window from -100 and
  // content from -150 give 50.
  return Horizontal ? window.x - (position.x + Content->LocalRect().x)
                    : position.y + Content->LocalRect().High().y - window.High().y;
}

float ScrollList::Position() const { return InverseLerp(0, Range(), Scrolled()); }

void ScrollList::SetPosition(float share) {
  speed = 0;
  ScrollBy(share * Range() - Scrolled());
}

void ScrollList::ScrollBy(float units) {
  // Cuts the move to what is left: at 280 of 300, a wish for 50 becomes 20.
  units = Clamp(Scrolled() + units, 0, Range()) - Scrolled();
  if (Abs(units) > 1e-3f) Content->SetOffset(Content->Offset() + (Horizontal ? Vec2(-units, 0) : Vec2(0, units)));
}

void ScrollList::Reveal(const Frame& item) {
  const Rect window = Object().Get<Frame>()->ScreenRect(), box = item.ScreenRect();
  const Vec2 low = box.Low() - window.Low(), high = box.High() - window.High();
  // An item that ends 30 pixels below the window has a low.y of -30 and gives +30, towards the far
  // end; one already inside gives 0.
  const float pixels = Horizontal ? Min(low.x, 0) + Max(high.x, 0) : -Min(low.y, 0) - Max(high.y, 0);
  speed = 0;
  ScrollBy(pixels / Object().WorldScale().y);
}

void ScrollList::OnPointerDown(const PointerEvent&) {
  held = true;
  speed = 0;
}

void ScrollList::OnPointerDrag(const PointerEvent& event) {
  dragged += (Horizontal ? -event.Delta.x : event.Delta.y) / Object().WorldScale().y;
}

void ScrollList::OnLateFrame() {
  constexpr float Friction = 5, Grip = 20;  // rates per second
  const float dt = Clock::RealDelta();
  if (!Content || dt <= 0) return;
  // While held, the content moves by the drag itself; the speed only trails the finger, ready to
  // coast on after release.
  speed = held ? Lerp(speed, dragged / dt, Grip * dt) : speed * std::exp(-Friction * dt);
  ScrollBy(std::exchange(dragged, 0) + (held ? 0 : speed * dt));
}

void ScrollList::OnDisable() {
  held = false;
  speed = 0;
}

}  // namespace engine
