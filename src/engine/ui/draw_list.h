#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

class Texture;

/// The interface as triangles, already clipped, in the order in which they are blended (straight alpha, no depth test,
/// either winding).
struct DrawList {
  struct Vertex {
    Vec2 Position;        // screen pixels from the bottom left
    Vec2 Uv;              // (0, 0) is the texture's top left
    std::uint32_t Color;  // `Color::Packed`, multiplies the texture
  };
  /// The next `VertexCount` vertices, three to a triangle.
  struct Batch {
    std::shared_ptr<Texture> Image;
    int VertexCount = 0;
  };

  std::vector<Vertex> Vertices;
  std::vector<Batch> Batches;
  /// The screen bounds of every widget that shows, in screen pixels. Labels in the world give way to them.
  std::vector<Rect> Covered;
};

/// What every active canvas and the overlay show now.
const DrawList& BuildInterface();

}  // namespace engine
