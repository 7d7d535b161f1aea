#pragma once

#include "content/kit/mesh_builder.h"
#include "game/core/config.h"

namespace content {

/// Shows a weapon or a grenade on `node`, in its default skin: the grip at the origin, the muzzle towards +Z.
MeshView& WeaponModel(Node& node, Config::WeaponEnum weapon);

}  // namespace content
