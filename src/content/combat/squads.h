#pragma once

#include "content/models/people/look.h"
#include "game/combat/hostage.h"
#include "game/combat/soldiers/soldier_attack.h"

// Builders for a mission's enemies and captives. Positions are in the space of the node that they are added to, on the
// ground; headings are degrees. Set any other field (`Equipment`, `MyHostage`, `PreferCover`...) on what they return.
namespace content {

/// Fits a squad to a long fight that an officer who still learns to aim must be able to win: its bullets do about a
/// third of a soldier's usual damage, and it takes fewer hits to stop.
void ForLearners(SoldierManager& squad);

SoldierManager& AddSquad(Node& parent, std::string name = "Squad");
/// A gangster who stands idle. Each of a squad looks different, and they carry different weapons.
SoldierMain& AddSoldier(SoldierManager& squad, Vec3 position, float heading);
SoldierMain& AddSoldier(SoldierManager& squad, Vec3 position, float heading, const Look& look);
/// Has him walk a loop through these points of his squad's space.
void SetPatrol(SoldierMain& soldier, const std::vector<Vec3>& waypoints);
/// Only the spot to fight from, facing the enemy: put a crate (1 m high) or a pillar about 0.9 m before it.
SoldierCoverOne& AddCoverPoint(Node& parent, Vec3 position, float heading,
                               SoldierCoverOne::CoverTypeEnum type = SoldierCoverOne::CoverTypeEnum::Crounch);
/// A box that holds the soldiers back until the player enters it.
SoldierAttackTrigger& AddAttackTrigger(Node& parent, Vec3 centre, Vec3 size, std::vector<Ref<SoldierMain>> soldiers);

HostageManager& AddHostageGroup(Node& parent, std::string name = "Hostages");
/// A civilian with raised hands, who runs to `escapeTo` when he is freed. He starts with `CanScared` off, because one
/// who drops to the ground in fright can never be saved.
HostageController& AddHostage(HostageManager& group, Vec3 position, float heading, Vec3 escapeTo);
void SetPatrol(HostageController& hostage, const std::vector<Vec3>& waypoints);

}  // namespace content
