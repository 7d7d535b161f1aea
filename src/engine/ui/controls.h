#pragma once

#include "engine/scene/event.h"
#include "engine/ui/pointer.h"

namespace engine {

/// A button, toggle or slider. It shades everything drawn on and below its node by its state.
class Control : public PointerTarget {
 public:
  bool Interactable = true;
  Color DisabledShade{0.62f, 0.62f, 0.62f, 0.6f};
  /// Multiplies the shade in every state.
  float Brightness = 1;

  Color Shade(bool hovered) const;
  bool IsSelectable() const override { return Interactable; }
  void OnPointerDown(const PointerEvent&) override { pressed = true; }
  void OnPointerUp(const PointerEvent&) override { pressed = false; }

 private:
  void OnDisable() override { pressed = false; }

  bool pressed = false;
};

class Button : public Control {
 public:
  Event<> Clicked;

  void OnPointerClick(const PointerEvent&) override;
};

class Toggle : public Control {
 public:
  /// Raised on every change, from code too.
  Event<bool> Changed;
  /// Shown only while on, and only while off. Both are optional.
  Ref<Node> OnMark, OffMark;

  bool IsOn() const { return on; }
  void SetOn(bool value);
  void SetOnSilently(bool value);
  void OnPointerClick(const PointerEvent&) override;

 private:
  void OnCreate() override { SetOnSilently(on); }

  bool on = false;
};

/// A value picked along the width of its frame.
class Slider : public Control {
 public:
  /// Raised on every change, from code too.
  Event<float> Changed;
  Event<> Released;
  float MinValue = 0, MaxValue = 1;
  /// Above 0, the value snaps to multiples of it.
  float Step = 0;
  /// Children of the slider, both optional: one is stretched from the left up to the value, the other stands at it.
  Ref<Frame> FillBar, Knob;

  float Value() const { return value; }
  void SetValue(float wanted);
  void SetValueSilently(float wanted);
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void OnCreate() override { SetValueSilently(value); }

  float value = 0;
};

/// A window on a larger child, moved by dragging (also over the widgets in it) and by the mouse wheel.
class ScrollList : public PointerTarget {
 public:
  Ref<Frame> Content;
  bool Horizontal = false;

  /// 0 at the top or left, 1 at the far end.
  float Position() const;
  void SetPosition(float share);
  /// Scrolls as little as brings `item`, somewhere below `Content`, into view.
  void Reveal(const Frame& item);
  /// Moves the content by that many units; positive goes towards the far end.
  void ScrollBy(float units);

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { held = false; }

 private:
  void OnLateFrame() override;
  void OnDisable() override;
  float Scrolled() const;
  float Range() const;

  float speed = 0;  // units a second
  float dragged = 0;
  bool held = false;
};

}  // namespace engine
