#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"

// What the stand-ins draw, with the immediate overlay. Call these in every frame in which they should show.
namespace platform {

/// Pixels per unit of a 1280 x 720 screen.
float OverlayScale();

/// The house advert, filling `area` (pixels from the top left).
void DrawHouseCard(engine::Rect area, const std::string& footer);

/// A dialog in the middle of the screen that blocks all else. Returns the index of the button just pressed, or -1.
int DrawDialog(const std::string& title, const std::string& text, const std::vector<std::string>& buttons);

}  // namespace platform
