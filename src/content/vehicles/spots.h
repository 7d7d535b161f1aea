#pragma once

#include "content/map/places.h"
#include "game/vehicles/spawn_one.h"

// Each makes `node` a parking spot at `at`, with its holder and the place where the officer respawns, and returns it to
// be given an id and lists. A mission's record goes on the same node.
namespace content {

CarSpawnOne& AddCarSpot(Node& node, const Anchor& at);
HelicopterSpawnOne& AddHelicopterSpot(Node& node, const Anchor& at);
AirplaneSpawnOne& AddAirplaneSpot(Node& node, const Anchor& at);
/// These two lie at a berth, with the pontoon's edge 4 m to their left.
AirplaneSpawnOne& AddSeaplaneSpot(Node& node, const Anchor& at);
BoatSpawnOne& AddBoatSpot(Node& node, const Anchor& at);
/// The start of a mission on foot.
BasejumpSpawnOne& AddFootSpot(Node& node, const Anchor& at);

}  // namespace content
