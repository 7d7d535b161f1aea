/*
 * Builds the widgets of a screen as nodes with a Frame, and whatever draws or reacts added on top.
 * A Slot says where each one lies: the anchors take a share of the parent, ExtraSize is added to
 * that, and Offset moves the pivot away from the anchors. Larger widgets are put together from the
 * smaller builders, so position always passes through AddFrame. Controls such as Toggle and Slider
 * are handed references to the parts they move, and get their starting value only after those
 * parts exist.
 */
#include "content/kit/screen_kit.h"

namespace content {
namespace {

constexpr Color Lip = Color::Hex(0xc4ccd8);  // buttons darken towards their lower edge

Node& AddFramedNode(Node& parent, std::string name, const Slot& slot) {
  return AddFrame(parent, std::move(name), slot).Object();
}

// One of the two looks of a switch, of which the toggle keeps a reference in `mark`. The radius of
// 18 is half the track's height of 36, which rounds its ends fully, and a knob of 28 set in by 4
// leaves the same gap above, below and beside it.
void AddSwitchState(Node& track, Ref<Node>& mark, const char* name, Color tint, Align knobSide) {
  Node& state = AddPanel(track, name, Inset(), tint, 18).Object();
  AddPicture(state, "Knob", At(knobSide, {knobSide == Align::Left ? 4.f : -4.f, 0}, {28, 28}), Sprite::Disc());
  mark = state;
}

// Only a button that is not round, has the tint theme::Good and names no key of its own gets
// Return. Two such buttons on one screen would both claim it.
Key ShortcutOf(const ButtonStyle& style) {
  if (style.Shortcut != Key::None || style.Round || style.Tint != theme::Good) return style.Shortcut;
  return Key::Return;
}

}  // namespace

// Both anchors fall on one point, so the parent adds nothing to the size and ExtraSize is the
// whole of it. With y up, a box at the top needs a negative y offset to move inwards.
Slot At(Align align, Vec2 offset, Vec2 size) { return {ShareOf(align), ShareOf(align), ShareOf(align), offset, size}; }

// Uneven margins move the centre by half their difference. Inset(0, 0, 76, 0) makes the box 76
// narrower and shifts it 38 to the left, which leaves all 76 free at the right.
Slot Inset(float left, float bottom, float right, float top) {
  return {{0, 0}, {1, 1}, {0.5f, 0.5f}, Vec2(left - right, bottom - top) / 2, {-left - right, -bottom - top}};
}

Slot Between(Vec2 low, Vec2 high) { return {low, high, {0.5f, 0.5f}, {}, {}}; }

// In a parent 1280 wide, Band(10, 40, 20) is 1240 by 40, with its top edge 10 below the parent's.
Slot Band(float fromTop, float height, float margin) {
  return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -fromTop}, {-2 * margin, height}};
}

Canvas& AddCanvas(Node& parent, std::string name, int sortOrder) {
  auto& canvas = parent.AddChild(std::move(name)).Add<Canvas>();
  canvas.SortOrder = sortOrder;
  return canvas;
}

Frame& AddFrame(Node& parent, std::string name, const Slot& slot) {
  auto& frame = parent.AddChild(std::move(name)).Add<Frame>();
  return frame.SetAnchors(slot.AnchorMin, slot.AnchorMax)
      .SetPivot(slot.Pivot)
      .SetExtraSize(slot.ExtraSize)
      .SetOffset(slot.Offset);
}

Picture& AddPicture(Node& parent, std::string name, const Slot& slot, Sprite sprite, Color tint) {
  auto& picture = AddFramedNode(parent, std::move(name), slot).Add<Picture>();
  picture.Image = std::move(sprite);
  picture.Tint = tint;
  return picture;
}

Picture& AddPanel(Node& parent, std::string name, const Slot& slot, Color tint, int radius) {
  return AddPicture(parent, std::move(name), slot, radius > 0 ? Sprite::RoundedBox(radius) : Sprite(), tint);
}

// The picture alone would only tint; it is the flag on its Frame, which AddFramedNode has already
// added, that holds the pointer back.
Picture& AddBackdrop(Node& parent, Color tint) {
  Picture& backdrop = AddPicture(parent, "Backdrop", Inset(), {}, tint);
  backdrop.Object().Get<Frame>()->BlocksPointer = true;
  return backdrop;
}

Picture& AddIcon(Node& parent, std::string_view icon, const Slot& slot, Color tint) {
  Picture& picture = AddPicture(parent, "Icon", slot, Sprite::Icon(icon), tint);
  picture.KeepAspect = true;
  return picture;
}

Label& AddLabel(Node& parent, std::string name, const Slot& slot, std::string text, const LabelStyle& style) {
  auto& label = AddFramedNode(parent, std::move(name), slot).Add<Label>();
  label.Text = std::move(text);
  label.FontSize = style.Size;
  label.Alignment = style.Alignment;
  label.Tint = style.Tint;
  label.Bold = style.Bold;
  if (style.Outlined) label.Outline = theme::Night.WithAlpha(0.85f);
  return label;
}

