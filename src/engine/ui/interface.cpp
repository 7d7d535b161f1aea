/*
 * Hands touches, hotkeys and the mouse to the widgets under them, and paints the canvases into the
 * draw list. A press makes a grip, which ties that pointer to its node until it lifts; moves and
 * the release then go to the grip's node, wherever the pointer is. BeginFrame serves all input in
 * a fixed order, and EndFrame swaps in the overlay built during the frame. Hit testing walks the
 * same tree as painting but backwards, so what was painted last is hit first.
 */
#include "engine/ui/interface.h"

#include "engine/input/input_state.h"
#include "engine/input/screen.h"
#include "engine/scene/game.h"
#include "engine/scene/guard.h"
#include "engine/ui/controls.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

constexpr float DragThreshold = 10;  // pixels before a press in a list becomes a scroll
constexpr float WheelNotch = 90;     // units scrolled
constexpr int FirstKeyPointer = 1000;

bool IsLiveTarget(const Component& component) {
  return component.IsLive() && dynamic_cast<const PointerTarget*>(&component);
}

bool HasTarget(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) { return IsLiveTarget(*component); });
}

// Finds the topmost node at the point. Later children are painted over earlier ones and over their
// parent, so they are asked in reverse and the parent last. A child may be hit outside its
// parent's frame unless that frame clips. A frame that blocks the pointer is returned even without
// a target: it takes the press and does nothing with it, which shields what lies beneath.
Node* HitTest(Node& node, Vec2 point) {
  if (!node.IsActive()) return nullptr;
  const Ref<Frame> frame = node.Get<Frame>();
  if (frame && (!frame->IsEnabled() || (frame->ClipsChildren && !frame->Contains(point)))) return nullptr;
  for (auto child = node.ChildList().rbegin(); child != node.ChildList().rend(); ++child) {
    if (Node* hit = HitTest(**child, point)) return hit;
  }
  return frame && (frame->BlocksPointer || HasTarget(node)) && frame->Contains(point) ? &node : nullptr;
}

void Send(Ref<Node> node, void (PointerTarget::*callback)(const PointerEvent&), PointerEvent event) {
  // A callback may destroy the node or change its components, so both the node and the count are
  // looked at again on every turn.
  for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
    Component& component = *node->Components()[i];
    if (IsLiveTarget(component))
      Guarded(&component, [&] { (static_cast<PointerTarget&>(component).*callback)(event); });
  }
}

void PaintKeyBadge(Painter& painter, const Rect& rect, Key key) {
  const TextLayout name = LayOutText(KeyName(key), {.Size = 13, .Tint = Color::Hex(0x14233c), .Bold = true});
  const Vec2 size{Max(name.Size.x + 10, 20), 19};
  // The badge hangs over the top right corner by 2 units each way.
  const Rect badge{rect.High().x - size.x + 2, rect.High().y - size.y + 2, size.x, size.y};
  // A mirrored widget still has a readable key.
  if (painter.Placement.m[0] < 0 && painter.Placement.m[5] > 0) {
    // Flips x about the badge's centre c, as x becomes 2c - x. The badge stays where it was, and
    // the two mirrorings cancel out for the text.
    painter.Placement = painter.Placement * Mat4::Compose({2 * badge.Centre().x, 0, 0}, {}, {-1, 1, 1});
  }
  painter.DrawSprite(Sprite::RoundedBox(5), badge, Color::White.WithAlpha(0.85f));
  painter.DrawText(name, badge.Centre(), Color::White);
}

constexpr float SeenAlpha = 0.05f;  // below it a graphic does not count as lying over the picture

