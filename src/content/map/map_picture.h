#pragma once

#include "engine/render/texture.h"

namespace content {

/// The island from above, north at the top, over exactly the square of `MapSize`. It is painted when first shown.
const engine::TexturePtr& MapPicture();

}  // namespace content
