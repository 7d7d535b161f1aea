#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/render/atmosphere.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class Camera;
struct DrawList;

/// What the last frame cost, shadows and interface included.
struct RenderStatistics {
  int DrawCalls = 0;
  int Triangles = 0;
  int Handovers = 0;  // times the device was handed a pass before its end
};

/// A mesh on its own, outside any scene, and the eye that looks at it.
struct StillLife {
  MeshPtr Shape;
  std::vector<MaterialPtr> Materials;
  Vec3 Eye, Target;
  float FieldOfView = 25;  // degrees
  Color Background{0, 0, 0, 0};
  Atmosphere Lighting;
};

/// Draws the scene. Nothing else needs a graphics device, and the game runs just the same without a renderer.
class Renderer {
 public:
  /// Draws to the window whose OpenGL ES 3 context is current. Empty on failure, with the reason in `error`.
  static std::unique_ptr<Renderer> Start(std::string& error);
  /// Makes a context of its own, which needs no display.
  static std::unique_ptr<Renderer> StartOffscreen(std::string& error);
  /// The running renderer, if there is one.
  static Renderer* Current();
  ~Renderer();

  /// Every enabled camera, then the interface over them.
  void Draw(int width, int height, const DrawList& overlay);
  /// The frame just drawn. With a window, call it before the buffers are swapped.
  Texture Capture();
  /// Waits until the frame is really drawn, for timing.
  void Finish();

  void DrawInto(Texture& image, const Camera& camera);
  void DrawInto(Texture& image, const StillLife& still);

  const RenderStatistics& Statistics() const;
  std::string DeviceName() const;

 private:
  struct Backend;
  explicit Renderer(std::unique_ptr<Backend> backend);

  std::unique_ptr<Backend> backend;
};

}  // namespace engine
