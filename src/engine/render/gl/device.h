#pragma once

#include <GLES3/gl3.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/shaders.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// The texture unit of each sampler.
enum Unit { ImageUnit, PatternUnit, NoiseUnit, ShadowUnit };
/// The vertex shader's inputs; a placement takes three.
enum Attribute { PositionIn, NormalIn, UvIn, ColorIn, FinishIn, MaskIn, WeightsIn, PlacementIn };

struct Program {
  GLuint Id = 0;
  GLint Tints = -1, UvTransform = -1, Bones = -1, Emission = -1, Surface = -1, Lamps = -1, Layer = -1;
};

struct DeviceMesh {
  /// Triangles to a piece: the runs of its indices, in their order, that are left out when wholly out of sight.
  static constexpr uint32_t PieceTriangles = 64;

  GLuint Array = 0;
  GLuint Buffers[3] = {};
  GLenum IndexType = GL_UNSIGNED_INT;  // of two bytes where the corners are few enough, which halves their memory
  uint32_t IndexSize = 4;              // bytes
  unsigned Features = 0;               // what its finishes call for
  Bounds Box;                          // of its corners, unbent
  std::vector<Bounds> Pieces;          // the box of each piece, on a mesh of more than one that nothing bends
  bool Hollow = false;                 // its vertices had gone before the renderer had them, so it draws nothing
};

/// Something to draw into.
class Surface {
 public:
  Surface() = default;
  Surface(const Surface&) = delete;
  ~Surface() { Release(); }

  /// Keeps what it has when nothing differs. A `readable` one of a single sample keeps its colours in `Image`.
  void Resize(int width, int height, int samples, bool withDepth, bool readable = false);
  /// Copies all of it over another framebuffer.
  void CopyTo(GLuint target, int targetWidth, int targetHeight) const;
  /// Frees what it holds; the next `Resize` makes it again.
  void Release();

  GLuint Id = 0, Image = 0;
  int Width = 0, Height = 0, Samples = 0;
  bool HasDepth = false;

 private:
  GLuint buffers[2] = {};
};

/// Keeps the graphics device's copies of programs, meshes and textures. Its context must be current while it lives.
class Device {
 public:
  Device();
  ~Device();

  const Program& Use(unsigned features);
  bool HasProgram(unsigned features) const { return programs.contains(features); }
  /// Frees the programs that have any of these features.
  void DropPrograms(unsigned features);
  void DropAllPrograms();
  const DeviceMesh& Upload(const Mesh& mesh);
  void Bind(Unit unit, const Texture& texture);
  /// Whether it has the texture as it is now, or can bring it up to date from its changes alone.
  bool Holds(const Texture& texture) const;
  /// Frees the copies of meshes and textures that have gone.
  void CollectGarbage();
  /// Has the driver let go of what earlier frames drew with: targets and textures deleted since, and the memory it
  /// sorted their triangles in. Leaves no framebuffer bound.
  void ForgetEarlierFrames();
  /// Points the vertex inputs at the bound buffer of `Vertex`.
  static void DescribeVertices();

  std::string Name;
  int MaxSamples = 1;
  /// Triangles of a pass after which what has been issued is handed to the device, or 0 for only at the pass's end. A
  /// software renderer sorts triangles on the thread that issues them and shades none until it is handed them: its own
  /// threads would wait while a pass is issued, and that thread while they shade it.
  int HandoverTriangles = 0;

 private:
  struct Garbage;
  struct Copy;

  Copy& CopyOf(const DeviceCopy& slot, bool& isNew);
  void DropProgramsIf(const std::function<bool(unsigned features)>& test);
  void Fill(const Texture& texture, GLenum target) const;
  /// The changes that bring its copy of a texture from `version` up to date, if it can take them alone.
  static std::optional<std::span<const Texture::Change>> ChangesFrom(const Texture& texture, uint32_t version);

  std::unordered_map<unsigned, Program> programs;
  const Program* current = nullptr;
  std::shared_ptr<Garbage> garbage;
  bool software = false, affordsFineFiltering = false;
};

}  // namespace engine::gl
