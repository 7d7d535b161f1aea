#pragma once

#include "content/kit/mesh_builder.h"
#include "game/vehicles/tools/aimant.h"
#include "game/vehicles/tools/bucket.h"
#include "game/vehicles/tools/ladder.h"
#include "game/vehicles/tools/weapon_system.h"

// The tools of missions. Each is built under `parent`, which is not turned, and finds the player's vehicle by itself.
namespace content {

/// Metres from the helicopter's skids down to the underside of the magnet or the bucket.
inline constexpr float ToolDrop = 5;

Aimant& AddMagnet(Node& parent);
Bucket& AddBucket(Node& parent);
BucketAircraft& AddWaterTank(Node& parent);
WeaponSystem& AddRocketPod(Node& parent);

/// A winch with a rope ladder that hangs from `attach`.
Ladder& AddLadder(Node& parent, Node& attach);

/// Makes `node` a load that shows `shape`, with a body and a box round it. It lies still until the magnet takes it.
CanMagnet& AddMagnetLoad(Node& node, MeshPtr shape);

/// For `RocketT`. It is on `HeliToolLayer`, which never touches the player's vehicle; a turret moves it to its own.
Template RocketTemplate();

}  // namespace content
