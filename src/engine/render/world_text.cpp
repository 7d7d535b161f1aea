/*
 * Draws a string in the world as textured quads, one for each glyph that has an image, with an
 * optional outline beneath. Submit estimates the text's height on screen, picks a glyph resolution
 * from it, lays the text out at a fixed size and scales the result to metres. LetteringOf supplies
 * a material for each atlas page and pair of flags, and a new batch of quads begins whenever the
 * page changes.
 */
#include "engine/render/draw_queue.h"
#include "engine/render/marks.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

constexpr float LayoutSize = 100;  // a <size> tag counts against this
constexpr float OutlineEms = 0.07f;

const Material& LetteringOf(const TexturePtr& atlas, bool onTop, bool givesWay) {
  // The raw pointer is a sound key because its entry's material owns the atlas, so the address
  // cannot be reused while the entry exists. References into a map also outlast later insertions.
  static std::map<std::tuple<const Texture*, bool, bool>, Material> materials;
  const Material material{.MainTexture = atlas,
                          .Shade = Shading::Unlit,
                          .Blend = Blending::Alpha,
                          .DepthBias = 1,
                          .OnTop = onTop,
                          .Fogged = !onTop,
                          .GivesWayToInterface = givesWay};
  const auto [entry, isNew] = materials.try_emplace({atlas.get(), onTop, givesWay}, material);
  // The atlas begins new pages for each scene: those of earlier scenes go once only these materials hold them.
  if (isNew) std::erase_if(materials, [](const auto& each) { return each.second.MainTexture.use_count() == 1; });
  return entry->second;
}

}  // namespace

BoundingSphere WorldText::WorldSphere() const {
  // A rough box from the length of the string, which spares a layout for each visibility test: 10
  // characters at size 0.5 reach 3 metres to either side and 1 up and down.
  return SphereAbout({Vec3(-0.6f * Text.size(), -2, 0) * Size, Vec3(0.6f * Text.size(), 2, 0) * Size});
}

void WorldText::Submit(DrawQueue& queue) {
  constexpr float SmallestPixels = 3;
  if (queue.IsShadowPass() || Text.empty()) return;
  const Mat4 world = Object().DrawMatrix();
  const float pixels = Size * world.Column(1).Length() * queue.PixelsPerMetre(queue.DistanceTo(world.Position()));
  if (pixels < SmallestPixels) return;
  // Three fixed sizes keep the number of painted glyph sets small while the camera moves; text 25
  // pixels high uses the 32 set.
  const float painted = pixels < 20 ? 16 : pixels < 40 ? 32 : 64;
  const TextLayout layout = LayOutText(Text, {.Size = LayoutSize, .Tint = Tint});
  // An anchor of 0.5, 0.5 shifts nothing; 0, 0 shifts the text by half its size along both axes.
  const Vec2 shift = Scaled(Vec2{0.5f, 0.5f} - Anchor, layout.Size);
  const Texture* atlas = nullptr;
  for (const bool outline : {true, false}) {
    if (outline && !Outline) continue;
    for (const PlacedGlyph& glyph : layout.Glyphs) {
      const GlyphImage& image = FindGlyph(glyph.CodePoint, painted, outline ? OutlineEms : 0);
      if (!image.Patch.Image) continue;
      // `atlas` carries over from the outlines to the letters, so a page they share does not begin
      // a second batch.
      if (std::exchange(atlas, image.Patch.Image.get()) != image.Patch.Image.get()) {
        queue.BeginQuads(LetteringOf(image.Patch.Image, OnTop, GivesWayToInterface), world.Position());
      }
      const auto corner = [&](float u, float v) {
        const Vec2 at = glyph.Pen + shift + (image.Box.Low() + Scaled(image.Box.Size(), {u, v})) * glyph.Size;
        const Vec2 uv = image.Patch.Uv.Low() + Scaled(image.Patch.Uv.Size(), {u, 1 - v});
        return DrawQueue::Corner{world.Point(Vec3{at.x, at.y, 0} * (Size / LayoutSize)),
                                 {uv.x, 1 - uv.y},
                                 outline ? Color::Black.WithAlpha(glyph.Tint.a) : glyph.Tint};
      };
      queue.AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }
  }
}

}  // namespace engine
