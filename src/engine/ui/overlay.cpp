/*
 * Collects the panels, images, texts and buttons that lie above the game, and serves the one open
 * text prompt. The drawing calls append to `building`, while painting, hit tests and text searches
 * read `shown`, so a search does not see an item that is only in `building`. Order in the list is
 * depth: later items cover earlier ones. The prompt is edited from the frame's input, then drawn
 * through the same public calls.
 */
#include "engine/ui/overlay.h"

#include "engine/input/input_state.h"
#include "engine/input/screen.h"
#include "engine/math/text.h"
#include "engine/ui/interface.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

constexpr int LongestPrompt = 64;  // code points

OverlayState& TheOverlay() { return World<Interface>().overlay; }
// Callers measure from the top, but items are kept from the bottom: on a screen 1080 high, y 100
// with height 50 becomes 930.
Rect FromTop(Rect rect) { return {rect.x, Screen::Size().y - rect.y - rect.height, rect.width, rect.height}; }

void EditPrompt(TextPrompt& prompt) {
  const InputState& input = World<InputState>();
  const auto pressed = [&](Key key) { return input.pressed[static_cast<std::size_t>(key)]; };
  // The limit counts code points, so no UTF-8 character is cut in half; 60 with 10 more typed
  // leaves 64.
  prompt.Text = FirstCodePoints(prompt.Text + input.typed, LongestPrompt);
  if (pressed(Key::Backspace)) prompt.Text = FirstCodePoints(prompt.Text, CountCodePoints(prompt.Text) - 1);
  if (pressed(Key::Return)) prompt.Status = TextPrompt::State::Done;
  if (pressed(Key::Escape)) prompt.Status = TextPrompt::State::Cancelled;
}

void ShowPrompt(TextPrompt& prompt) {
  const Vec2 screen = Screen::Size();
  const float x = screen.x / 2 - 260, y = screen.y / 3;
  Overlay::Panel({0, 0, screen.x, screen.y}, Color::Black.WithAlpha(0.6f), 0, true);
  Overlay::Panel({x, y, 520, 170}, Color::Hex(0x14233c), 14);
  Overlay::Panel({x + 20, y + 20, 480, 60}, Color::White, 8);
  // One star for each code point; counting bytes would show three for 取.
  const std::string typed = prompt.Masked ? std::string(CountCodePoints(prompt.Text), '*') : prompt.Text;
  Overlay::Text({x + 36, y + 20, 450, 60}, typed.empty() ? prompt.Placeholder : typed, 24, Align::Left,
                typed.empty() ? Color::Grey : Color::Black);
  if (Overlay::Button({x + 20, y + 98, 230, 54}, "取消 Cancel")) prompt.Status = TextPrompt::State::Cancelled;
  if (Overlay::Button({x + 270, y + 98, 230, 54}, "确定 OK", Color::Hex(0x2f8cff)))
    prompt.Status = TextPrompt::State::Done;
}

}  // namespace

const OverlayState::Item* OverlayState::BlockerAt(Vec2 point) const {
  for (auto item = shown.rbegin(); item != shown.rend(); ++item) {
    if (item->blocks && item->rect.Contains(point)) return &*item;
  }
  return nullptr;
}

void OverlayState::ServePrompt() {
  const auto open = prompt.lock();
  const bool typing = open && open->Status == TextPrompt::State::Open;
  // Set on each call, so the keys are freed once the prompt has ended or lost its last holder.
  World<InputState>().keysCaptured = typing;
  if (!typing) return;
  EditPrompt(*open);
  ShowPrompt(*open);
}

void OverlayState::Paint(Painter& painter) const {
  painter.Placement = {};
  painter.Shade = Color::White;
  for (const Item& item : shown) {
    if (item.textSize == 0) {
      painter.DrawSprite(item.sprite, item.rect, item.tint);
      continue;
    }
    // Opaque here because DrawText multiplies by the tint's alpha itself; applied twice, 0.5 would
    // fade to 0.25.
    const TextLayout layout =
        LayOutText(item.text, {item.textSize, item.tint.WithAlpha(1), item.alignment, item.rect.width});
    painter.DrawText(layout, item.rect.Low() + Scaled(item.rect.Size(), ShareOf(item.alignment)), item.tint);
  }
}

void Overlay::Panel(Rect rect, Color color, int radius, bool blocks) {
  TheOverlay().building.push_back({.rect = FromTop(rect),
                                   .sprite = radius > 0 ? Sprite::RoundedBox(radius) : Sprite(),
                                   .tint = color,
                                   .blocks = blocks});
}

void Overlay::Image(Rect rect, const Sprite& sprite, Color tint) {
  TheOverlay().building.push_back({FromTop(rect), sprite, tint});
}

void Overlay::Text(Rect rect, std::string text, float size, Align alignment, Color tint) {
  TheOverlay().building.push_back({FromTop(rect), {}, tint, std::move(text), size, alignment});
}

bool Overlay::Button(Rect rect, std::string text, Color color) {
  Panel(rect, color, 8, true);
  // The panel carries the label for FindButton, and has to be marked before Text appends another
  // item.
  TheOverlay().building.back().isButton = true;
  TheOverlay().building.back().text = text;
  // The width at size 1 tells how far the label must shrink: on a 230 by 54 button, a label 10
  // wide gets size 20.7 instead of 22.68.
  const float widthPerSize = LayOutText(text, {.Size = 1}).Size.x;
  Text(rect, std::move(text), Min(rect.height * 0.42f, rect.width * 0.9f / widthPerSize), Align::Centre);
  // A click is known by its rectangle, so the button must be drawn with exactly the same one to
  // see it. Clearing it keeps a second button there from answering too.
  const bool clicked = TheOverlay().clicked == FromTop(rect);
  if (clicked) TheOverlay().clicked.reset();
  return clicked;
}

std::optional<Vec2> Overlay::FindButton(std::string_view text) {
  for (const auto& item : TheOverlay().shown) {
    const bool matches = item.isButton && item.text.find(text) != std::string::npos;
    // A button whose middle lies under a later blocking item is passed over.
    if (matches && TheOverlay().BlockerAt(item.rect.Centre()) == &item) return item.rect.Centre();
  }
  return std::nullopt;
}

bool Overlay::Shows(std::string_view text) {
  return std::ranges::any_of(TheOverlay().shown,
                             [&](const auto& item) { return item.text.find(text) != std::string::npos; });
}

std::shared_ptr<TextPrompt> TextPrompt::Open(std::string placeholder, bool masked) {
  const auto prompt = std::make_shared<TextPrompt>(TextPrompt{.Placeholder = std::move(placeholder), .Masked = masked});
  // Held weakly, so the caller must keep the returned pointer. Opening another prompt takes this
  // one's place, and typing no longer reaches it.
  TheOverlay().prompt = prompt;
  return prompt;
}

}  // namespace engine
