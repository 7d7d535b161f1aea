/*
 * Arranges the pieces and props into whole stages and attaches them to mission nodes. Each set is
 * a plain function that fills a lot, with places given as x, z, heading and sometimes height,
 * relative to the stage. AddSet runs such a function the first time it is asked for and keeps the
 * resulting scenery, so later stages get the same layout, chance details included. A set must
 * therefore not depend on the state of the mission that asks for it.
 */
#include "content/missions/sets/sets.h"

#include "content/map/scenery/dressing.h"
#include "content/map/scenery/fixtures.h"
#include "content/missions/props.h"
#include "content/missions/sets/pieces.h"
#include "content/vehicles/actors.h"

namespace content {

// The function's address is the key, so two missions that pass the same set share one Scenery.
// References into a std::map stay valid when other sets are added later.
void AddSet(Node& stage, void (*set)(Lot&)) {
  static std::map<void (*)(Lot&), Scenery> modelled;
  const auto [entry, isNew] = modelled.try_emplace(set);
  Scenery& scenery = entry->second;
  if (isNew) {
    {
      // The inner block ends the lot's life before Finish is called, so nothing can still add to
      // the scenery through it.
      Lot lot(scenery, {});
      set(lot);
    }
    scenery.Finish();
  }
  // Scenery is laid out about the world's origin, and then carried to the stage.
  Node& node = stage.AddChild("Set").SetActive(false).SetPose({});
  scenery.AddSolids(node);
  scenery.AddSights(node);
  // The node was held at the world's origin, whatever the stage's own pose. Clearing the local
  // pose moves it onto the stage, and it is activated last so that it starts in its final place.
  node.SetLocalPose({}).SetActive(true);
}

namespace sets {
namespace {

using namespace palette;
using namespace pieces;

// Copies the prop's mesh into the shared batch rather than making a node for it. The solid takes
// the size of the mesh's bounds and stands on the ground beneath their centre. Pass false for
// things one should be able to walk through, such as loot and cones.
void Put(Lot&& lot, Prop prop, bool solid = true) {
  const MeshPtr mesh = PropMesh(prop);
  lot.Mesh(Batch::Detail).Append(*mesh);
  if (solid) lot.Solid(mesh->Box.Centre().Flat(), mesh->Box.Size());
}

CarLook PoliceVan() {
  // Starting from the patrol car keeps its other settings; only the body changes.
  CarLook van = PatrolCar();
  van.Style = CarStyle::Van;
  return van;
}

/// A patrol car across the way, with an officer sheltering behind it.
void Checkpoint(Lot&& lot, int officer) {
  Car(lot.At(0, 0, 80), PatrolCar());
  // Odd officer numbers get the phone pose and even ones wait, so neighbouring checkpoints
  // numbered 1 and 2 differ.
  Extra(lot.At(0.8f, -1.9f), OfficerLook(officer), officer % 2 ? "phonelong" : "waiting");
  Put(lot.At(-4.4f, 0.3f, 8), Prop::Barrier);
  Put(lot.At(3.6f, 0.6f), Prop::Cone, false);
}

// Uses two looks, the given one and the next, so callers should leave a gap of at least two: 2 and
// 6 give 2, 3 and 6, 7.
void Onlookers(Lot&& lot, int firstLook) {
  Extra(lot.At(-0.9f, 0, 15), CivilianLook(firstLook), "phonelong");
  Extra(lot.At(0.7f, -0.4f, -20), CivilianLook(firstLook + 1), "Talk");
}

}  // namespace

void BankSiege(Lot& court) {
  Checkpoint(court.At(-16, -14.5f, 20), 1);
  Checkpoint(court.At(18, -14, -20), 2);
  Car(court.At(-26, -4, 25), PoliceVan());
  for (const float side : {-1.f, 1.f}) {
    // The tape starts at 11 on either side, which leaves an opening 22 wide in the middle, and
    // then turns along x = ±30.
    Tape(court, {side * 11, -18.5f}, {side * 30, -18.5f});
    Tape(court, {side * 30, -18.5f}, {side * 30, 8});
    // The onlookers stand 1.2 outside the tape and face +Z, towards the scene.
    Onlookers(court.At(side * 24, -19.7f), side > 0 ? 2 : 6);
  }
  // The takings' trail leads from the door to the van.
  Car(court.At(15, 6, 140), GangCar(CarStyle::Van));
  // Only the first entry has to name Vec2; the type of the list is deduced from it.
  for (const Vec2 at : {Vec2{0, 15}, {5, 12.5f}, {11.5f, 9.5f}, {-1, 1}}) Banknotes(court.At(at.x, at.y), 3.2f);
  Put(court.At(12, 9.5f), Prop::Loot, false);
  Put(court.At(1, 16, 70), Prop::Loot, false);
  Wreck(court.At(-17, 7, 55));
}

void BankBackDoor(Lot& door) {
  // The notes follow the way the robber walks in BuildGetaway, from the door to about z = 16. Move
  // the two together.
  for (const Vec2 at : {Vec2{0, 2}, {1, 6}, {2, 11}, {4, 16}}) Banknotes(door.At(at.x, at.y), 2.2f);
  Put(door.At(2.2f, 2), Prop::Loot, false);
  Car(door.At(-6.5f, 4.5f, 25), CivilianCar(CarStyle::Armoured, Teal.Shaded(0.7f)));
  Extra(door.At(-2.6f, 2, 30), OfficerLook(5), "Wave");
  Board(door.At(5, 0.4f), "银行 BANK", Navy, Gold);
  dressing::Pallets(door.At(9.5f, 1.6f), 2);
  for (const float x : {-3.f, 4.5f}) Put(door.At(x, 8), Prop::Cone, false);
}

void ChopShop(Lot& yard) {
  CarLift(yard.At(-15, 9, 155), CivilianCar(CarStyle::Sports, Yellow));
  Car(yard.At(-20, 1, 110), CivilianCar(CarStyle::Coupe, Red));
  Car(yard.At(-11, 19, 170), Taxi());
  Car(yard.At(16, 6, 215), GangCar());
  Car(yard.At(20, -1, 245), GangCar(CarStyle::Van));
  Wreck(yard.At(-19, -17, 50));

  Awning(yard.At(1, 18), {8, 4.5f}, Maroon);
  CountingTable(yard.At(-1, 18, 180));
  Sofa(yard.At(3, 19, 190), Purple);
  Put(yard.At(-3.5f, 17.5f), Prop::Loot, false);
  Banknotes(yard.At(0, 16), 3);
  // The heading depends on x, so the two lights are turned to different sides of 180: 158 and 210.
  for (const float x : {-5.5f, 7.5f}) WorkLight(yard.At(x, 16, 180 + x * 4));
  Put(yard.At(13, 18, 60), Prop::Container);
  Put(yard.At(17, 15.5f, 50), Prop::Container);

  for (const Vec2 at : {Vec2{-13, 3}, {13.5f, -5}, {-12, -19}, {11, -20}})
    dressing::Tyres(yard.At(at.x, at.y, at.x * 9));
  Brazier(yard.At(-11.5f, -5));
  Drums(yard.At(-19, 14), 6, Blue);
  Drums(yard.At(15, -11), 4, Red);
  // The fences begin at x = ±13 and leave a gateway 26 wide.
  for (const float side : {-1.f, 1.f})
    fixtures::Fence(yard, {side * 13, -22}, {side * 25, -21}, 2, side > 0 ? Rust : Teal, Pattern::Corrugated);
  // A board faces +Z by itself; the half turn shows it to the player, who comes from -Z.
  Board(yard.At(9, -22, 180), "闲人免进 KEEP OUT", Charcoal, Red);
}

void UraniumDepot(Lot& yard) {
  // The uranium itself lies at (1, 17), inside the tape.
  yard.Pave({1, 17}, {9, 7}, Concrete, Pattern::Paving, 2);
  // The tapes run along the two sides of the paved slab, whose edges are 1 ± 4.5 in x and 17 ± 3.5
  // in z. The side towards the player is left untaped.
  Tape(yard, {-3.5f, 13.5f}, {-3.5f, 20.5f}, Black);
  Tape(yard, {5.5f, 13.5f}, {5.5f, 20.5f}, Black);
  for (const float x : {-2.f, 4.f}) Drums(yard.At(x, 19.5f), 5, Yellow);
  for (const float x : {-5.f, 7.f}) WorkLight(yard.At(x, 20, 180 + x * 7));
  Board(yard.At(1, 21, 180), "辐射 RADIATION", Yellow, Black);

  Net(yard.At(18, 7, 20), {11, 13});
  Car(yard.At(16, 5, 200), GangCar(CarStyle::Armoured));
  Car(yard.At(20.5f, 7, 195), CivilianCar(CarStyle::Offroader, Olive));
  Net(yard.At(-18, 2, -15), {9, 10});
  dressing::Pallets(yard.At(-19, 3, 75), 3);
  Drums(yard.At(-16, -1), 5, Olive);
  for (const Vec2 at : {Vec2{-13, 17}, {-19, 13}}) dressing::Tent(yard.At(at.x, at.y, 140), Olive);
  RadioMast(yard.At(13, 19, 200));

  for (const float side : {-1.f, 1.f}) {
    for (const float x : {7.f, 10.5f}) RoadBlock(yard.At(side * x, -19 + x * 0.1f, side * -8));
    // The traps step outwards and back from (14, -14.5) to (21.8, -9.1) on either side, each
    // turned 50 degrees further than the last.
    for (int i = 0; i < 4; ++i) TankTrap(yard.At(side * (14 + i * 2.6f), -14.5f + i * 1.8f, i * 50.f));
  }
  Board(yard.At(-8, -20.5f, 180), "危险 DANGER", Yellow, Black);
}

void TurretFoot(Lot& site) {
  // The first At turns and the second moves 6 along the turned Z, which makes a ring; the other
  // way round, all would stand in one spot. Eight steps of 40 degrees from 220 end at 140, so the
  // place at 180, towards the player, stays open.
  for (int i = 0; i < 8; ++i) Put(site.At(0, 0, i * 40.f + 220).At(0, 6), Prop::Sandbags, false);
  Drums(site.At(4.2f, 1), 3, Red);
}

void MallSiege(Lot& plaza) {
  Checkpoint(plaza.At(-24, -16, 35), 3);
  Checkpoint(plaza.At(25, -15, -35), 4);
  Car(plaza.At(-30, -6, 10), PoliceVan());
  Awning(plaza.At(30, -5), {4, 4}, PoliceBlue);
  Tape(plaza, {-32, -19.8f}, {32, -19.8f});
  for (const Vec2 at : {Vec2{-4, 13}, {15, 8}, {-17, 6}, {3, -9}}) SpiltTrolley(plaza.At(at.x, at.y, at.x * 21));
  dressing::Stall(plaza.At(-19, 12, 160));
  Car(plaza.At(16, 14, 75), GangCar(CarStyle::Van));
  Car(plaza.At(22, 6, 200), GangCar(CarStyle::Suv));
  Banknotes(plaza.At(8, 14), 4);
}

void Ambush(Lot& lane) {
  // The lane along x = 0 has to stay clear: the nearest pieces are centred at x = -6 and x = 4.
  Wreck(lane.At(-6.2f, 9, 65));
  Car(lane.At(7, 22, 20), GangCar(CarStyle::Van));
  Car(lane.At(-11, 25, -25), GangCar(CarStyle::Suv));
  RoadBlock(lane.At(-6, -4, 12));
  Drums(lane.At(4.5f, 8), 3, Red);
  Brazier(lane.At(4, -4));
}

void ForestCamp(Lot& yard) {
  Cage(yard.At(-17, 12.5f, 150));
  Campfire(yard.At(1, 16));
  for (const auto& [x, z, color] : {std::tuple{-7.f, 21.f, Olive}, {2.f, 24.f, Khaki}, {11.f, 21.f, Olive}})
    dressing::Tent(yard.At(x, z, 180 + x * 2.5f), color);
  Car(yard.At(17, 9, 200), Limousine());
  // The net shares the limousine's place and covers it.
  Net(yard.At(17.5f, 9, 20), {8, 10});
  Car(yard.At(22, -2, 240), CivilianCar(CarStyle::Pickup, Olive));
  dressing::LogPile(yard.At(-21, 1, 15));
  for (const float side : {-1.f, 1.f}) {
    // The inner palisades reach from 5 to 16 on either side, which leaves a gate 10 wide. The
    // outer ones carry on from there at an angle of 12 degrees.
    Palisade(yard.At(side * 10.5f, -22), 11);
    Palisade(yard.At(side * 20.5f, -21, side * -12), 9);
    Brazier(yard.At(side * 4.2f, -22.8f));
    Put(yard.At(side * 23, -9, side * 40), Prop::Boulder);
  }
  Put(yard.At(-21, 18, 50), Prop::Boulder);
}

void GardenParty(Lot& court) {
  court.Pave({0, 16}, {3.4f, 16}, Maroon, Pattern::None, 3);
  for (const float side : {-1.f, 1.f}) {
    for (const float z : {-17.f, 1.f}) {
      court.Pave({side * 21.5f, z}, {13, 11}, Grass, Pattern::Grain, 1);
      // The hedge lies on the lawn's front edge and runs from 17 to the outer corner at 28. The
      // topiary stands in the space left at the inner end, which begins at 15.
      Hedge(court.At(side * 22.5f, z - 5.5f), 11);
      Topiary(court.At(side * 15.5f, z - 5.5f));
    }
    Fountain(court.At(side * 22, -16));
    for (const float z : {-26.f, -21.f, 19.f}) Topiary(court.At(side * 6, z));
    Garland(court, {side * 13, -10}, {side * 13, 20});
  }
  // This string ends where the two side strings do, at (±13, 20), so the three form a U that opens
  // towards -Z.
  Garland(court, {-13, 20}, {13, 20});
  Awning(court.At(-22, 2), {8, 5}, White);
  Buffet(court.At(-22, 2.5f, 180));
  Sofa(court.At(19, 3.5f, 200), White);
  Sofa(court.At(23.5f, 3, 160), White);
  CountingTable(court.At(21, 0, 180));
  Car(court.At(-18, 14, 140), CivilianCar(CarStyle::Supercar, Gold));
  Car(court.At(-24, 14, 140), CivilianCar(CarStyle::Sports, Red));
  Car(court.At(20, 14, 220), GangCar(CarStyle::Executive));
  Put(court.At(5.5f, 17), Prop::Loot, false);
  Banknotes(court.At(4, 17), 2.5f);
}

void Impound(Lot& quay) {
  // Both tapes start at (-10, -10) and close off two sides of the place.
  Tape(quay, {-10, -10}, {-10, 10});
  Tape(quay, {-10, -10}, {10, -10});
  Checkpoint(quay.At(-13, 2, 90), 6);
  dressing::Pallets(quay.At(2, -12), 3);
  Drums(quay.At(-5, -12), 5, Blue);
}

void Robbery(Lot& place) {
  for (const Vec2 at : {Vec2{2, 8}, {0, 0}}) Banknotes(place.At(at.x, at.y), 3.5f);
  Put(place.At(2, 8), Prop::Loot, false);
}

void Standoff(Lot& place) {
  // The tapes leave 10 open in the middle.
  for (const float side : {-1.f, 1.f}) Tape(place, {side * 5, -15.5f}, {side * 13, -15.5f});
  for (const float x : {-3.f, 2.f}) Put(place.At(x, 9, x * 30), Prop::Suitcase, false);
}

void Deal(Lot& place) {
  Put(place.At(-2, 14, 85), Prop::Container);
  CountingTable(place.At(0, 9, 180));
  WorkLight(place.At(2.5f, 11, 200));
  dressing::Pallets(place.At(-12, 9, 60), 2);
}

}  // namespace sets
}  // namespace content
