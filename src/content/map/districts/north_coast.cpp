/*
 * Builds four places on the north coast: a lighthouse, a beach, a villa with its own jetty and an
 * aircraft carrier. BuildNorthCoast is the way in and runs one builder for each, which works on
 * lots set at a named Place, in those lots' own coordinates. Meshes and solids are added by
 * separate calls with separate sizes, so a change to one usually needs the same change in the
 * other. The villa's jetty and the carrier's hull come from helpers that the port uses as well.
 */
#include "content/map/districts/districts.h"
#include "content/map/scenery/buildings.h"
#include "content/map/scenery/dressing.h"
#include "content/map/scenery/fixtures.h"
#include "content/map/scenery/life.h"
#include "engine/render/light.h"
#include "game/core/layers.h"
#include "game/world/flashes.h"
#include "game/world/movers.h"

namespace content {
namespace {

using namespace palette;
using buildings::Walls;

void BuildLighthouseLamp(Node& node) {
  constexpr Color Beam{1, 0.2f, 0.12f};
  auto& flare = node.SetLayer(ExtraLayer).Add<Flare>();
  flare.Tint = Beam;
  flare.Size = 22;
  auto& pulse = node.Add<FlareLerp>();
  pulse.col1 = 0.45f;
  pulse.col2 = 1.4f;
  pulse.Hz = 2;
  // The beams turn on a child node, so the rotation leaves the flare and its pulse on the parent
  // alone.
  Node& beams = node.AddChild("Beams");
  beams.Add<RotationModel>().speed = 45;
  const MeshPtr mesh = CachedMesh("map/lighthouse beams", [&](MeshBuilder& m) {
    m.Paint(Beam.WithAlpha(0.12f), finish::NightLit).Mirrored([&] {
      m.Cone({1, 0, 0}, {160, 0, 0}, 0.6f, 9, 6, false);
    });
  });
  Show(beams, mesh, materials::Additive()).AfterDark = true;
}

void BuildLighthouse(Lot&& lot) {
  constexpr float Gallery = 32;
  Lot tower = lot.At(0, 8);
  MeshBuilder& m = tower.Mesh(Batch::Landmark);
  Outline profile;
  // Six rings make five bands, each 6.4 high, with the radius going from 5 at the foot to 3 at 32.
  // Bands 0, 2 and 4 come out white, 1 and 3 red.
  for (int i = 0; i <= 5; ++i) profile.push_back({Lerp(5, 3, i / 5.f), Gallery * i / 5});
  m.Smooth().Lathe(profile, 14, [&](int band, int) { m.Paint(band % 2 ? Red : White, finish::Satin); }).Smooth(false);
  m.Push()
      .Move({0, Gallery, 0})
      .Lathe({{3, -1}, {4.6f, 0}, {4.6f, 1}, {2.4f, 1}, {2.4f, 4.5f}, {3, 4.5f}, {0, 7.5f}}, 10,
             [&](int band, int) {
               // Band 3 is the upright wall from 1 to 4.5 above the gallery, the lit glass; lower
               // bands form the gallery and higher ones the roof. A point added to the outline
               // shifts these numbers.
               band == 3 ? m.Paint(TailLight, {.Gloss = 255, .Glow = 160}) : m.Paint(band > 3 ? Maroon : Charcoal);
             })
      .Pop();
  tower.Solid({}, {7, Gallery + 6, 7});
  // 2.8 up is close to the middle of the lit band, which runs from 1 to 4.5.
  tower.Fix({"LighthouseLamp", BuildLighthouseLamp}, {0, Gallery + 2.8f, 0});
  // 4.85 is the tower's radius at the top of the door, 5 - 2 * 2.4 / 32, so it depends on the
  // taper and on the door's height.
  buildings::Door(tower.At(0, 0, 180).Mesh(Batch::Detail), {0, 0, 4.85f}, {1.4f, 2.4f}, Navy);
  buildings::House(lot.At(-19, 2, 180));
  lot.Pave({0, -10}, {22, 32}, Sand.Shaded(0.9f));
  lot.Prop(fixtures::Bench(), {12, 0, 20});
  lot.Install(life::Surf(), {0, 0, 80});
}

void BuildBeach(Scenery& scenery) {
  constexpr Color Huts[] = {Red, Sky, Yellow, Teal, Pink, Orange};
  Lot beach(scenery, At(Place::Beach));
  for (float x = -150; x <= 160; x += 13) {
    // Keeps the middle of the beach open: the steps at -7, 6 and 19 are dropped, while -20 and 32
    // stay.
    if (Abs(x) < 20) continue;
    Lot spot = beach.Grounded(x + beach.Luck.Range(-4, 4), beach.Luck.Range(-8, 10), beach.Luck.Range(-20, 20));
    spot.Prop(fixtures::Parasol());
    spot.Mesh(Batch::Detail)
        .Paint(beach.Luck.Pick(Huts))
        .ExtrudeX({{-1, 0}, {-1.1f, 0.8f}, {-0.4f, 0.35f}, {1, 0.3f}, {1, -0.1f}}, 0.7f, 1.4f);
    if (beach.Luck.Chance(0.6f)) beach.Tree(x, beach.Luck.Range(-48, -34), TreeKind::Palm, 1.15f);
  }
  for (int i = 0; i < 10; ++i) {
    Lot hut = beach.Grounded(-95 + i * 6.f, -22);
    MeshBuilder& m = hut.Mesh(Batch::Building);
    const Color color = Huts[i % std::size(Huts)];
    // The walls start 1 below the ground point, so sloping sand shows no gap under them. 3.8 of
    // wall from there ends at 2.8, where the roof begins.
    Walls(m.Paint(color, Pattern::Planks), {0, -1, 0}, {3.4f, 3.8f, 4});
    buildings::GableRoof(m, {0, 2.8f, 0}, {3.4f, 4}, 1.2f, White, color, Pattern::Planks);
    buildings::Door(hut.Mesh(Batch::Detail), {0, 0.1f, 2}, {1.1f, 2.1f}, color.Shaded(0.7f));
    // 3.4 high takes in the walls and half of the 1.2 high roof.
    hut.Solid({}, {3.4f, 3.4f, 4});
  }
  for (const float x : {-110.f, 110.f}) {
    beach.Install(life::Surf(), {x, 0, 25});
    beach.Grounded(x / 4, 14).Prop(life::BeachBall());
  }
  beach.Grounded(32, -14).Prop(life::Chat(1));
  buildings::Apartments(beach.Grounded(40, -30), {18, 10}, 2);
  for (float x = -160; x <= 160; x += 64) beach.Grounded(x, 75).Fix(fixtures::Buoy());
}

void BuildVilla(Lot&& lot) {
  constexpr float Wall = 56, Gate = -34;
  lot.Pave({0, -5}, {66, 58}, Color::Hex(0xE5D8C0), Pattern::Paving);
  lot.Pave({0, 66}, {70, 32}, Color::Hex(0xE5D8C0), Pattern::Paving);
  lot.Pave({0, 96}, {4, 28}, Color::Hex(0xE5D8C0), Pattern::Paving);
  // A rim 1 wide on each side of the 22 by 11 pool, which is lifted by twice PaintLift to lie
  // above it.
  lot.Pave({-16, 67}, {24, 13}, White, Pattern::None, 1);
  lot.Fix(life::Pool({22, 11}), {-16, PaintLift * 2, 67});

  dressing::Rosette(lot.At(0, -3), 12, Terracotta, White);

  // Turned half round, so that the house's own +Z, with its door and portico, looks towards the
  // gate.
  Lot house = lot.At(0, 37, 180);
  MeshBuilder &m = house.Mesh(Batch::Landmark), &detail = house.Mesh(Batch::Detail);
  const auto wing = [&](float x, Vec2 size, int storeys) {
    const float top = storeys * StoreyHeight;
    Walls(m.Paint(Color::Hex(0xF6E7CE), Pattern::TallWindows), {x, 0, 0}, {size.x, top, size.y});
    m.Paint(White).Box({x, top, 0}, {size.x + 1.2f, 0.4f, size.y + 1.2f});
    // The roof narrows to a ridge as long as the difference between the sides: 21 by 24 ends in 0
    // by 3, along Z, and 21 by 18 in 3 by 0, along X.
    m.Paint(Terracotta, Pattern::RoofTiles)
        .Taper({x, top + 0.2f, 0}, size + Vec2{1.6f, 1.6f}, {Max(size.x - size.y, 0), Max(size.y - size.x, 0)}, 4);
    house.Solid({x, 0, 0}, {size.x, top + 1.5f, size.y});
  };
  wing(0, {21, 24}, 3);
  // The side wings run from 10.5 to 31.5, so they start exactly where the middle wing ends.
  for (const float x : {-21.f, 21.f}) wing(x, {21, 18}, 2);
  detail.Paint(White).Box({0, 3.9f, 13.5f}, {13, 0.4f, 3.4f}).Box({0, 4.6f, 15.1f}, {13, 1, 0.2f});
  for (const float x : {-6.f, -2.4f, 2.4f, 6.f}) detail.Cylinder({x, 0, 14.7f}, {x, 3.8f, 14.7f}, 0.3f, 8);
  buildings::Door(detail, {0, 0, 12}, {2.6f, 3}, Brown);

  for (const float side : {-1.f, 1.f}) {
    fixtures::Fence(lot, {side * 9, Gate}, {side * Wall, Gate}, 2.4f, Plaster, Pattern::Grain);
    fixtures::Fence(lot, {side * Wall, Gate}, {side * Wall, 90}, 2.4f, Plaster, Pattern::Grain);
    lot.Mesh(Batch::Detail)
        .Paint(White)
        .Block({side * 9, 0, Gate}, {1.4f, 3.8f, 1.4f})
        .Paint(Gold, finish::NightLit)
        .Sphere({side * 9, 4.3f, Gate}, 0.55f, 8);
    for (float z = -26; z < 85; z += 15) lot.Tree(side * 49, z, TreeKind::Palm, 1.15f);
    for (float z = -26; z < 20; z += 9) lot.Tree(side * 36, z, TreeKind::Bush);
    fixtures::Lamp(lot, {side * 33, 10}, side * -90);
    // Not mirrored like the rest: the tables land at x 6 and 18, both on the free side of the
    // pool, whose rim ends at -4.
    dressing::CafeTable(lot.At(12 + side * 6, 68));
    for (const float z : {-22.f, -8.f, 6.f}) dressing::FlowerBed(lot.At(side * 31.5f, z), {2.4f, 10});
    dressing::FlowerBed(lot.At(side * 21, 25.8f), {17, 2.6f});
    dressing::FlowerBed(lot.At(side * 21, -31.8f), {20, 2.4f});
    dressing::Statue(lot.At(side * 9.5f, 22.5f, 180));
  }
  // Turns a world height and a world Z into the lot's own by subtraction alone, so it relies on
  // the villa's lot not being turned.
  const float sea = plan::PontoonHeight - lot.Where.Position.y,
              end = At(Place::VillaJetty).Position.z - lot.Where.Position.z;
  BuildWalk(lot, {0, 0, 110}, {0, sea, 145}, 4);
  BuildWalk(lot, {0, sea, 145}, {0, sea, end + 2}, 4);
}

void BuildCarrier(Scenery& scenery) {
  constexpr Vec2 Deck{64, 340};
  constexpr float Height = plan::CarrierDeck;
  constexpr Color Hull = Color::Hex(0x7C8894);
  const Anchor deck = At(Place::Carrier);
  // The hull and the deck slab are measured up from the sea, while the markings and the island use
  // the deck's own anchor below. The anchor's height has to agree with CarrierDeck, or the paint
  // leaves the slab.
  Lot ship(scenery, {deck.Position.WithY(SeaLevel), deck.Heading});
  // The deck overhangs the hull by 8 on each side. The hull's top lies 0.1 inside the slab, which
  // hides the joint.
  BuildHull(ship, {Deck.x - 16, Height - 1.5f, Deck.y}, Hull);
  const float x = Deck.x / 2, z = Deck.y / 2;
  // Between z -40 and 50 the outline bulges out by 14 to carry the island, which stands at x + 7.
  ship.Mesh(Batch::Landmark)
      .Paint(Asphalt, Pattern::Grain)
      .ExtrudeY({{-x + 8, -z},
                 {-x, 25 - z},
                 {-x, z - 45},
                 {-x + 12, z},
                 {x - 12, z},
                 {x, z - 45},
                 {x, 50},
                 {x + 14, 40},
                 {x + 14, -30},
                 {x, -40},
                 {x, 25 - z},
                 {x - 8, -z}},
                Height - 1.6f, Height);
  ship.Solid({0, Height - 4, 0}, {Deck.x, 4, Deck.y});

  Lot top(scenery, deck);
  MeshBuilder& paint = top.Mesh(Batch::Marking);
  for (float at = 20 - z; at < z - 10; at += 24) paint.Paint(Yellow).Floor({0, PaintLift, at}, {0.8f, 13});
  paint.Paint(White).Mirrored([&] {
    paint.Floor({17, PaintLift, 0}, {0.7f, Deck.y - 8});
    for (float bar = 3; bar < 15; bar += 3.5f) paint.Floor({bar, PaintLift, 12 - z}, {1.6f, 14});
  });
  Lot island = top.At(x + 7, 5);
  MeshBuilder& m = island.Mesh(Batch::Landmark);
  m.Paint(Hull)
      .Taper({}, {11, 46}, {10, 40}, 11)
      .Paint(Hull.Shaded(1.15f), Pattern::RibbonWindows)
      .Box({0, 14.5f, 6}, {13, 7, 20});
  m.Paint(Charcoal)
      .Taper({0, 11, -12}, {7, 10}, {5, 7}, 9)
      .Paint(Silver)
      .Cone({0, 18, 2}, {0, 36, 2}, 1, 0.3f, 5)
      .Box({0, 29, 2}, {10, 0.4f, 0.4f})
      .Sphere({0, 20, 12}, 2.2f, 8);
  island.Solid({}, {11, 20, 46});
  island.Install(fixtures::RadarDish(), {0, 18, 7});
  island.Fix(fixtures::WarningLight(), {0, 36, 2});
}

}  // namespace

void BuildNorthCoast(Scenery& scenery) {
  BuildLighthouse(Lot(scenery, At(Place::Lighthouse)));
  BuildBeach(scenery);
  BuildVilla(Lot(scenery, At(Place::Villa)));
  BuildCarrier(scenery);
}

}  // namespace content
