#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

/// Sun, sky and fog. The defaults are a clear afternoon.
struct Atmosphere {
  Vec3 ToSun{0.42f, 0.72f, -0.55f};  // towards the sun, or the moon by night
  Color SunColor{0.56f, 0.52f, 0.43f, 1};
  Color SkyLight{0.60f, 0.65f, 0.76f, 1};    // on faces that look up
  Color GroundLight{0.64f, 0.6f, 0.58f, 1};  // on faces that look down
  Color Zenith{0.20f, 0.47f, 0.88f, 1};
  Color Horizon{0.74f, 0.86f, 0.96f, 1};  // the fog's colour too
  Color CloudColor{1, 1, 1, 1};
  float CloudCover = 0.35f;  // 0 clear .. 1 overcast
  float Night = 0;           // 0..1: stars, lit windows, street lamps
  float Snow = 0;            // 0..1: how white the level ground is
  bool Fog = true;
  float FogDensity = 0.0003f;  // what is left at distance d is exp(-(density * d)^2)
  float Mist = 0;              // per metre at sea level, a third of it 150 m up: a nearer veil, for fog, rain and snow
  bool Shadows = true;

  /// The one that cameras use unless they have their own.
  static Atmosphere& Current();
};

/// What drawing may cost.
struct RenderQuality {
  int MaxHeight = 1080;           // pixels; in a taller window the world is drawn this high and stretched
  int ShadowResolution = 2048;    // 0: no shadow map
  float ShadowDistance = 90;      // metres
  bool KeepsStillShadows = true;  // in a second map, drawn again only when the view or the sun moves enough
  int Samples = 4;                // anti-aliasing; 1 is none
  int MaxLights = 4;              // point and spot lights, up to 4
  float DetailScale = 1;          // stretches the distances of levels of detail
  int TextureMipLimit = 0;        // finest levels left out
  bool Anisotropic = true;

  bool operator==(const RenderQuality&) const = default;
  static RenderQuality& Current();
};

}  // namespace engine
