#pragma once

#include <vector>

#include "engine/ui/sprite.h"

namespace engine {

/// Copies a small image into one of the textures that all glyphs and painted sprites share, so
/// that a whole screen takes a few draw calls. Each scene begins pages of its own, and the atlas keeps only those: a
/// patch added in an earlier scene is out of date, and whoever keeps its image adds it again, so that the pages of
/// screens that have gone are freed.
TexturePatch AddToAtlas(const Texture& image);
/// Changes when the atlas begins new pages; a patch added at another edition is out of date.
uint32_t AtlasEdition();

/// The coverage of a glyph, rows from the top.
struct GlyphBitmap {
  int Width = 0, Height = 0;
  int Left = 0, Top = 0;  // pixels from the pen
  std::vector<std::uint8_t> Coverage;
};

/// A symbol of the icon font at `pixels` to the em, which it fills from the baseline up.
GlyphBitmap RasteriseIcon(std::string_view name, int pixels);
/// The symbol's code point, or 0.
char32_t FindIcon(std::string_view name);
/// How far the pen moves, in ems.
float GlyphAdvance(char32_t codePoint);

}  // namespace engine
