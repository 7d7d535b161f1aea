#pragma once

#include "content/kit/mesh_builder.h"
#include "game/core/config.h"

// Weapons and grenades have their grip at the origin and their muzzle towards +Z.
namespace content {

/// Shows one on `node`, in its default skin.
MeshView& WeaponModel(Node& node, Config::WeaponEnum weapon);
MeshPtr WeaponMesh(Config::WeaponEnum weapon);
/// Its own finish, then blue, red and white.
std::vector<MaterialPtr> WeaponSkins(Config::WeaponEnum weapon);
Vec3 MuzzleOf(Config::WeaponEnum weapon);
/// The left hand's wrist.
Pose SupportGripOf(Config::WeaponEnum weapon);

MeshPtr LauncherRocketMesh();

}  // namespace content
