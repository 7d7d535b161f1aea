#pragma once

// Internal to the interface module.

#include "engine/scene/system.h"
#include "engine/ui/overlay.h"
#include "engine/ui/pointer.h"

namespace engine {

/// What the immediate overlay shows in this frame.
struct OverlayState {
  struct Item {
    Rect rect;  // from the bottom left
    Sprite sprite;
    Color tint;
    std::string text;
    float textSize = 0;
    Align alignment = Align::Centre;
    bool blocks = false, isButton = false;
  };

  const Item* BlockerAt(Vec2 point) const;
  void ServePrompt();
  void Paint(Painter& painter) const;

  std::vector<Item> building, shown;
  /// The button that was clicked, until its owner asks or it is no longer shown.
  std::optional<Rect> clicked;
  std::weak_ptr<TextPrompt> prompt;
};

/// Keeps the canvases fitted to the screen, and hands each pointer to its widget.
class Interface : public System {
 public:
  void BeginFrame() override;
  void EndFrame() override;

  /// The live canvases that are not inside another, back to front.
  std::vector<Ref<Canvas>> Layers();
  Ref<Node> NodeAt(Vec2 point);

  std::vector<Ref<Canvas>> canvases;
  std::vector<Ref<Hotkey>> hotkeys;
  Ref<Node> selected, hovered;
  OverlayState overlay;

 private:
  struct Grip {
    PointerEvent event;
    Ref<Node> node;
    Key key = Key::None;  // when a key stands in for the finger
    std::optional<Rect> overlayButton;
  };

  void Follow(const Touch& touch);
  void Press(int id, Vec2 position, Ref<Node> node, Key key);
  void Drag(Grip& grip);
  void Release(Grip grip, bool click);
  void ServeHotkeys();
  void FollowCapturedMouse();

  std::vector<Grip> grips;
  Vec2 lastMouse;
};

}  // namespace engine