Rect ScreenBounds(const Mat4& placement, const Rect& rect) {
  Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
  // Under a rotation any corner can be the outermost, so all four are placed.
  for (const Vec2 corner :
       {rect.Low(), rect.High(), Vec2(rect.x, rect.y + rect.height), Vec2(rect.x + rect.width, rect.y)}) {
    const Vec2 point = placement.Point({corner.x, corner.y, 0}).XY();
    low = {Min(low.x, point.x), Min(low.y, point.y)};
    high = {Max(high.x, point.x), Max(high.y, point.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect Overlap(const Rect& a, const Rect& b) {
  const Vec2 low{Max(a.x, b.x), Max(a.y, b.y)}, high{Min(a.High().x, b.High().x), Min(a.High().y, b.High().y)};
  // Rectangles that do not meet give a size of 0, not a negative one: spans 0 to 10 and 20 to 30
  // would otherwise be -10 wide.
  return {low.x, low.y, Max(high.x - low.x, 0), Max(high.y - low.y, 0)};
}

/// Paints the node and its children, and notes in `covered` the screen bounds of what shows, within `clip`.
void PaintTree(Painter& painter, const Node& node, Color shade, const Node* hovered, std::vector<Rect>& covered,
               Rect clip) {
  const Ref<Frame> frame = node.Get<Frame>();
  if (!node.IsActive() || (frame && (!frame->IsEnabled() || frame->Opacity <= 0))) return;
  // The shade is this call's own copy, so opacity and control shades multiply down the tree
  // without touching siblings.
  if (frame) shade.a *= frame->Opacity;
  if (const auto control = node.Get<Control>()) shade = shade * control->Shade(&node == hovered);
  const auto takeUp = [&] {
    painter.Placement = node.WorldMatrix();
    painter.Shade = shade;
  };
  const Rect rect = frame ? frame->LocalRect() : Rect{};
  takeUp();
  bool shows = false;
  for (const auto& component : node.Components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (!graphic || !graphic->IsEnabled()) continue;
    graphic->Paint(painter, rect);
    // A tint of 0.5 under a shade of 0.08 gives 0.04 and does not count.
    shows |= graphic->Tint.a * shade.a > SeenAlpha;
  }
  const bool clips = frame && frame->ClipsChildren;
  if ((shows || clips) && rect.width > 0 && rect.height > 0) {
    const Rect bounds = Overlap(ScreenBounds(painter.Placement, rect), clip);
    if (shows && bounds.width > 0 && bounds.height > 0) covered.push_back(bounds);
    if (clips) clip = bounds;
  }
  // Pushed only after the node's own graphics, so it cuts the children alone.
  if (clips) painter.PushClip(rect, frame->ClipRadius);
  for (const Node* child : node.ChildList()) PaintTree(painter, *child, shade, hovered, covered, clip);
  if (clips) painter.PopClip();
  if (const auto hotkey = node.Get<Hotkey>();
      hotkey && hotkey->IsLive() && hotkey->ShowsKey && hotkey->Which != Key::None) {
    // The children have left their own placement and shade on the painter. The badge comes after
    // them and after the clip is popped, so neither covers nor cuts it.
    takeUp();
    PaintKeyBadge(painter, rect, hotkey->Which);
  }
}

}  // namespace

std::vector<Ref<Canvas>> Interface::Layers() {
  std::vector<Ref<Canvas>> layers;
  for (const Ref<Canvas>& canvas : canvases) {
    if (!canvas || !canvas->IsLive()) continue;
    const Ref<Node> parent = canvas->Object().Parent();
    // A canvas inside another is reached through its parent's tree; listed here too, it would be
    // painted twice.
    if (!parent || !parent->GetInParents<Canvas>()) layers.push_back(canvas);
  }
  // Canvases of equal order keep the order in which they are held, so they do not swap from frame
  // to frame.
  std::ranges::stable_sort(layers, {}, [](const Ref<Canvas>& canvas) { return canvas->SortOrder; });
  return layers;
}

Ref<Node> Interface::NodeAt(Vec2 point) {
  // The overlay is painted over every canvas, so it also gets the first say here.
  if (overlay.BlockerAt(point) || Game::Current().IsSuspended()) return {};
  const auto layers = Layers();
  for (auto canvas = layers.rbegin(); canvas != layers.rend(); ++canvas) {
    if (Node* hit = HitTest((*canvas)->Object(), point)) return hit;
  }
  return {};
}

void Interface::BeginFrame() {
  std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
  for (const Ref<Canvas>& canvas : canvases) canvas->Fit();
  for (Grip& grip : grips) {
    // Only the node is dropped. The grip stays, so that the pointer's later moves and its lift
    // still find it.
    if (grip.node && !HasTarget(*grip.node)) grip.node = nullptr;
  }
  for (const Touch& touch : std::vector(Input::Touches())) Follow(touch);
  // Comes before the captured mouse, so that a hotkey on the right button has its grip by the time
  // that looks for it.
  ServeHotkeys();
  FollowCapturedMouse();

  const Vec2 mouse = Input::MousePosition();
  // The hit test runs only when the mouse has moved or the wheel has turned. The exchange stands
  // first so that the last position is stored in either case.
  if (std::exchange(lastMouse, mouse) != mouse || Input::WheelTurn() != 0) hovered = NodeAt(mouse);
  if (Input::WheelTurn() != 0 && hovered) {
    if (const auto list = hovered->GetInParents<ScrollList>()) list->ScrollBy(-Input::WheelTurn() * WheelNotch);
  }
}

void Interface::EndFrame() {
  overlay.ServePrompt();
  overlay.shown = std::exchange(overlay.building, {});
  // A button is known by its rectangle alone, so a click is forgotten once no shown item has
  // exactly that one.
  if (std::ranges::count(overlay.shown, overlay.clicked, &OverlayState::Item::rect) == 0) overlay.clicked.reset();
}

void Interface::Follow(const Touch& touch) {
  if (touch.Began) return Press(touch.Id, touch.Position, NodeAt(touch.Position), Key::None);
  const auto grip = std::ranges::find(grips, touch.Id, [](const Grip& held) { return held.event.Id; });
  // A pointer may have lost its grip to a newer one on the same widget; its moves are then
  // ignored.
  if (grip == grips.end()) return;
  grip->event.Position = touch.Position;
  grip->event.Delta = touch.Delta;
  if (touch.Delta != Vec2{}) Drag(*grip);
  if (!touch.Ended) return;
  // Copied and erased before any callback runs, so the lifted pointer no longer counts as holding
  // the widget.
  const Grip lifted = *grip;
  grips.erase(grip);
  if (lifted.overlayButton && lifted.overlayButton->Contains(touch.Position)) overlay.clicked = lifted.overlayButton;
  // A click needs the pointer to lift over the node it holds. The first test keeps an empty grip
  // over empty space from matching.
  Release(lifted, lifted.node && NodeAt(touch.Position) == lifted.node);
}

void Interface::Press(int id, Vec2 position, Ref<Node> node, Key key) {
  // A widget follows the last finger, key or mouse that pressed it. One that was holding it already lets it go without
  // a word, as the widget is still held: else, once the newer one lifted, the older one's next move would drag the
  // widget on from where the newer one had pressed it (the view leapt away when the mouse, already down on the aim
  // stick, moved on after the aim with the right button had been let go).
  if (node) std::erase_if(grips, [&](const Grip& held) { return held.node == node; });
  Grip& grip = grips.emplace_back(Grip{{id, position, {}, position}, node, key});
  if (const auto* item = overlay.BlockerAt(position); item && item->isButton) grip.overlayButton = item->rect;
  const auto target = node ? node->Get<PointerTarget>() : nullptr;
  // A press on anything that cannot be selected, or on nothing, clears the selection.
  selected = target && target->IsSelectable() ? node : nullptr;
  Send(node, &PointerTarget::OnPointerDown, grip.event);
}

void Interface::Drag(Grip& grip) {
  const bool pulledAway = Distance(grip.event.Position, grip.event.PressPosition) > DragThreshold;
  // Past the threshold the list takes over from a widget inside it: the widget gets an up without
  // a click, the list a down, and this drag already goes to the list. Sliders are left out, as
  // they need the drag themselves.
  if (grip.node && pulledAway && !grip.node->Get<Slider>()) {
    const auto list = grip.node->GetInParents<ScrollList>();
    if (list && grip.node != &list->Object()) {
      Release(grip, false);
      grip.node = list->Object();
      Send(grip.node, &PointerTarget::OnPointerDown, grip.event);
    }
  }
  Send(grip.node, &PointerTarget::OnPointerDrag, grip.event);
}

void Interface::Release(Grip grip, bool click) {
  Send(grip.node, &PointerTarget::OnPointerUp, grip.event);
  if (click) Send(grip.node, &PointerTarget::OnPointerClick, grip.event);
}

void Interface::ServeHotkeys() {
  for (std::size_t i = 0; i < grips.size(); ++i) {
    if (grips[i].key == Key::None || Input::IsDown(grips[i].key)) continue;
    const Grip lifted = grips[i];
    // Steps back so that the grip that moves into this place is not skipped. At 0 the unsigned
    // index wraps round, and the loop's increment brings it back to 0.
    grips.erase(grips.begin() + i--);
    // A key cannot slide off its widget, so letting it go always clicks.
    Release(lifted, true);
  }
  std::erase_if(hotkeys, [](const Ref<Hotkey>& hotkey) { return !hotkey; });
  // Goes through a copy, as a press may enable another hotkey and so grow the list. It may also
  // destroy one, hence the second test for null.
  for (const Ref<Hotkey>& hotkey : std::vector(hotkeys)) {
    if (!hotkey || !hotkey->IsLive() || !Input::WasPressed(hotkey->Which)) continue;
    // One key presses one widget, even if that press uncovers another with the same key.
    if (std::ranges::count(grips, hotkey->Which, &Grip::key) > 0) continue;
    Node& node = hotkey->Object();
    const Vec2 point = node.Get<Frame>()->ScreenPoint(hotkey->PressAt);
    // The same test as for a finger: a widget that is covered at this point, or shut off by the
    // overlay, does not answer its key.
    if (NodeAt(point) == &node) Press(FirstKeyPointer + static_cast<int>(hotkey->Which), point, node, hotkey->Which);
  }
}

void Interface::FollowCapturedMouse() {
  InputState& input = World<InputState>();
  const auto grip = std::ranges::find(grips, Key::MouseRight, &Grip::key);
  input.mouseCaptured = grip != grips.end() && grip->node;
  if (!input.mouseCaptured || input.mousePush == Vec2{}) return;
  grip->event.Delta = input.mousePush;
  // The position is carried on from the press by the pushes alone: from x = 500, pushes of 30 and
  // 20 lead to 550.
  grip->event.Position += input.mousePush;
  Drag(*grip);
}

void Hotkey::OnEnable() {
  auto& hotkeys = World<Interface>().hotkeys;
  // Enabled again, a hotkey is still in the list and must not be served twice.
  if (std::ranges::count(hotkeys, this, &Ref<Hotkey>::Get) == 0) hotkeys.push_back(this);
}

Ref<Node> Pointers::NodeAt(Vec2 screenPoint) { return World<Interface>().NodeAt(screenPoint); }
Ref<Node> Pointers::Selected() { return World<Interface>().selected; }
void Pointers::Select(Ref<Node> node) { World<Interface>().selected = node; }

std::vector<Ref<Node>> Pointers::ReachableWidgets() {
  const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
  std::vector<Ref<Node>> widgets;
  for (const Ref<Canvas>& canvas : World<Interface>().Layers()) {
    for (const auto& target : canvas->Object().GetAllInChildren<PointerTarget>(Search::ActiveOnly)) {
      Node& node = target->Object();
      const Ref<Frame> frame = node.Get<Frame>();
      // Targets of one node follow each other, so comparing with the last widget is enough to list
      // it once.
      if (!frame || !target->IsLive() || (!widgets.empty() && widgets.back() == &node)) continue;
      if (screen.Contains(frame->ScreenPoint()) && NodeAt(frame->ScreenPoint()) == &node) widgets.push_back(node);
    }
  }
  return widgets;
}

const DrawList& BuildInterface() {
  DrawList& list = World<DrawList>();
  // The same list is refilled on each call, so what an earlier call returned is overwritten here.
  list.Vertices.clear();
  list.Batches.clear();
  list.Covered.clear();
  Interface& interface = World<Interface>();
  Painter painter(list);
  const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
  for (const Ref<Canvas>& canvas : interface.Layers()) {
    canvas->Fit();
    PaintTree(painter, canvas->Object(), Color::White, interface.hovered.Get(), list.Covered, screen);
  }
  // Painted last, to lie over every canvas.
  interface.overlay.Paint(painter);
  return list;
}

}  // namespace engine
