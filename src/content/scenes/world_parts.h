#pragma once

#include "content/prelude.h"

namespace game {
class AirplaneMaps;
}

// The pieces of the world scene, in the order in which they are built. Each adds its objects under `scene`, finds what
// earlier pieces made with `scene.GetInChildren<T>()`, and fills its own fields of the world controller, whose
// containers and sounds exist beforehand. The dialogs are built last.
namespace content {

/// Quality, culling, weather, water, debris and the list of map parts.
void BuildEnvironment(Node& scene, AirplaneMaps& maps);
/// The camera, the control switch with its canvases, and the headquarters with its doors.
void BuildPlayerSystems(Node& scene, AirplaneMaps& maps);
/// Weapons, shots, aim assist and health.
void BuildCombatSystems(Node& scene, AirplaneMaps& maps);
/// The vehicle catalogue, the panels and the free spawn points.
void BuildVehicleSystems(Node& scene, AirplaneMaps& maps);
/// Runs after the dialogs, where their map points and board rows go: the mission records and the call-outs.
void BuildMissions(Node& scene, AirplaneMaps& maps);

}  // namespace content
