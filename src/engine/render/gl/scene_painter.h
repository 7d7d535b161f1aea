#pragma once

#include <functional>
#include <optional>

#include "engine/render/draw_queue.h"
#include "engine/render/gl/device.h"
#include "engine/render/hiding_map.h"
#include "engine/render/renderer.h"

namespace engine::gl {

/// One picture of the world.
struct Shot {
  Sight From;
  Atmosphere Air;
  std::function<void(DrawQueue&)> Gather;
  bool WithSky = false;
  std::optional<Color> Fill;  // what it is cleared to first
  float ShadowRadius = 0;     // metres; 0 for no shadows
  bool KeepsShadows = false;  // of what stands still, from frame to frame
  bool Smoothed = false;      // its edges afterwards, by the tags that what is solid leaves in alpha
  /// Pixels of the target, under the interface, where labels are not drawn.
  std::vector<Rect> Covered{};
};

/// Draws shots: the shadow map, then solid things from near to far, the sky, and what is seen through from far to near.
class ScenePainter {
 public:
  ScenePainter(Device& device, RenderStatistics& statistics);
  ~ScenePainter();

  /// `area` is in pixels of `target`.
  void Paint(const Shot& shot, const Surface& target, const Rect& area);

  /// Compiles one of the programs that the level may draw with, ahead of its first use. Before the level is applied,
  /// only one that every level needs. Those for lamps, and for the night while it is day, wait for their first use:
  /// most scenes never draw with them, and the first draw of any program costs far more than compiling it.
  void PrepareAProgram(bool levelApplied, bool smoothed);
  /// Frees the programs that only lamps and the night need, which the next scene may never use.
  void ReleaseSceneWork();
  /// Frees the programs and the shadow map when the level draws no shadows. When the level has changed since the last
  /// call, frees all programs and shadow maps, which the new level makes again as it draws, hands the memory back, and
  /// says so.
  bool ReleaseWhatTheLevelLacks();

 private:
  struct FrameValues;
  /// Items of the queue that are one draw call.
  struct Batch {
    const DrawQueue::Item* Item;
    uint32_t First, Count;
    int FirstInstance, Instances;
  };

  /// Where the sun's view of the shadows stands.
  struct ShadowWindow {
    Quat Turn;
    Vec3 Center;  // in the sun's axes
    float Radius = 0;
    int Resolution = 0;
    Vec3 Forward;  // the viewer's
    Vec3 ToSun;
    float DrawnAt = 0;  // real time

    Sight Sun() const;
  };

  void PaintShadows(const Shot& shot, FrameValues& values, float pixelHeight);
  /// Whether the kept shadows serve `wanted`, or must be drawn again.
  bool KeptShadowsServe(const ShadowWindow& wanted) const;
  void PaintStillShadows(const Shot& shot, const ShadowWindow& window, FrameValues& values, float pixelHeight);
  void PaintCasters(unsigned features);
  void ChooseLamps(FrameValues& values);
  void Send(const FrameValues& values);
  void MakeBatches();
  /// Draws what is solid, and hands it to the device in pieces where the device gains by that.
  void DrawSolid(unsigned passFeatures);
  /// Returns the triangles sent.
  int Draw(const Batch& batch, unsigned passFeatures);
  /// Of a batch of one mesh drawn once, the runs of indices whose pieces may be in sight.
  const std::vector<std::pair<uint32_t, uint32_t>>& RunsInSight(const Batch& batch, const DeviceMesh& mesh);
  /// Draws into the hiding map the nearest blockers of what is solid in the view, for a perspective one.
  void DrawBlockers(const Sight& from);
  /// Whether the item lies wholly behind the blockers drawn.
  bool IsHidden(const DrawQueue::Item& item) const;
  /// How many of the frame's lamps a lit draw visits: up to the last whose light can fall on it.
  int LampsReaching(const Batch& batch, const DeviceMesh* mesh) const;
  void ApplyMaterial(const Material& look, const Program& program, unsigned features, bool twoSided);
  void PaintSky(const FrameValues& values, unsigned features);
  /// Marks the covered pixels in the stencil, and returns whether there were any.
  bool MarkCovered(const std::vector<Rect>& covered, const Rect& area);

  Device& device;
  RenderStatistics& statistics;
  DrawQueue queue;
  std::vector<Batch> solid, seenThrough;
  std::vector<DrawQueue::Placement> instances;
  std::vector<Vertex> corners;
  Mat4 toClip;  // of the pass being painted, from the world
  std::vector<std::pair<uint32_t, uint32_t>> runs;
  HidingMap hiding;
  bool hidingOn = false;  // while the view itself is painted, not its shadows
  std::vector<std::pair<float, Blocker>> blockers;
  Texture noise;
  GLuint frameBuffer = 0, instanceBuffer = 0, cornerBuffer = 0, cornerArray = 0, skyBuffer = 0, skyArray = 0;
  GLsync handedOver = nullptr;  // the last piece of a view handed to the device before the view's end
  struct ShadowMap {
    GLuint Texture = 0, Target = 0;
    int Resolution = 0;

    /// Binds it to draw into.
    void Prepare(int resolution);
    void Release();
  };
  ShadowMap shadowMap;
  ShadowMap stillShadows;  // what stands still casts, kept from frame to frame
  std::optional<ShadowWindow> kept;
  /// Texels of the shadow map, from the least corner to beyond the greatest.
  struct TexelBox {
    int X0, Y0, X1, Y1;
  };
  // Where what moves was drawn over the copy of the kept shadows, which the next frame puts back; none if the map is
  // not such a copy.
  std::optional<std::vector<TexelBox>> moversDrawn;
  std::optional<RenderQuality> levelDrawn;  // what the last frame was drawn at
  int lampsInUse = 0;                       // the first of the queue's lamps, in the frame being painted
  bool labelsGiveWay = false;               // in the shot being painted
  unsigned viewFeatures = 0;                // of the view being painted, not of its shadows
};

}  // namespace engine::gl
