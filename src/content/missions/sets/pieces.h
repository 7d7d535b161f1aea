#pragma once

#include "content/map/scenery/scenery.h"
#include "content/models/people/look.h"
#include "content/models/vehicles/car_model.h"

/// What the sets of the missions are made of. Each stands in the middle of its lot and faces +Z.
namespace content::pieces {

/// A car with beacons has them flashing.
void Car(Lot&& lot, const CarLook& look);
/// A burnt-out car that still smoulders.
void Wreck(Lot&& lot);
void Extra(Lot&& lot, const Look& look, const char* state = "Idle");
/// Striped tape on posts, which stops nobody.
void Tape(Lot& lot, Vec2 from, Vec2 to, const Color& stripe = palette::PoliceBlue);
/// Banknotes, dropped within `radius`.
void Banknotes(Lot&& lot, float radius);
void Board(Lot&& lot, const std::string& text, const Color& ground, const Color& ink);
void Drums(Lot&& lot, int count, const Color& color);
/// A fire in an oil drum.
void Brazier(Lot&& lot);
/// Lamps on a tripod.
void WorkLight(Lot&& lot);
/// A sheet on poles, to stand under.
void Awning(Lot&& lot, Vec2 size, const Color& color);
/// A trestle table with the takings on it.
void CountingTable(Lot&& lot);
void Sofa(Lot&& lot, const Color& color);
/// A stolen car on a lift.
void CarLift(Lot&& lot, const CarLook& look);

/// A camouflage net on poles.
void Net(Lot&& lot, Vec2 size);
/// A concrete block with warning stripes, along X.
void RoadBlock(Lot&& lot);
void TankTrap(Lot&& lot);
void RadioMast(Lot&& lot);

/// With logs to sit on.
void Campfire(Lot&& lot);
/// Pointed stakes along X.
void Palisade(Lot&& lot, float length);
/// Four metres square, with its front open.
void Cage(Lot&& lot);

void Fountain(Lot&& lot);
/// Along X.
void Hedge(Lot&& lot, float length);
void Topiary(Lot&& lot);
void Buffet(Lot&& lot);
/// Coloured bulbs between two poles.
void Garland(Lot& lot, Vec2 from, Vec2 to);
/// A shopping trolley on its side, and its shopping.
void SpiltTrolley(Lot&& lot);

}  // namespace content::pieces
