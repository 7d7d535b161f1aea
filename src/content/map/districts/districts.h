#pragma once

#include "content/map/plan.h"
#include "content/map/scenery/scenery.h"

namespace content {

/// Every road with its paint, bridges and lamps, and the railway.
void BuildLinks(Scenery& scenery);
void BuildBigCity(Scenery& scenery);
void BuildAirport(Scenery& scenery);
/// Port City, its harbour and its airfield.
void BuildPort(Scenery& scenery);
void BuildNorthCoast(Scenery& scenery);
/// The town, the farms, the hideouts and the nuclear plant.
void BuildCountry(Scenery& scenery);
/// What stands on the mountain, and the boulders everywhere.
void BuildNature(Scenery& scenery);

// What several districts have.

/// The kerb, the pavement and the street furniture of a block.
void BuildPavement(Lot& block, const plan::Grid& grid);
/// Flats round a yard.
void BuildTerraces(Lot& block, float plot, int fewestStoreys, int mostStoreys);
/// Two rows of houses, back to back.
void BuildSuburb(Lot& block, float plot);
/// A station with its yard, on a block whose door is the given place.
void BuildPoliceBlock(Lot& block, float plot, Place door, SpotRow bays, int storeys, const std::string& name);
void BuildRunway(Scenery& scenery, const Anchor& middle, Vec2 size, const std::string& nearName,
                 const std::string& farName);
void BuildControlTower(Lot&& lot, float height);
void BuildStands(Scenery& scenery, SpotRow row, float length);
void BuildHelipads(Scenery& scenery, SpotRow row);
void BuildMooring(Scenery& scenery, const plan::Mooring& mooring);
/// A ship's hull along +Z, afloat at the lot's origin. `size.y` is the height of its deck.
void BuildHull(Lot& lot, const Vec3& size, const Color& color);
/// A plank walk on piles, whose top runs between two points of the lot.
void BuildWalk(Lot& lot, const Vec3& from, const Vec3& to, float width);

}  // namespace content
