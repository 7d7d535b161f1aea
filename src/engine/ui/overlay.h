#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/font.h"

namespace engine {

/// Immediate-mode drawing above every canvas: call it in each frame in which it should show. Rectangles are in screen
/// pixels from the TOP left.
namespace Overlay {

/// A blocking panel keeps pointers from everything under it.
void Panel(Rect rect, Color color, int radius = 0, bool blocks = false);
void Image(Rect rect, const Sprite& sprite, Color tint = Color::White);
void Text(Rect rect, std::string text, float size = 18, Align alignment = Align::TopLeft, Color tint = Color::White);
/// True in the frame in which it is clicked.
bool Button(Rect rect, std::string text, Color color = {0.2f, 0.25f, 0.33f, 0.95f});

/// The middle of the topmost button now showing whose text contains `text`, as a pointer's position.
std::optional<Vec2> FindButton(std::string_view text);
/// Whether any text now showing contains `text`.
bool Shows(std::string_view text);

}  // namespace Overlay

/// One line typed by the player, in a box over the game. It closes when it ends or its last holder lets go.
struct TextPrompt {
  enum class State { Open, Done, Cancelled };

  static std::shared_ptr<TextPrompt> Open(std::string placeholder, bool masked);

  std::string Text;
  State Status = State::Open;
  std::string Placeholder;
  bool Masked = false;
};

}  // namespace engine
