/*
 * Lays out the airport as one large lot with x across the runway and z along it. BuildAirport
 * works outward from the runway at x 0, past the taxiway at -92 and the slabbed apron, to the
 * terminal and the forecourt behind it, and hands each helper a child lot already moved and
 * turned. Neighbouring strips share an edge, so a width or centre can't change alone. Stands,
 * helipads and the staffed side's parking bays come from spot rows and don't follow the lot's
 * offsets.
 */
#include "content/map/districts/districts.h"
#include "content/map/scenery/buildings.h"
#include "content/map/scenery/dressing.h"
#include "content/map/scenery/fixtures.h"
#include "content/map/scenery/life.h"
#include "game/core/config.h"

namespace content {
namespace {

using namespace palette;

// Doors and sign face positive z and the boarding bridges reach out at negative z. The caller's
// turn of -90 therefore points the bridges towards the apron.
void BuildTerminal(Lot&& lot) {
  constexpr Vec2 Size{150, 42};
  constexpr float Height = 10.5f;
  MeshBuilder& m = lot.Mesh(Batch::Landmark);
  buildings::Walls(m.Paint(White, Pattern::CurtainWall), {}, {Size.x, Height, Size.y});
  lot.Solid({}, {Size.x, Height + 3, Size.y});
  // A roof of five waves.
  for (int wave = -2; wave <= 2; ++wave) {
    // Each vault is 31 wide and centred on a multiple of 31, so the five touch from -77.5 to 77.5
    // and the columns at 15.5 and 46.5 stand under their seams. The arc peaks at Height + 5.7 when
    // i is 3.
    Outline vault;
    for (int i = 0; i <= 6; ++i)
      vault.push_back({wave * 31 - CosDeg(i * 30.f) * 15.5f, Height + 0.7f + SinDeg(i * 30.f) * 5});
    vault.insert(vault.end(), {{wave * 31 + 15.5f, Height}, {wave * 31 - 15.5f, Height}});
    m.Paint(wave % 2 ? Silver : White, finish::Satin).ExtrudeZ(vault, -Size.y / 2 - 3, Size.y / 2 + 5);
  }
  buildings::Signboard(lot, {0, 12.4f, Size.y / 2 + 5.2f}, {22, 3}, Navy, "机场 AIRPORT");
  MeshBuilder& detail = lot.Mesh(Batch::Detail);
  for (const float x : {-46.5f, -15.5f, 15.5f, 46.5f}) {
    detail.Paint(Steel).Cylinder({x, 0, Size.y / 2 + 4}, {x, Height, Size.y / 2 + 4}, 0.35f, 6);
    // A boarding bridge, on the apron's side.
    m.Paint(Silver, Pattern::Corrugated)
        .Box({x, 4.6f, -Size.y / 2 - 8}, {3, 2.8f, 16})
        .Paint(Blue)
        .BevelBox({x, 4.6f, -Size.y / 2 - 17}, {4, 3.4f, 3.5f}, 0.5f);
    detail.Paint(Steel).Block({x, 0, -Size.y / 2 - 14}, {1.6f, 3.3f, 0.6f});
    // Starts at 3.2, level with the tunnel's underside, so the ground below the bridge stays open.
    lot.Solid({x, 3.2f, -Size.y / 2 - 9}, {3.5f, 3, 19});
    fixtures::LightPool(lot, {x, Size.y / 2 + 5}, 16);
  }
  for (const float x : {-31.f, 0.f, 31.f}) buildings::Door(detail, {x, 0, Size.y / 2}, {5, 3}, Glass, finish::Glass);
}

void BuildForecourt(Lot&& lot) {
  lot.Pave({0, -4}, {170, 56}, Asphalt.Shaded(1.08f));
  lot.Pave({0, 30}, {170, 12}, Pavement, Pattern::Paving);
  for (float x = 24; x < 80; x += 4.6f) {
    fixtures::ParkingBay(lot.At(x, -26));
    if (lot.Luck.Chance(0.45f)) fixtures::ParkedCar(lot.At(x, -26));
  }
  for (const float x : {-75.f, -50.f, -25.f, 25.f, 50.f, 75.f}) {
    lot.Tree(x, -36, TreeKind::Palm);
    fixtures::Lamp(lot, {x + 4, 25}, 180);
  }
  fixtures::BusShelter(lot.At(12, 28, 180));
  lot.Prop(life::Caller(2), {-8, 0, 29}, 160);
  lot.Prop(life::Chat(6), {24, 0, 30}, 80);
}

}  // namespace

// The profile rises steadily only while height is above about 12.9, because height * 0.3 has to
// stay below height - 9.
void BuildControlTower(Lot&& lot, float height) {
  const Outline profile{{5, 0},
                        {2.8f, height * 0.3f},
                        {2.6f, height - 9},
                        {5.5f, height - 5.5f},
                        {6.6f, height - 1.6f},
                        {7.2f, height - 1.4f},
                        {7, height},
                        {0, height}};
  MeshBuilder& m = lot.Mesh(Batch::Landmark);
  // A band is the stretch between two neighbouring profile points, counted from zero. Band 3 is
  // thus the glowing window ring, from height - 5.5 to height - 1.6, and a new profile point
  // shifts these numbers.
  m.Lathe(profile, 10, [&](int band, int) {
    band == 3 ? m.Paint(Teal.Shaded(0.6f), {.Gloss = 255, .NightGlow = 200})
              : m.Paint(band == 2 || band == 5 ? Red : White);
  });
  lot.Solid({}, {5.5f, height - 5, 5.5f});
  lot.Solid({0, height - 5, 0}, {12, 5, 12});
  lot.Install(fixtures::RadarDish(), {3.5f, height, 3.5f});
  lot.Fix(fixtures::WarningLight(), {-4, height + 0.5f, 0});
}

void BuildAirport(Scenery& scenery) {
  constexpr float RunwayLength = 1300, Taxiway = -92;
  BuildRunway(scenery, plan::Airport, {50, RunwayLength}, "14L", "32R");
  Lot field(scenery, plan::Airport);
  const Color tarmac = Asphalt.Shaded(1.15f);
  field.PaveWithSlabs({-197, 0}, {186, 880});
  field.Pave({Taxiway, 0}, {24, RunwayLength - 20}, tarmac);
  MeshBuilder& paint =
      field.Mesh(Batch::Marking).Paint(Yellow).Floor({Taxiway, PaintLift, 0}, {0.5f, RunwayLength - 50});
  // Each link spans x -80 to -25, from the taxiway's edge to the runway's. Its yellow line starts
  // on the taxiway's centre line at -92, and the outer two, at 625, meet that line's ends.
  for (const float z : {-625.f, -220.f, 220.f, 625.f}) {
    field.Pave({-52.5f, z}, {55, 30}, tarmac);
    paint.Floor({-58, PaintLift, z}, {68, 0.5f});
  }
  BuildStands(scenery, SpotRow::AirportStands, 60);
  BuildStands(scenery, SpotRow::AirlinerStands, 70);
  BuildHelipads(scenery, SpotRow::AirportHelipads);

  BuildTerminal(field.At(-268, 0, -90));
  field.Install(life::Exhibit(static_cast<int>(Config::AircraftEnum::B777)), {-216, 0, 41}, -90);
  field.Install(life::Exhibit(static_cast<int>(Config::AircraftEnum::B600)), {-218, 0, -52}, -90);
  // Turned opposite to the terminal, so its pavement, at local z 24 to 36, lands at x -302 to -290
  // and meets the slabs.
  BuildForecourt(field.At(-326, 0, 90));
  for (const Anchor& bay : Spots(SpotRow::AirportParking)) fixtures::ParkingBay(Lot(scenery, bay));
  BuildControlTower(field.At(-262, 140), plan::ControlTowerHeight);
  for (const float z : {-380.f, -310.f, -240.f}) buildings::Hangar(field.At(-258, z, 90), {54, 50}, 17);
  for (const float z : {215.f, 260.f}) buildings::Warehouse(field.At(-262, z, 90), {34, 44}, 9, z > 240 ? Sky : Cream);
  for (const float z : {330.f, 352.f, 374.f}) buildings::Tank(field.At(-275, z), 8, 9, White);
  for (const float z : {-175.f, -172.f, -169.f, 190.f, 187.f})
    field.Prop(z < 0 ? fixtures::Barrel() : fixtures::Crate(), {-240, 0, z});

  for (const float z : {-345.f, -200.f, -82.f, 82.f, 190.f, 300.f}) dressing::Floodlight(field.At(-236, z, 90));
  for (const float z : {-14.f, 8.f, 100.f}) dressing::BaggageTrain(field.At(-222, z, z * 2));
  for (const float z : {-140.f, -150.f, 305.f}) dressing::Tanker(field.At(-250, z, 90), z < 0 ? Red : Yellow);
  for (const float z : {-195.f, 170.f}) dressing::Pallets(field.At(-262, z), 7);
  for (const float x : {-196.f, -203.f}) paint.Paint(White).Floor({x, PaintLift, 0}, {0.35f, 860});
  for (const float z : {-300.f, -150.f, 0.f, 150.f}) dressing::Patches(field.At(-160, z), 36, Concrete.Shaded(0.86f));

  // The way in for cars, between the terminal and the hangars.
  field.Pave({-306, -97}, {32, 24}, tarmac);
  field.Install(fixtures::Barrier(12), {-290, 0, -97}, 90);
  // The fence leaves two gaps: 16 wide around the barrier at -97, and from -75 to 75, where the
  // 150 long terminal closes the line itself.
  fixtures::Fence(field, {-290, -105}, {-290, -440}, 2.2f, Silver, Pattern::Corrugated);
  fixtures::Fence(field, {-290, -89}, {-290, -75}, 2.2f, Silver, Pattern::Corrugated);
  fixtures::Fence(field, {-290, 75}, {-290, 440}, 2.2f, Silver, Pattern::Corrugated);
}

}  // namespace content
