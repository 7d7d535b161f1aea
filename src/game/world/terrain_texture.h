#pragma once

#include "game/prelude.h"

namespace engine {
class Terrain;
}

namespace game {

/// Tells what covers the terrain.
class TerrainTexture : public Component {
 public:
  Ref<Terrain> myTerain;

  /// The first layer that makes up more than half of the ground there, else 0. Off the terrain, that of its border.
  int GetTextureID(Vec3 position) const;

 private:
  void OnCreate() override;
};

}  // namespace game
