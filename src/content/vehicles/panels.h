#pragma once

#include "content/prelude.h"

namespace game {
class ControlManager;
}

// The gauges and switches of each control canvas, at the bottom centre of the screen. They fill the control switch's
// references to them.
namespace content {

void AddCarPanel(Node& canvas, ControlManager& control);
void AddBoatPanel(Node& canvas, ControlManager& control);
void AddHeliPanel(Node& canvas, ControlManager& control);
void AddAircraftPanel(Node& canvas, ControlManager& control);

}  // namespace content
