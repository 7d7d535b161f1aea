#pragma once

#include <vector>

#include "engine/math/matrix.h"
#include "engine/render/mesh.h"

namespace engine {

/// A coarse picture of a perspective view, drawn on the processor from the cores of blockers, that says which boxes lie
/// wholly behind them. Each cell keeps a distance ahead of the eye beyond which nothing in it can show: a core counts
/// only in the cells that one of its faces covers entirely, at the farthest that face lies in the cell.
class HidingMap {
 public:
  static constexpr int Width = 256, Height = 144;

  /// Clears it for a view whose eye is at `eye` and whose `toClip` maps the world to its clip space.
  void Begin(const Mat4& toClip, const Vec3& eye);
  /// Whether the blocker (in the world) may hide anything from this eye: the eye is outside its hull and above the
  /// hull's underside, and its core lies wholly ahead.
  bool Serves(const Blocker& blocker) const;
  /// Draws the core of a blocker that serves.
  void Draw(const Blocker& blocker);
  bool IsEmpty() const { return empty; }
  /// Whether `box`, which `toClip` maps to the view's clip space, lies wholly behind what is drawn, with room to spare
  /// for the depth buffer's steps.
  bool Hides(const Mat4& toClip, const Bounds& box) const;

 private:
  struct Corner {
    float X, Y, W;  // in cells, and ahead of the eye
  };
  bool Project(const Mat4& toClip, const Vec3& point, Corner& corner) const;
  void DrawFace(const Corner (&corners)[4]);

  Mat4 toClip;
  Vec3 eye;
  std::vector<float> open;  // for each cell, from the bottom left row by row
  bool empty = true;
};

}  // namespace engine
