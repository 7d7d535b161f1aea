#pragma once

#include <string>
#include <vector>

#include "engine/render/view.h"

namespace engine {

/// A ribbon left behind its moving node.
class Trail : public View {
 public:
  float Time = 1;  // seconds that a point lasts
  float StartWidth = 0.2f, EndWidth = 0;
  Color StartColor{1, 1, 1, 1}, EndColor{1, 1, 1, 0};
  float MinDistance = 0.3f;  // metres between points
  bool Emitting = true;      // while false it leaves a gap
  bool Flat = false;         // lies level, as a skid mark or a wake does, rather than facing the camera

  void Clear() { points.clear(); }

  BoundingSphere WorldSphere() const override;
  void Submit(DrawQueue& queue) override;

 private:
  struct Point {
    Vec3 Position;
    float Birth;
    bool Joined;  // to the point before it
  };

  void OnDisable() override;
  void OnLateFrame() override;

  std::vector<Point> points;
  float clock = 0;
  bool wasEmitting = false;
};

/// A flat picture that lies on a surface, in its node's XZ plane: a bullet hole, a stain, a soft shadow.
/// Its material gives the picture (a soft dot when it has none).
class Decal : public View {
 public:
  Vec2 Size{1, 1};  // metres along X and Z
  Color Tint{0, 0, 0, 0.5f};

  BoundingSphere WorldSphere() const override;
  void Submit(DrawQueue& queue) override;
};

/// Rich text in the world, in its node's XY plane, read by someone who looks along +Z.
class WorldText : public View {
 public:
  std::string Text;
  float Size = 1;  // metres, the height of a line
  Color Tint{1, 1, 1, 1};
  Vec2 Anchor{0.5f, 0.5f};  // the point of the text block that sits on the node; (0, 0) is its bottom left
  bool Outline = true;
  bool OnTop = false;                // drawn through everything
  bool GivesWayToInterface = false;  // see `Material`

  BoundingSphere WorldSphere() const override;
  void Submit(DrawQueue& queue) override;
};

}  // namespace engine
