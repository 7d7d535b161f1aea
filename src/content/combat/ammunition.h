#pragma once

#include "content/prelude.h"
#include "game/combat/weapons/gun.h"

// What leaves a weapon, and what it leaves behind.
namespace content {

/// The player's bullets pass through himself and his vehicle.
inline constexpr unsigned SoldierBulletLayers = ~(1u << HeliToolLayer);
inline constexpr unsigned PlayerBulletLayers = SoldierBulletLayers & ~(1u << PlayerLayer | 1u << PlayerBodyLayer);

Template TracerTemplate();
Template BulletHoleTemplate();
Template WaterImpactTemplate();
/// Red, or green by the player's setting.
Template BloodTemplate();
Template LauncherRocketTemplate();
Template GrenadeTemplate(Config::WeaponEnum kind);

void AddHandlingSounds(Node& owner, HandlingSounds& sounds, float range = 0);
/// Weapons go in the right hand of `person`, grenades in the left.
void AddWeaponHolders(Node& person, WeaponHolders& holders);

}  // namespace content
