#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"

namespace engine {

/// Where a text lies in its box, or a widget in its parent.
enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// (0, 0) at the bottom left to (1, 1) at the top right.
constexpr Vec2 ShareOf(Align align) {
  const int index = static_cast<int>(align);
  return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

struct TextStyle {
  float Size = 24;  // of the em square
  Color Tint;
  Align Alignment = Align::Centre;
  float WrapWidth = 0;  // 0 never wraps
  float LineSpacing = 1;
  bool Bold = false;

  bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
  char32_t CodePoint;
  Vec2 Pen;  // on the baseline, y up, from the text's alignment point
  float Size;
  Color Tint;
  bool Bold;
};

struct TextLayout {
  std::vector<PlacedGlyph> Glyphs;
  Vec2 Size;
};

/// Sets rich text: `<color=name>` or `<color=#rrggbb>`, `<size=n>` and `<b>` nest, and a line breaks at "\n" and where
/// it is too wide. Tags that are unbalanced or mistyped are dropped.
TextLayout LayOutText(std::string_view richText, const TextStyle& style);

/// A white glyph in the interface's atlas.
struct GlyphImage {
  TexturePatch Patch;
  Rect Box;  // in ems from the pen, y up: multiply it by the glyph's size
};

/// The glyph as painted for about `pixels` to the em, grown on all sides by `swell` ems (for outlines and bold).
const GlyphImage& FindGlyph(char32_t codePoint, float pixels, float swell = 0);
/// Whether the fonts can show it.
bool HasGlyph(char32_t codePoint);

}  // namespace engine
