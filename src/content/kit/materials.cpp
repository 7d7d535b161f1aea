/*
 * Paints the surface patterns and the smoke texture in code, and holds the shared materials that
 * use them. MakePatterns stacks one square tile for each Pattern in a tall texture, in the order
 * of the enum, and asks TileColor for each pixel. Each accessor makes its material at the first
 * call and hands out that same one from then on, so a change to it would show on everything that
 * uses it; Tinted makes a copy instead.
 */
#include "content/kit/materials.h"

#include "content/kit/palette.h"
#include "engine/render/draw_queue.h"

namespace content {
namespace {

constexpr int TilePixels = 128;

// Stored at half, so that shades above 1 fit as well: a window frame's 1.22 becomes 0.61. Alpha is
// 1 here and 0 in Pane, which tells wall from glass.
Color Wall(float shade) { return {shade / 2, shade / 2, shade / 2, 1}; }
/// Glass is lighter towards the top, where it mirrors more sky.
Color Pane(float v, const Color& glass = Color::Hex(0x41658A)) { return glass.Shaded(0.8f + v * 0.55f).WithAlpha(0); }
// Seeded by the cell, so a cell has the same shade whenever it is asked for.
float Speckle(int x, int y) { return Dice(x * 7349 + y * 91691 + 5).Value() - 0.5f; }
float Fraction(float v) { return v - std::floor(v); }

/// A framed window with a sill, centred in its bay.
Color FramedWindow(float u, float v, float halfWidth, float bottom, float top, bool crossbar) {
  // The distance from the middle, so one test serves both sides. The tests below run from the
  // glass outwards, and the first that fits wins.
  const float x = Abs(u - 0.5f);
  constexpr float Frame = 0.025f;
  if (x < halfWidth && v > bottom && v < top) {
    const bool bar = x < 0.01f || (crossbar && Abs(v - Lerp(bottom, top, 0.7f)) < 0.008f);
    if (bar) return Wall(1.2f);
    // The strip under the top edge is shaded 0.58, darker than the 0.8 at the bottom of the glass,
    // like the shadow of the frame.
    return v > top - 0.04f ? Pane(-0.4f) : Pane(InverseLerp(bottom, top, v));
  }
  if (x < halfWidth + Frame && v > bottom - Frame && v < top + Frame) return Wall(1.22f);
  // The frame has already taken the first 0.025 below the glass, so this darker band is what is
  // left beneath it.
  if (x < halfWidth + 2 * Frame && v > bottom - 2.4f * Frame && v < bottom) return Wall(0.72f);
  return Wall(v < 0.025f ? 0.9f : 1);
}

/// Courses of blocks, each a little different, every other course shifted.
Color Courses(float u, float v, int across, int up, float joint, float jointShade, bool staggered) {
  const int row = FloorToInt(v * up);
  const float x = u * across + (staggered && row % 2 ? 0.5f : 0);
  // The joint is a fraction of the whole tile, while x and v * up count blocks, hence the factors.
  // For bricks 0.012 becomes 0.048 of a block across and 0.096 up, which is about 1.5 pixels
  // either way.
  if (Fraction(x) < joint * across || Fraction(v * up) < joint * up) return Wall(jointShade);
  // In a shifted course the last block runs over the tile's edge. The remainder gives both halves
  // one shade: with 4 across, block 4 is block 0 again, so no seam shows where tiles meet.
  return Wall(1 + Speckle(FloorToInt(x) % across, row) * 0.09f);
}

Color TileColor(Pattern pattern, int px, int py) {
  // Taken at the pixel's middle; v is flipped because rows count downwards, while the patterns are
  // described from the ground up.
  const float u = (px + 0.5f) / TilePixels, v = 1 - (py + 0.5f) / TilePixels, x = Abs(u - 0.5f);
  switch (pattern) {
    case Pattern::Grain: return Wall(1 + Speckle(px, py) * 0.08f + Speckle(px / 4, py / 4) * 0.03f);
    case Pattern::Paving: return Courses(u, v, 4, 4, 0.008f, 0.84f, false);
    case Pattern::Bricks: return Courses(u, v, 4, 8, 0.012f, 0.82f, true);
    case Pattern::RoofTiles:
      // Doubling undoes Wall's halving before the shade goes through Wall again.
      return Wall(Courses(u, v, 8, 4, 0.008f, 0.85f, true).r * 2 * (1.08f - Fraction(v * 4) * 0.2f));
    case Pattern::Planks: return Courses(u, v, 1, 8, 0.01f, 0.7f, true);
    // Exactly four waves to a tile, so it repeats without a step.
    case Pattern::Corrugated: return Wall(1 + 0.11f * std::sin(u * 8 * Pi));
    case Pattern::Windows: return FramedWindow(u, v, 0.26f, 0.3f, 0.76f, false);
    case Pattern::TallWindows: return x > 0.44f ? Wall(1.1f) : FramedWindow(u, v, 0.2f, 0.18f, 0.84f, true);
    case Pattern::RibbonWindows:
      if (v > 0.34f && v < 0.82f)
        return x > 0.485f ? Wall(0.7f) : Pane(InverseLerp(0.34f, 0.82f, v), Color::Hex(0x37627C));
      return Wall(v > 0.3f && v < 0.86f ? 0.78f : 1);
    case Pattern::CurtainWall:
      if (x > 0.48f || v < 0.02f) return Wall(1.15f);
      return v < 0.26f ? Wall(0.85f) : Pane(v * 0.5f, Color::Hex(0x5088B0));
    case Pattern::Shutters:
      // Begins just outside the window's frame, which ends at 0.19. Every fourth row of pixels is
      // darker, which draws the slats.
      if (x > 0.2f && x < 0.33f && v > 0.3f && v < 0.74f) return Color(0.2f, 0.3f, 0.27f).Shaded(py % 4 ? 1 : 0.75f);
      return FramedWindow(u, v, 0.165f, 0.32f, 0.72f, true);
    case Pattern::ShopFront:
      // Behind the lower glass stand goods in columns 27 pixels apart: 18 pixels in one colour,
      // seeded by the column, then a gap of 9 through which the glass shows.
      if (x < 0.43f && v > 0.1f && v < 0.76f)
        return v < 0.34f && px / 9 % 3 != 2
                   ? Pane(0.5f, Color(0.55f + Speckle(px / 27, 1) * 0.5f, 0.5f + Speckle(px / 27, 2) * 0.3f, 0.45f))
                   : Pane(v, Color::Hex(0x4E7890));
      return Wall(x < 0.455f && v > 0.08f && v < 0.785f ? 0.45f : v < 0.08f ? 0.75f : 1);
    default: return Wall(1);
  }
}

TexturePtr MakePatterns() {
  constexpr int Count = static_cast<int>(Pattern::Count);
  TexturePtr texture = Texture::Lazy(TilePixels, TilePixels * Count, [](Texture& tiles) {
    for (int y = 0; y < tiles.Height(); ++y) {
      for (int x = 0; x < TilePixels; ++x) {
        // The layer is the pattern's value in the enum, so None has a tile too, of plain wall.
        tiles.At(x, y) = Rgba::From(TileColor(static_cast<Pattern>(y / TilePixels), x, y % TilePixels));
      }
    }
  });
  texture->Layers = Count;
  texture->Repeat = texture->Mipmaps = true;
  return texture;
}

TexturePtr MakeBillow() {
  constexpr int Size = 64;
  return Texture::Lazy(Size, Size, [](Texture& billow) {
    for (int y = 0; y < Size; ++y) {
      for (int x = 0; x < Size; ++x) {
        const Vec2 at = Vec2(x + 0.5f, y + 0.5f) * (2.f / Size) - Vec2{1, 1};
        const float lumps = Noise(at.x * 2.6f + 9, at.y * 2.6f + 4) * 0.7f + Noise(at.x * 6 + 20, at.y * 6 + 30) * 0.3f;
        const float shade = 0.8f + lumps * 0.26f - at.y * 0.08f;
        // Low noise eats into the disc and makes its edge ragged: where lumps is 0.5, the alpha
        // reaches zero at 0.78 from the middle instead of 0.98.
        billow.At(x, y) = Rgba::From({shade, shade, shade, Ease((0.98f - at.Length() - (1 - lumps) * 0.4f) * 2.4f)});
      }
    }
  });
}

MaterialPtr Share(const Material& material) { return std::make_shared<Material>(material); }

}  // namespace

namespace materials {

const MaterialPtr& Standard() {
  static const MaterialPtr material = Share({.Patterns = MakePatterns()});
  return material;
}

const MaterialPtr& Overlay(int level) {
  // Paint in stripes is drawn after the rest, so it must lie on what is drawn before it.
  static const MaterialPtr levels[] = {Share({.Patterns = Standard()->Patterns, .DepthBias = 1}),
                                       Share({.Patterns = Standard()->Patterns, .DepthBias = 2}),
                                       Share({.Patterns = Standard()->Patterns, .DepthBias = 2, .Stripes = true})};
  // A level out of range takes the nearest one: 0 gives the first and 7 the third.
  return levels[std::clamp(level, 1, 3) - 1];
}

const MaterialPtr& Glass() {
  static const MaterialPtr material = Share({.Blend = Blending::Alpha, .Gloss = 1});
  return material;
}

const MaterialPtr& Emissive() {
  static const MaterialPtr material = Share({.Shade = Shading::Unlit});
  return material;
}

const MaterialPtr& Translucent() {
  static const MaterialPtr material = Share({.Shade = Shading::Unlit, .Blend = Blending::Alpha, .TwoSided = true});
  return material;
}

const MaterialPtr& Additive() {
  static const MaterialPtr material = Share({.Shade = Shading::Unlit, .Blend = Blending::Additive, .TwoSided = true});
  return material;
}

const MaterialPtr& Smoke() {
  static const MaterialPtr material = Share({.MainTexture = MakeBillow(), .Blend = Blending::Alpha});
  return material;
}

const MaterialPtr& SoftDot() {
  static const MaterialPtr material = Share(stock::Stain());
  return material;
}

// Its bias is above the 2 of the highest overlays, so a flash on painted ground is not lost in the
// paint.
const MaterialPtr& Spark() {
  static const MaterialPtr material = Share(
      {.MainTexture = stock::Dot().MainTexture, .Shade = Shading::Unlit, .Blend = Blending::Additive, .DepthBias = 3});
  return material;
}

// Each call makes another material, so keep the result where several things should share it. The
// textures are shared with the base, not copied.
MaterialPtr Tinted(const Color& tint, const MaterialPtr& base) {
  MaterialPtr material = Share(*base);
  material->Tint = tint;
  return material;
}

}  // namespace materials
}  // namespace content
