#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/render/view.h"

namespace engine {

class Camera;
class Terrain;

/// What is enabled, in no particular order.
struct RenderScene {
  std::vector<View*> Views;
  std::vector<Camera*> Cameras;
  int KeptShadowMap = 0;             // the number of the map of kept shadows, which grows each time it is drawn again
  bool KeptShadowsStale = false;     // something in that map has moved or gone
  bool StillShadowsLeftOut = false;  // in the last frame, something that stands still cast a shadow not in it

  void Add(View& view);
  void Remove(View& view);
};

/// A place to look from, and the volume seen from it.
class Sight {
 public:
  /// `orthographicSize` is half the height seen, or 0 for a perspective of `fieldOfView` degrees.
  Sight(const Pose& pose, float fieldOfView, float orthographicSize, float aspect, float nearClip, float farClip);
  Sight(const Camera& camera, const Pose& pose, float aspect);

  bool Holds(const BoundingSphere& sphere) const;
  /// Whether any of the sphere, moved along `path` from where it is, is in sight.
  bool HoldsAlong(const BoundingSphere& sphere, const Vec3& path) const;
  /// Whether the camera draws that layer, and so far away.
  bool Reaches(const BoundingSphere& sphere, int layer) const;
  bool Holds(const BoundingSphere& sphere, int layer) const { return Holds(sphere) && Reaches(sphere, layer); }
  Mat4 ViewProjection() const;
  /// The same, with `degrees` more on every side.
  Sight Widened(float degrees) const;

  Pose Eye;
  Vec3 Right, Up, Forward;
  Vec2 Half;  // half the size of the view: a metre ahead, or anywhere when orthographic
  float Near, Far;
  bool Orthographic;

 private:
  const Camera* camera = nullptr;
  float fieldOfView;
  Vec2 secant;
};

/// Everything that one pass draws, as the views hand it in.
class DrawQueue {
 public:
  /// The first three rows of a world matrix.
  using Placement = std::array<float, 12>;

  struct Item {
    const Mesh* Shape;  // none: `First` and `Count` are a run of `Corners`
    const Material* Look;
    uint32_t First, Count;
    float Distance;
    Placement Where{};
    int FirstBone = 0, BoneCount = 0;
    bool Alone = false;  // never instanced

    /// Drawn after what is solid, blended over it; a shadow pass leaves it out.
    bool IsSeenThrough() const;
  };
  struct Lamp {
    Vec3 Position, Direction;
    Color Tint;
    float Range, ConeCosine, Weight;
  };
  struct Corner {
    Vec3 Position;
    Vec2 Uv;
    Color Tint;
  };

  /// The shadows that a shadow pass draws: all, those kept from frame to frame, or the others.
  enum class Casters { All, Still, Moving };

  /// `viewer` is the camera's sight, which picks levels of detail in a shadow pass too.
  void Begin(const Sight& sight, const Sight& viewer, float pixelHeight, Casters casters = Casters::All);

  const Sight& Seen() const { return *sight; }
  const Sight& Viewer() const { return *viewer; }
  bool IsShadowPass() const { return sight != viewer; }
  Casters CastersDrawn() const { return casters; }
  /// Whether something there may show: in a shadow pass, whether its shadow may fall where the viewer looks.
  bool MayShow(const BoundingSphere& sphere) const;
  float DistanceTo(const Vec3& point) const { return Distance(point, viewer->Eye.Position); }
  /// How many pixels a metre covers at that distance.
  float PixelsPerMetre(float distance) const;

  void AddMesh(const Mesh& mesh, std::span<const MaterialPtr> materials, const Mat4& world,
               std::span<const Mat4> bones = {});
  Item& AddRange(const Mesh& mesh, uint32_t first, uint32_t count, const Material& material, const Mat4& world);
  /// Starts a run of quads that are sorted as one.
  void BeginQuads(const Material& material, const Vec3& position);
  void AddQuad(const std::array<Corner, 4>& corners);
  /// A picture about `center`; `right` and `up` are its half sizes.
  void AddSprite(const Vec3& center, const Vec3& right, const Vec3& up, const Color& tint);

  static Placement PlacementOf(const Mat4& world);
  /// Whether any of the items from `first` on would be drawn into a shadow map.
  bool CastsFrom(size_t first) const;

  std::vector<Item> Items;
  std::vector<Vertex> Corners;  // six to a quad
  std::vector<Placement> Bones;
  std::vector<Lamp> Lamps;
  std::vector<BoundingSphere> Moving;  // in a pass of the shadows of what moves, about each view that it holds

 private:
  const Sight* sight = nullptr;
  const Sight* viewer = nullptr;
  float pixelHeight = 0;
  Casters casters = Casters::All;
};

/// What a view without a material is drawn with.
namespace stock {
const Material& Plain();
const Material& Dot();
const Material& Stain();
const Material& Glare();
const Material& Ribbon();
}  // namespace stock

}  // namespace engine
