#pragma once

#include <array>
#include <memory>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/texture.h"

namespace engine {

enum class Shading {
  Lit,
  Unlit,
  Water,   // ripples and mirrors the sky; the texture's alpha is foam
  Ground,  // has a fine grain, and takes snow
};

enum class Blending { Opaque, Cutout, Alpha, Additive };

/// How a mesh is coloured: vertex colour x `Tint` x `MainTexture`. Views that share mesh and material are drawn
/// together.
struct Material {
  Color Tint{1, 1, 1, 1};
  Color Emission{0, 0, 0, 1};  // added after lighting
  std::array<Color, 4> MaskColors{Color{1, 1, 1, 1}, Color{1, 1, 1, 1}, Color{1, 1, 1, 1}, Color{1, 1, 1, 1}};
  TexturePtr MainTexture;
  Vec2 TextureOffset{0, 0};
  Vec2 TextureScale{1, 1};
  /// Tiles picked by Finish::Pattern. Where a tile is opaque it shades the vertex colour (mid grey leaves it as it
  /// is); where it is clear it is a window of the tile's own colour, and some windows are lit at night.
  TexturePtr Patterns;
  Shading Shade = Shading::Lit;
  Blending Blend = Blending::Opaque;
  float Gloss = 0;             // 0..1, added to the vertices' own
  float Ripples = 1;           // strength of the waves of Shading::Water
  float GrainDistance = 1000;  // metres within which Shading::Ground has its grain
  int DepthBias = 0;           // higher wins among surfaces that lie on each other, at any distance
  bool TwoSided = false;
  /// Paint laid in stripes, which a level that smooths edges afterwards keeps whole: where a stripe is narrower than
  /// a pixel it is drawn wider and as much fainter, over what it lies on. Its corners without a pattern carry in Uv
  /// the level way across the stripe from its middle line (x and z), or none (see `LayStripesAcross`).
  bool Stripes = false;
  bool OnTop = false;  // drawn through everything
  bool Fogged = true;
  /// A label in the world, which is not drawn where the interface lies over the picture, so that it never shows
  /// through, or seems to lie on, a panel of the interface.
  bool GivesWayToInterface = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
