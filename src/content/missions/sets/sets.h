#pragma once

#include "content/prelude.h"

namespace content {

class Lot;

/// Furnishes a mission's stage. A set is modelled on first use, into a few merged meshes, and then kept.
void AddSet(Node& stage, void (*set)(Lot&));

/// The player comes from -Z. The sets of shoot-outs leave the middle to the squad, and the flanks to its hostages.
namespace sets {

void BankSiege(Lot& court);
void BankBackDoor(Lot& door);
/// Where the gang strips stolen cars and counts its takings.
void ChopShop(Lot& yard);
void UraniumDepot(Lot& yard);
void TurretFoot(Lot& site);
void MallSiege(Lot& plaza);
/// Beside a road, whose lane at the origin stays open.
void Ambush(Lot& lane);
void ForestCamp(Lot& yard);
void GardenParty(Lot& court);
void Impound(Lot& quay);

// Those of the call-outs, which fit any open place.
void Robbery(Lot& place);
void Standoff(Lot& place);
void Deal(Lot& place);

}  // namespace sets
}  // namespace content
