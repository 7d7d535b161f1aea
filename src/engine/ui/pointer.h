#pragma once

#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace engine {

struct PointerEvent {
  int Id = 0;
  Vec2 Position;  // screen pixels
  Vec2 Delta;
  Vec2 PressPosition;
};

/// A component that takes the pointers that go down in its node's frame. Each stays with it until lifted, and is
/// dropped without notice if the component stops being live. Events come before the frame's steps.
class PointerTarget : public Component {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// In each frame in which it moved.
  virtual void OnPointerDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After `OnPointerUp`, if it was lifted inside the frame.
  virtual void OnPointerClick(const PointerEvent&) {}
  /// Whether a press makes it the selected element.
  virtual bool IsSelectable() const { return false; }
};

/// Lets a key press the widget on its node as a finger would, while nothing covers it, and shows the key in a corner.
/// The finger of the right mouse button also moves with the mouse, which it captures.
class Hotkey : public EngineComponent {
 public:
  explicit Hotkey(Key key = Key::None) : Which(key) {}

  Key Which;
  /// Where the finger lands, in shares of the frame.
  Vec2 PressAt{0.5f, 0.5f};
  bool ShowsKey = true;

 private:
  void OnEnable() override;
};

namespace Pointers {
/// The node that a finger at that point would land on: a widget or a blocking frame.
Ref<Node> NodeAt(Vec2 screenPoint);
/// The control that the last press landed on; empty if it landed on anything else.
Ref<Node> Selected();
void Select(Ref<Node> node);
/// Every live widget whose middle a finger can reach now, back to front.
std::vector<Ref<Node>> ReachableWidgets();
}  // namespace Pointers

}  // namespace engine
