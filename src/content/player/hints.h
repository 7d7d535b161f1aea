#pragma once

#include "content/kit/screen_kit.h"

namespace game {
class ControlManager;
}

namespace content {

/// The sort order of canvases that lie over the HUD.
inline constexpr int HintOrder = 25;

/// A pulsing outline round `widget`, with a bubble of text on its `side` (Top, Bottom, Left or Right). It starts
/// hidden, and shows only while the widget does.
Node& AddHint(Node& widget, std::string text, Align side = Align::Top, Vec2 shift = {});

/// Gives the control switch, whose widgets exist, all its hints but that of health.
void AddControlHints(ControlManager& control);

}  // namespace content
