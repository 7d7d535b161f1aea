#pragma once

#include <functional>

#include "content/kit/mesh_builder.h"

namespace content {

struct PictureOptions {
  int Width = 384, Height = 256;
  float Yaw = 40;    // degrees round the model: 0 sees its front (+Z), 90 its right side
  float Pitch = 15;  // degrees above it
  /// One per section of the mesh.
  std::vector<engine::MaterialPtr> Materials{materials::Standard(), materials::Glass()};
};

/// A picture of a model, framed to fit, on a clear ground. It costs nothing until it is first shown.
engine::TexturePtr ModelPicture(std::function<MeshPtr()> model, const PictureOptions& options = {});

/// The same for the meshes that are showing on a node and below it, as they stand now relative to it.
engine::TexturePtr ModelPicture(Node& model, PictureOptions options = {});

}  // namespace content
