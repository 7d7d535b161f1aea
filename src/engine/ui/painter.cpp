/*
 * Turns sprites and laid-out text into triangles, cutting them here against a stack of convex
 * clips. Sprites and glyphs alike become quads, which are moved to the screen, cut along each edge
 * of each clip, and appended as triangles to a batch for their image. Triangles keep the order of
 * the calls, so later ones paint over earlier ones. Placement and Shade count as they are at the
 * time of a call; a clip is converted when pushed, and later changes of Placement do not move it.
 */
#include "engine/ui/painter.h"

namespace engine {
namespace {

constexpr float BoldSwell = 0.018f, OutlineSwell = 0.07f;  // ems

/// Positive on the left of the line.
float Side(Vec2 from, Vec2 to, Vec2 point) {
  // Twice the signed area of the triangle: from (0, 0) to (1, 0), the point (0, 1) gives 1.
  return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

}  // namespace

void Painter::PushClip(std::span<const Vec2> points) {
  Outline& outline = clips.emplace_back();
  for (const Vec2 point : points) outline.push_back(ToScreen(point));
  float area = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) area += Side(outline[0], outline[i - 1], outline[i]);
  // CutAlong keeps the left of each edge, so a clockwise outline, perhaps mirrored by Placement,
  // must be turned round.
  if (area < 0) std::ranges::reverse(outline);
  // A shape without area has no inside; two opposite edges that pass each other keep everything out.
  if (Abs(area) < 1e-3f) outline = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
}

void Painter::PushClip(const Rect& rect, float radius) {
  radius = Min(radius, Min(rect.width, rect.height) / 2);
  // Longer arcs get more steps: radius 20 takes 4, so 5 points a corner. Radius 0 takes none,
  // which leaves the four sharp corners.
  const int steps = radius > 0 ? ClampInt(CeilToInt(radius / 5), 3, 16) : 0;
  const Vec2 reach = rect.Size() / 2 - Vec2(radius, radius);
  constexpr Vec2 Corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  std::vector<Vec2> points;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= steps; ++step) {
      const float angle = 90 * (corner + static_cast<float>(step) / std::max(steps, 1));
      const Vec2 point = rect.Centre() + Scaled(reach, Corners[corner]) + Vec2(CosDeg(angle), SinDeg(angle)) * radius;
      // Where the radius is half a side, neighbouring arcs meet in one point. The repeat is
      // dropped, as an edge without length has no direction to cut along.
      if (points.empty() || (Distance(point, points.back()) > 0.1f && Distance(point, points[0]) > 0.1f))
        points.push_back(point);
    }
  }
  PushClip(points);
}

void Painter::CutAlong(Vec2 from, Vec2 to) {
  if (std::ranges::all_of(polygon, [&](const Corner& corner) { return Side(from, to, corner.position) >= 0; })) return;
  spare.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Corner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
    const float sideA = Side(from, to, a.position), sideB = Side(from, to, b.position);
    if (sideA >= 0) spare.push_back(a);
    if ((sideA >= 0) == (sideB >= 0)) continue;
    // The share of the way from a to b at which the line is crossed: sides 3 and -1 give 0.75. The
    // sides differ in sign here, so the divisor is never 0. Position, uv and colour share t, which
    // keeps the image in place when cut.
    const float t = sideA / (sideA - sideB);
    spare.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.colour, b.colour, t)});
  }
  polygon.swap(spare);
}

