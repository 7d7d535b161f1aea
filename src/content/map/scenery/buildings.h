#pragma once

#include "content/map/scenery/scenery.h"

// Each stands in the middle of its lot and faces +Z. Sizes are metres across and deep; the lot's dice do the rest.
namespace content::buildings {

/// Offices on a podium, with setbacks and a crown.
void Tower(Lot&& lot, Vec2 size, int storeys);
/// Flats over shops, built to touch its neighbours.
void Apartments(Lot&& lot, Vec2 size, int storeys);
/// A family house with a porch; about 11 x 9 m.
void House(Lot&& lot);
/// A house in a hedged garden.
void Homestead(Lot&& lot, Vec2 plot);
void Warehouse(Lot&& lot, Vec2 size, float height, const Color& color);
void Barn(Lot&& lot, Vec2 size, const Color& color);
/// An arch that is open at the front.
void Hangar(Lot&& lot, Vec2 size, float height);
void Tank(Lot&& lot, float radius, float height, const Color& color);
/// Its door is at the lot's origin, and the building behind it.
void PoliceStation(Lot&& lot, float width, int storeys, const std::string& name);

// Pieces for buildings of their own kind.

/// Four walls without a lid.
void Walls(MeshBuilder& m, const Vec3& base, const Vec3& size);
/// A cornice round a level roof whose deck is at `base`.
void FlatRoof(MeshBuilder& m, const Vec3& base, Vec2 size, const Color& trim);
/// A pitched roof over walls that end at `base`, its ridge along Z.
void GableRoof(MeshBuilder& m, const Vec3& base, Vec2 size, float rise, const Color& roof, const Color& gable,
               Pattern cover = Pattern::RoofTiles);
/// Vents, tanks and a stair head.
void RoofClutter(Lot& lot, const Vec3& base, Vec2 size);
/// A door in a wall that faces +Z, its threshold at `base`.
void Door(MeshBuilder& m, const Vec3& base, Vec2 size, const Color& leaf, Finish surface = finish::Satin);
/// A board on a wall that faces +Z, with its lettering.
void Signboard(Lot& lot, const Vec3& center, Vec2 size, const Color& board, const std::string& text);

}  // namespace content::buildings