Button& AddButton(Node& parent, std::string name, const Slot& slot, const ButtonStyle& style) {
  const Sprite shape = style.Round ? Sprite::Disc() : Sprite::RoundedBox(theme::Radius);
  Picture& face = AddPicture(parent, std::move(name), slot, shape, style.Tint);
  face.BottomShade = Lip;
  Node& node = face.Object();
  AddPicture(node, "Rim", Inset(), style.Round ? Sprite::Disc(0.045f) : Sprite::RoundedBox(theme::Radius, 1),
             Color::White.WithAlpha(0.22f));
  // At the default text size of 26 the icon is 35.1 wide. It starts 16 from the left and the
  // label's margin is 55.1, which leaves 4 between them. Without text the icon fills the middle
  // 62% of the button instead.
  const float iconSize = style.TextSize * 1.35f;
  const bool hasIcon = !style.Icon.empty(), hasText = !style.Text.empty();
  if (hasIcon)
    AddIcon(node, style.Icon,
            hasText ? At(Align::Left, {16, 0}, {iconSize, iconSize}) : Between({0.19f, 0.19f}, {0.81f, 0.81f}));
  if (hasText)
    AddLabel(node, "Label", Inset(hasIcon ? iconSize + 20 : 10, 4, hasIcon ? 16 : 10, 4), style.Text,
             {.Size = style.TextSize, .Bold = true});
  if (const Key key = ShortcutOf(style); key != Key::None) node.Add<Hotkey>(key);
  return node.Add<Button>();
}

Toggle& AddToggle(Node& parent, std::string name, const Slot& slot, std::string text) {
  Node& node = AddFramedNode(parent, std::move(name), slot);
  auto& toggle = node.Add<Toggle>();
  // The right margin of 76 is the switch's width of 66 and a gap of 10.
  AddLabel(node, "Label", Inset(0, 0, 76, 0), std::move(text), {.Size = 22, .Alignment = Align::Left});
  Node& track = AddFramedNode(node, "Switch", At(Align::Right, {}, {66, 36}));
  AddSwitchState(track, toggle.OffMark, "Off", Color::Hex(0x4a5a75), Align::Left);
  AddSwitchState(track, toggle.OnMark, "On", theme::Accent, Align::Right);
  toggle.SetOnSilently(false);
  return toggle;
}

Slider& AddSlider(Node& parent, std::string name, const Slot& slot) {
  Node& node = AddFramedNode(parent, std::move(name), slot);
  auto& slider = node.Add<Slider>();
  // Spans the whole width, 10 tall, at half the height. Track and fill share it, so the fill lies
  // exactly over the track.
  const Slot groove{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {0, 10}};
  AddPanel(node, "Track", groove, Color::Hex(0x4a5a75), 5);
  slider.FillBar = AddPanel(node, "Fill", groove, theme::Accent, 5).Object().Get<Frame>();
  slider.Knob = AddPicture(node, "Knob", Centred({32, 32}), Sprite::Disc()).Object().Get<Frame>();
  slider.SetValueSilently(0);
  return slider;
}

Picture& AddBar(Node& parent, std::string name, const Slot& slot, Color tint) {
  Node& track = AddPanel(parent, std::move(name), slot, theme::Night.WithAlpha(0.7f), 8).Object();
  // A radius of 6, set in by 2, runs parallel to the track's corner of 8.
  Picture& bar = AddPanel(track, "Bar", Inset(2), tint, 6);
  bar.Fill = Picture::FillMode::FromLeft;
  bar.BottomShade = Lip;
  return bar;
}

ScrollList& AddScrollList(Node& parent, std::string name, const Slot& slot, bool horizontal) {
  Frame& window = AddFrame(parent, std::move(name), slot);
  window.ClipsChildren = true;
  auto& list = window.Object().Add<ScrollList>();
  list.Horizontal = horizontal;
  // The content starts as large as the window, so there is nothing to scroll to until the caller
  // sizes it.
  list.Content = AddFrame(window.Object(), "Content", At(Align::TopLeft, {}, window.Size()));
  return list;
}

Sprite RoundFace(std::string_view icon, Color disc, Color symbol) {
  // Faces are kept for the whole run, so asking again with the same icon and colours costs a
  // lookup. A new key makes an empty sprite, which is how the test below knows that the face has
  // still to be layered.
  static std::map<std::tuple<std::string, std::uint32_t, std::uint32_t>, Sprite> faces;
  Sprite& face = faces[{std::string(icon), disc.Packed(), symbol.Packed()}];
  if (!face) {
    const Sprite rimmed = Sprite::Layered(Sprite::Disc(), disc, Sprite::Disc(0.05f), symbol.WithAlpha(0.55f), 1);
    face = Sprite::Layered(rimmed, Color::White, Sprite::Icon(icon), symbol, 0.58f);
  }
  return face;
}

}  // namespace content
