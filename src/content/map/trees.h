#pragma once

#include "engine/render/terrain.h"

namespace content {

/// In the order of `TreeKind`.
std::vector<engine::TerrainData::TreeKind> TreeModels();
engine::MeshPtr GrassTuft();

}  // namespace content
