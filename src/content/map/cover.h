#pragma once

#include "engine/render/terrain.h"

// What covers the land and the water, and what grows there.
namespace content {

/// The terrain's layers.
enum class Cover { Grass, Sand, Rock, Snow, Forest, Field, Count };

/// The terrain, with the `planted` trees and wild ones, which keep clear of the `buildings`.
std::shared_ptr<const engine::TerrainData> MakeTerrain(std::vector<engine::TerrainData::Tree> planted,
                                                       std::span<const engine::Vec3> buildings);

/// The water's colour by depth, over the terrain's square; alpha is surf.
const engine::TexturePtr& WaterColors();

}  // namespace content
