#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/texture.h"

namespace engine {

/// How a surface answers light. It is kept per vertex, so that a whole model can be drawn with one material.
struct Finish {
  uint8_t Gloss = 0;      // highlight and sky reflection
  uint8_t Glow = 0;       // shines with its own colour
  uint8_t NightGlow = 0;  // shines only after dusk
  uint8_t Pattern = 0;    // tile of Material::Patterns, laid out by Uv; 0 is none
};

struct Vertex {
  Vec3 Position;
  Vec3 Normal;
  Vec2 Uv;  // (0, 0) is the bottom left of a texture
  Rgba Tint;
  Finish Surface;
  uint8_t Mask = 0;  // 1 to 4: also multiplied by that entry of Material::MaskColors
};

/// A vertex follows two bones: `First` by `Weight` / 255, `Second` by the rest.
struct BoneWeight {
  uint8_t First = 0, Second = 0, Weight = 255, Unused = 0;
};

/// A box about `Centre`, reaching `Half[i]` each way along its three edges.
struct TurnedBox {
  Vec3 Centre;
  std::array<Vec3, 3> Half;  // right, up, ahead
};

/// A solid that the mesh's opaque faces wrap on every side but its underside, which therefore hides whatever lies
/// behind it from an eye outside `Hull` and above the hull's underside. `Hull` holds all of those faces, which reach
/// down to its underside.
struct Blocker {
  TurnedBox Core, Hull;
};

/// Triangles, whose corners run clockwise seen from the front. A mesh does not change once it is shared.
struct Mesh {
  /// A run of `Indices` drawn with the view's material of the same index.
  struct Section {
    uint32_t First = 0, Count = 0;
  };

  std::vector<Vertex> Vertices;
  std::vector<uint32_t> Indices;
  std::vector<Section> Sections;    // empty: all is one section
  std::vector<BoneWeight> Weights;  // one per vertex on a skinned mesh
  std::vector<Blocker> Blockers;    // of a mesh that nothing bends
  Bounds Box;
  DeviceCopy Device;
  mutable bool ForgetsVertices = false;

  /// Lets the vertices and indices go once the renderer has its own copy, at once if it has one already; the count of
  /// the indices stays, and so do the weights of a skinned mesh. Only for a mesh that nothing reads again once it is
  /// drawn.
  void ForgetVertices() const;
  /// The renderer has its copy.
  void Uploaded() const;
  bool HasForgotten() const { return forgottenIndices > 0 || (Vertices.empty() && packed.empty() && !Indices.empty()); }
  /// Of `Indices`, or of those it had before it forgot them.
  size_t IndexCount() const { return Indices.empty() ? forgottenIndices : Indices.size(); }
  /// Keeps the vertices packed, in a fraction of their memory, until they are read with `Unpacked`. For a mesh that may
  /// wait long before it is first drawn, and is rarely read. Only before it is shared.
  void PackVertices();
  bool IsPacked() const { return !packed.empty(); }
  /// The vertices, whether they are packed or not.
  std::vector<Vertex> Unpacked() const;

  void RecalculateBounds();
  size_t TriangleCount() const { return IndexCount() / 3; }
  /// The vertices' positions alone, as a collider wants them.
  std::vector<Vec3> Positions() const;
  /// A look-alike with about `share` of the triangles, for a farther level of detail.
  std::shared_ptr<const Mesh> Simplified(float share) const;

 private:
  /// A copy whose vertices are not packed.
  Mesh Plain() const;

  std::vector<uint8_t> packed;
  uint32_t packedCount = 0;
  size_t forgottenIndices = 0;
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// For a material of `Stripes`: every face of four corners in a row, both of whose triangles follow each other, that
/// lies about level and is at least three times as long as it is wide, gets in each corner's Uv the way across it from
/// its middle line, and the corners of one side of it the two even places of the four. Other corners without a pattern
/// get no way across; those with a pattern keep their Uv.
void LayStripesAcross(Mesh& mesh);

}  // namespace engine
