#pragma once

#include "content/prelude.h"
#include "engine/ui/controls.h"

// The one look of every screen. Units are those of a 1280 x 720 canvas, with y up.
namespace content {

namespace theme {
inline constexpr Color Accent = Color::Hex(0x2f8cff);
inline constexpr Color Night = Color::Hex(0x0b1526);
inline constexpr Color Panel = Color::Hex(0x14233c, 0.98f);
inline constexpr Color Raised = Color::Hex(0x263b5e);
/// Panels and buttons that lie over the world.
inline constexpr Color Glass = Color::Hex(0x0b1526, 0.72f);
inline constexpr Color Backdrop = Color::Hex(0x050a14, 0.7f);
inline constexpr Color Text = Color::Hex(0xf4f8ff);
inline constexpr Color Muted = Color::Hex(0x9db0cc);
inline constexpr Color Good = Color::Hex(0x2fbf62);
inline constexpr Color Bad = Color::Hex(0xe8484d);
inline constexpr Color Gold = Color::Hex(0xffc53d);
inline constexpr int Radius = 14;
}  // namespace theme

/// Where a widget lies in its parent.
struct Slot {
  Vec2 AnchorMin, AnchorMax, Pivot, Offset, ExtraSize;
};

/// A box of `size`, whose corner or edge `align` lies `offset` from the same corner or edge of its parent.
Slot At(Align align, Vec2 offset, Vec2 size);
inline Slot Centred(Vec2 size, Vec2 offset = {}) { return At(Align::Centre, offset, size); }
/// All of the parent, less margins.
Slot Inset(float left, float bottom, float right, float top);
inline Slot Inset(float margin = 0) { return Inset(margin, margin, margin, margin); }
/// Between two points given as shares of the parent.
Slot Between(Vec2 low, Vec2 high);
/// The parent's whole width less `margin` on each side, `height` tall, `fromTop` below its top.
Slot Band(float fromTop, float height, float margin = 0);

Canvas& AddCanvas(Node& parent, std::string name, int sortOrder = 0);
/// An empty frame. All the builders below return a component; `.Object()` is its node, to add children to.
Frame& AddFrame(Node& parent, std::string name, const Slot& slot = Inset());
Picture& AddPicture(Node& parent, std::string name, const Slot& slot, Sprite sprite, Color tint = Color::White);
Picture& AddPanel(Node& parent, std::string name, const Slot& slot, Color tint = theme::Panel,
                  int radius = theme::Radius);
/// Covers its parent and keeps pointers from what is behind.
Picture& AddBackdrop(Node& parent, Color tint = theme::Backdrop);
Picture& AddIcon(Node& parent, std::string_view icon, const Slot& slot, Color tint = theme::Text);

struct LabelStyle {
  float Size = 24;
  Align Alignment = Align::Centre;
  Color Tint = theme::Text;
  bool Bold = false;
  /// For text that lies over the world.
  bool Outlined = false;
};
Label& AddLabel(Node& parent, std::string name, const Slot& slot, std::string text, const LabelStyle& style = {});

struct ButtonStyle {
  std::string Text{};
  std::string Icon{};
  Color Tint = theme::Accent;
  float TextSize = 26;
  /// None gives the green button of a screen, its way on, the Enter key; a round one is a tool of the HUD, and gets
  /// none.
  Key Shortcut = Key::None;
  bool Round = false;
};
/// Its children, where it has them, are named "Label" and "Icon".
Button& AddButton(Node& parent, std::string name, const Slot& slot, const ButtonStyle& style);
/// A text with a switch at its right.
Toggle& AddToggle(Node& parent, std::string name, const Slot& slot, std::string text);
Slider& AddSlider(Node& parent, std::string name, const Slot& slot);
/// A track with a bar in it. Returns the bar: write its `FillAmount`.
Picture& AddBar(Node& parent, std::string name, const Slot& slot, Color tint = theme::Accent);
/// Its `Content` is pinned to the top left: size it, or give it a `Grid`.
ScrollList& AddScrollList(Node& parent, std::string name, const Slot& slot, bool horizontal);

/// An icon on a disc with a rim, as one sprite: the face of a control that swaps its picture.
Sprite RoundFace(std::string_view icon, Color disc = theme::Glass, Color symbol = theme::Text);

}  // namespace content
