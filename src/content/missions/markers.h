#pragma once

#include "content/kit/palette.h"
#include "game/missions/checkpoints.h"
#include "game/world/blinkers.h"

// What shows the player the way. Each is added as a child at its parent's origin.
namespace content {

/// A tall beam with falling rings, over a circle of `radius` metres on the ground.
Node& AddBeacon(Node& parent, float radius, Color color = palette::Yellow);
/// An arrow that points down at what is `height` below it, and grows with distance.
Node& AddPointer(Node& parent, float height, float size, Color color = palette::Yellow);
/// Three blinking chevrons that lie level and point along +Z.
Node& AddChevrons(Node& parent, float size);
/// The corners of a square on the ground, blinking.
Node& AddHighlight(Node& parent, float side, Color color = palette::Lime);
/// A ring on the ground, for a script to set blinking.
ClignoteMesh& AddPadBlinker(Node& parent, float radius);
/// A bar that faces the camera. It returns the part whose width is the life left.
Node& AddLifeBar(Node& parent, float height);

enum class GateStyle {
  Arch,   // stands on a road
  Buoys,  // floats
  Ring,   // hangs in the air, about its node
};

/// The looks of one course's gates.
CheckMat& AddCourse(Node& node);
/// Makes `node` a gate that is crossed along +Z, `radius` metres to each side.
CheckOne& AddGate(Node& node, CheckMat& course, GateStyle style, float radius);
/// A chequered banner over a road or the water, which flashes when the script says so.
Clignote& AddFinishBanner(Node& parent, float halfWidth);

}  // namespace content
