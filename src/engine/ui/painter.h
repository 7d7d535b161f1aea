#pragma once

#include <span>

#include "engine/math/matrix.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/font.h"

namespace engine {

/// Turns sprites and texts into the triangles of a draw list.
class Painter {
 public:
  /// A convex outline on the screen, anticlockwise.
  using Outline = std::vector<Vec2>;

  explicit Painter(DrawList& list) : list(list) {}

  /// From the units of the calls below to the screen.
  Mat4 Placement;
  /// Multiplies every colour.
  Color Shade;

  /// Stretched over `rect`, keeping its border. `bottomShade` multiplies the tint towards the lower edge.
  void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, Color bottomShade = Color::White);
  /// `origin` is the text's alignment point.
  void DrawText(const TextLayout& layout, Vec2 origin, Color tint, Color outline = Color::Clear, float scale = 1);

  /// Until the matching `PopClip`, only what lies inside is drawn. The points go round a convex shape.
  void PushClip(std::span<const Vec2> points);
  void PushClip(const Rect& rect, float radius = 0);
  void PopClip() { clips.pop_back(); }

 private:
  struct Corner {
    Vec2 position, uv;
    Color colour;
  };

  Vec2 ToScreen(Vec2 point) const { return Placement.Point({point.x, point.y, 0}).XY(); }
  /// `uv` runs from the top left, `rect` from the bottom left.
  void AddQuad(const std::shared_ptr<Texture>& image, const Rect& rect, const Rect& uv, Color bottom, Color top);
  void CutAlong(Vec2 from, Vec2 to);

  DrawList& list;
  std::vector<Outline> clips;
  std::vector<Corner> polygon, spare;
};

}  // namespace engine
