#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class Texture;

/// A rectangle of a texture; `Uv` is measured from the texture's top left.
struct TexturePatch {
  std::shared_ptr<Texture> Image;
  Rect Uv{0, 0, 1, 1};
};

/// An image for the interface. It is a cheap handle, and is only painted when first drawn: make it once and copy it.
class Sprite {
 public:
  Sprite() = default;
  /// All of a texture.
  Sprite(std::shared_ptr<Texture> texture);
  /// `paint` gives the colour at a point, in pixels from the bottom left. With a `border`, that many pixels at each
  /// edge keep their size when the sprite is stretched.
  static Sprite Painted(int width, int height, std::function<Color(Vec2)> paint, int border = 0);
  /// A white symbol of the icon font, by its name there: "pause", "local_police", "star".
  static Sprite Icon(std::string_view name);
  /// A white box with round corners that stretches to any size; only its rim if `rim` is above 0.
  static Sprite RoundedBox(int radius, int rim = 0);
  /// A white disc; a ring if `rim`, a share of the radius, is below 1.
  static Sprite Disc(float rim = 1);
  /// `top`, tinted and scaled, over the middle of a tinted `base`: an icon on a button's face, as one sprite.
  static Sprite Layered(Sprite base, Color baseTint, Sprite top, Color topTint = Color::White, float topScale = 0.6f);

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Sprite&) const = default;
  Vec2 Size() const;
  int Border() const;
  /// Paints it if need be. An empty sprite is plain white.
  TexturePatch Patch() const;

 private:
  struct Data;
  Color Sample(Vec2 share) const;

  std::shared_ptr<Data> data;
};

}  // namespace engine
