#pragma once

#include "content/prelude.h"

namespace game {
class CameraMove;
class ControlManager;
}  // namespace game

namespace content {

/// The widgets of all five modes, bound to the input router on the control switch's node.
void AddControlCanvases(Node& scene, ControlManager& control, CameraMove& camera);

}  // namespace content
