#pragma once

#include "content/prelude.h"

namespace engine {
struct Material;
}

namespace game {
class Debrief;
class Instructor;
class MissionOne;
class RadarSystem;
class ToolRadio2;
}  // namespace game

// Pieces of the core's screens that other content places.
namespace content {

/// The panel at the top of `canvas` on which `instructor` types, with its sound. It starts hidden.
void AddInstructionLine(Node& canvas, Instructor& instructor);

/// Makes `button`, a node with a frame of about 84 by 84, the call-out radio. Its hints show above it.
ToolRadio2& MakeRadio(Node& button);

/// The mission board's screen and camera, for the headquarters' template.
Debrief& AddMissionBoard(Node& headquarters);

/// Gives a record, whose id is set, its floating marker, its colour and its point on the map.
void AddMissionMarker(Node& scene, MissionOne& record);

/// A radar at the right of `canvas`. Its target and range are the caller's to set.
RadarSystem& AddRadar(Node& canvas);

/// 3, 2, 1, GO, on a canvas of its own.
Template CountDownTemplate();

/// Of a star that is won, or not yet.
std::shared_ptr<Material> StarMaterial(bool lit);
/// The same, for the stars on a mission's sign, which give way to the interface as the rest of the sign does.
std::shared_ptr<Material> SignStarMaterial(bool lit);
/// A golden star, `size` metres across, that turns above `parent`'s origin.
Node& AddStarModel(Node& parent, float size);

}  // namespace content
