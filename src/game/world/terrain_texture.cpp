/*
 * Looks up the ground layer at a world position in the active terrain's weight map.
 */
#include "game/world/terrain_texture.h"

#include "engine/render/terrain.h"
#include "game/core/config.h"

namespace game {

void TerrainTexture::OnCreate() {
  Config::MyTerrain = this;
  myTerain = Terrain::Active();
}

int TerrainTexture::GetTextureID(Vec3 position) const {
  const TerrainData& data = *myTerain->Data;
  // Clamping keeps the indices from going negative or past `Cells`. With cells of 2 m, a point 5 m
  // from the origin gives 2.5, so cell 2.
  const Vec3 cell =
      Max(Vec3::Zero, Min((position - data.Origin) / data.CellSize, Vec3::One * static_cast<float>(data.Cells)));
  for (int layer = 0; layer < data.LayerCount; ++layer) {
    if (data.LayerWeight(static_cast<int>(cell.x), static_cast<int>(cell.z), layer) > 0.5f) return layer;
  }
  return 0;
}

}  // namespace game
