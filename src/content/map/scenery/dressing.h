#pragma once

#include "content/map/scenery/scenery.h"

/// What furnishes the edges of squares and yards. Each stands in the middle of its lot and faces +Z.
namespace content::dressing {

/// A low bed of flowers; nothing bumps into it.
void FlowerBed(Lot&& lot, Vec2 size);
void Planter(Lot&& lot, TreeKind tree);
/// A table with chairs, under a parasol.
void CafeTable(Lot&& lot);
void Stall(Lot&& lot);
void Statue(Lot&& lot);
/// A compass rose in the paving.
void Rosette(Lot&& lot, float radius, const Color& dark, const Color& light);

/// Mud, oil or scrub: a few ragged patches within `radius`.
void Patches(Lot&& lot, float radius, const Color& color);
void Tent(Lot&& lot, const Color& color);
void LogPile(Lot&& lot);
/// Goods on pallets, in a row along X.
void Pallets(Lot&& lot, int count);
void Tyres(Lot&& lot);
void Tractor(Lot&& lot);
void Tanker(Lot&& lot, const Color& color);
/// A tug and its carts, trailing behind it.
void BaggageTrain(Lot&& lot);
void Floodlight(Lot&& lot);
void Transformer(Lot&& lot);
void Pylon(Lot&& lot);
/// Pipes on trestles, along Z.
void PipeRack(Lot&& lot, float length);

}  // namespace content::dressing