void Painter::AddQuad(const std::shared_ptr<Texture>& image, const Rect& rect, const Rect& uv, Color bottom,
                      Color top) {
  bottom = bottom * Shade;
  top = top * Shade;
  if (rect.width <= 0 || rect.height <= 0 || (bottom.a <= 0 && top.a <= 0)) return;
  polygon = {{ToScreen(rect.Low()), {uv.x, uv.High().y}, bottom},
             {ToScreen({rect.High().x, rect.y}), uv.High(), bottom},
             {ToScreen(rect.High()), {uv.High().x, uv.y}, top},
             {ToScreen({rect.x, rect.High().y}), uv.Low(), top}};
  for (const Outline& clip : clips) {
    for (std::size_t i = 0; i < clip.size() && !polygon.empty(); ++i) CutAlong(clip[i], clip[(i + 1) % clip.size()]);
  }
  if (polygon.size() < 3) return;
  // Only the last batch may be continued; joining an earlier one with the same image would change
  // what covers what.
  if (list.Batches.empty() || list.Batches.back().Image != image) list.Batches.push_back({image});
  // A convex shape stays convex when cut, so a fan from its first corner fills it: 5 corners make
  // 3 triangles.
  for (std::size_t i = 2; i < polygon.size(); ++i) {
    for (const Corner& corner : {polygon[0], polygon[i - 1], polygon[i]}) {
      list.Vertices.push_back({corner.position, corner.uv, corner.colour.Packed()});
    }
    list.Batches.back().VertexCount += 3;
  }
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, Color bottomShade) {
  // Tested before Patch, which may have to paint the sprite.
  if (tint.a * Shade.a <= 0) return;
  const auto& [image, uv] = sprite.Patch();
  const Color bottom = tint * bottomShade;
  if (sprite.Border() == 0) return AddQuad(image, rect, uv, bottom, tint);

  const float edge = Min(sprite.Border(), Min(rect.width, rect.height) / 2);
  // The inset covers the full border even when `edge` was reduced, so in a small rectangle the
  // corners shrink instead of being cropped. A border of 16 on a sprite 64 wide is a quarter of
  // its uv.
  const Vec2 inset{uv.width * sprite.Border() / sprite.Size().x, uv.height * sprite.Border() / sprite.Size().y};
  const float xs[] = {rect.x, rect.x + edge, rect.High().x - edge, rect.High().x};
  const float ys[] = {rect.y, rect.y + edge, rect.High().y - edge, rect.High().y};
  const float us[] = {uv.x, uv.x + inset.x, uv.High().x - inset.x, uv.High().x};
  const float vs[] = {uv.High().y, uv.High().y - inset.y, uv.y + inset.y, uv.y};
  // Colour follows height over the whole rectangle, so the gradient runs on across the seams
  // between the rows.
  const auto colourAt = [&](float y) { return Lerp(bottom, tint, InverseLerp(ys[0], ys[3], y)); };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      AddQuad(image, {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
              {us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]}, colourAt(ys[row]),
              colourAt(ys[row + 1]));
    }
  }
}

void Painter::DrawText(const TextLayout& layout, Vec2 origin, Color tint, Color outline, float scale) {
  const float pixelsPerUnit = Placement.Column(1).Length();
  if (pixelsPerUnit <= 0) return;
  const bool upright = Placement.m[1] == 0 && Placement.m[0] > 0 && Placement.m[5] > 0;
  // All rims go first, so that no letter's outline covers its neighbour.
  for (const bool rim : {true, false}) {
    if (rim && outline.a <= 0) continue;
    for (const PlacedGlyph& glyph : layout.Glyphs) {
      const float size = glyph.Size * scale;
      const GlyphImage& image =
          FindGlyph(glyph.CodePoint, size * pixelsPerUnit, (glyph.Bold ? BoldSwell : 0) + (rim ? OutlineSwell : 0));
      Vec2 pen = origin + glyph.Pen * scale;
      // Whole pixels keep small text sharp.
      if (const Vec2 at = ToScreen(pen); upright) pen += Vec2(Round(at.x) - at.x, Round(at.y) - at.y) / pixelsPerUnit;
      const Rect box{pen.x + image.Box.x * size, pen.y + image.Box.y * size, image.Box.width * size,
                     image.Box.height * size};
      // Only the tint's alpha counts; the colour of a letter was fixed when the text was laid out.
      const Color colour = (rim ? outline : glyph.Tint) * Color::White.WithAlpha(tint.a);
      AddQuad(image.Patch.Image, box, image.Patch.Uv, colour, colour);
    }
  }
}

}  // namespace engine
