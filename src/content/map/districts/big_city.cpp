/*
 * Builds the city from a table of letters, one block for each cell of the grid, then adds the
 * helipads and the marina. BuildBigCity makes a lot for each cell, and BuildBlock lays the
 * pavement and passes the lot to the builder its letter selects. Builders work in coordinates
 * centred on the plot and often repeat a quarter by turning it in steps of 90 degrees. What is
 * drawn and its Solid box are separate calls, so moving one means moving the other. Several
 * builders mix Plot with fixed offsets that reach 44 from the middle, which fits a plot of 88.
 */
#include "content/kit/effects.h"
#include "content/map/districts/districts.h"
#include "content/map/scenery/buildings.h"
#include "content/map/scenery/dressing.h"
#include "content/map/scenery/fixtures.h"
#include "content/map/scenery/life.h"
#include "game/core/config.h"
#include "game/core/layers.h"
#include "game/world/distance_culling.h"

namespace content {
namespace {

using namespace palette;
using buildings::FlatRoof;
using buildings::Signboard;
using buildings::Walls;

constexpr float Plot = plan::BigCity.PlotSize();

// The city from above, north at the top: towers, high and low flats, houses, and the blocks of their own kind.
constexpr const char* Blocks[] = {
    "hhffffhH",  //
    "hfFFtFfh",  //
    "ffMttfFf",  // the mall
    "fFpptttf",  // the park
    "GFTttSFf",  // the petrol station, the tower, the square
    "fBFQLtFf",  // the bank down the street from the headquarters, their helipads
    "hffFFfch",  // a car park
    "hhffffhh",
};

// The skyline slopes down from a point 60 east and 60 north of the city's middle. The cap is 36
// there and 18 at a distance of 330; halfway, at 165, it is 27, and towers there start from 27 / 2
// = 13. The distance sets the range and the block's luck picks within it.
void BuildTowers(Lot& block) {
  block.Pave({}, {Plot, Plot}, Pavement.Shaded(1.05f), Pattern::Paving);
  const float fromMiddle = FlatDistance(block.Where.Position, At(Place::BigCity).Position + Vec3{60, 0, 60});
  const int tallest = RoundToInt(Lerp(36, 18, fromMiddle / 330)), lowCorner = block.Luck.Int(0, 4);
  for (int corner = 0; corner < 4; ++corner) {
    const Lot side = block.At(0, 0, corner * 90.f);
    // At most one corner gets low flats. They are 24 deep instead of 36 but keep the towers' outer
    // edge at 41, since 29 + 12 equals 23 + 18, and the strip this frees towards the middle holds
    // the maple.
    if (corner == lowCorner) {
      buildings::Apartments(side.At(23, 29), {36, 24}, block.Luck.Int(5, 9));
      block.At(0, 0, corner * 90.f).Tree(22, 8, TreeKind::Maple);
    } else {
      buildings::Tower(side.At(23, 23), {36, 36}, block.Luck.Int(tallest / 2, tallest + 1));
    }
  }
}

void BuildBank(Lot& block) {
  constexpr float Width = 48, Depth = 26, Height = 14.5f;
  constexpr Color Stone = Color::Hex(0xE2D7BE);
  // This paving and the asphalt behind it tile the plot without overlap when Plot is 88: z -44 to
  // 8 here, then 8 to 44.
  block.Pave({0, -18}, {Plot, Plot - 36}, Stone.Shaded(0.92f), Pattern::Paving);
  block.Pave({0, 26}, {Plot, 36}, Asphalt.Shaded(1.1f));
  block.Pave({0, -25}, {8, 38}, Color::Hex(0xB4877A), Pattern::Paving, 1);
  // Turned half round, so the bank's front, at its own z 13, lies at z -5 of the block and its
  // rear wall at 21. The crates and dumpsters placed on the block at z 22 and beyond therefore
  // stand behind it.
  Lot bank = block.At(0, 8, 180);
  MeshBuilder &m = bank.Mesh(Batch::Landmark), &detail = bank.Mesh(Batch::Detail);
  const float front = Depth / 2;
  Walls(m.Paint(Stone, Pattern::TallWindows), {}, {Width, Height - 0.5f, Depth});
  FlatRoof(m, {0, Height, 0}, {Width, Depth}, White);
  // The beam runs from 10.2 to 12.6: the columns end at its underside and the gable starts on its
  // top, so these heights have to change together.
  m.Paint(White).Box({0, 11.4f, front + 1.2f}, {27, 2.4f, 3.4f});
  buildings::GableRoof(m, {0, 12.6f, front - 3}, {27, 11.6f}, 4.6f, Teal.Shaded(0.85f), Stone, Pattern::Corrugated);
  m.Push()
      .Move({0, Height, -3})
      .Smooth()
      .Paint(Teal.Shaded(0.9f), finish::Satin)
      .Lathe({{7, 0}, {7, 3}, {6, 6}, {3.5f, 8.3f}, {0.5f, 9}, {0, 12}}, 12)
      .Smooth(false)
      .Pop();
  bank.Solid({}, {Width, Height, Depth});
  // The middle gap from -3 to 3 is wider than the others to leave the 3.6 wide door clear.
  for (const float x : {-12.f, -7.5f, -3.f, 3.f, 7.5f, 12.f}) {
    detail.Push()
        .Move({x, 0, front + 2})
        .Paint(White)
        .Lathe({{0.85f, 0}, {0.85f, 0.4f}, {0.6f, 0.6f}, {0.5f, 9.6f}, {0.85f, 10.2f}}, 8)
        .Pop();
    bank.Solid({x, 0, front + 2}, {1.1f, 10, 1.1f});
  }
  buildings::Door(detail, {0, 0, front}, {3.6f, 5.2f}, Gold.Shaded(0.75f), finish::Gloss);
  detail.Mirrored([&] {
    for (const float y : {1.f, 2.6f, 4.2f})
      detail.Paint(Gold, finish::Gloss).BevelBox({0.9f, y, front + 0.13f}, {1.3f, 1.25f, 0.14f}, 0.06f);
  });
  bank.Sign({0, 11.4f, front + 3}, "城市银行  CITY BANK", 1.6f, Color::Hex(0x8A6414));
  // Drawn inside a half turn, so the same front offset puts this door on the rear wall. The canopy
  // after it is outside the turn and needs -front.
  detail.At({}, {0, 180, 0}, [&] { buildings::Door(detail, {0, 0, front}, {2.4f, 2.8f}, Steel); });
  detail.Paint(Steel).Box({0, 3.3f, -front - 0.7f}, {4.5f, 0.15f, 1.4f});
  for (const float side : {-1.f, 1.f}) {
    for (const float z : {-38.f, -24.f, -10.f, 6.f}) block.Tree(side * 38, z, TreeKind::Oak, 0.8f);
    for (const float z : {-31.f, -17.f}) block.Prop(fixtures::Bench(), {side * 36, 0, z}, side * -90);
    fixtures::Lamp(block, {side * 32, -8}, 180);
    block.Prop(fixtures::Crate(), {side * 14, 0, 22.5f});
    dressing::Statue(block.At(side * 29, -3, 180));
    dressing::FlowerBed(block.At(side * 19, -6.4f), {9, 2});
    dressing::FlowerBed(block.At(side * 41.5f, -20), {2.4f, 30});
    block.Prop(life::Dumpster(), {side * 20, 0, 22});
  }
}

void BuildMall(Lot& block) {
  constexpr Vec2 Size{78, 34};
  block.Pave({}, {Plot, Plot}, Color::Hex(0xD9C8B4), Pattern::Paving);
  for (const float x : {-24.f, 0.f, 24.f}) block.Pave({x, -20}, {3, 48}, Color::Hex(0xB98D7C), Pattern::Paving, 1);
  Lot mall = block.At(0, 23, 180);
  MeshBuilder& m = mall.Mesh(Batch::Landmark);
  const float front = Size.y / 2, top = plan::MallHeight;
  Walls(m.Paint(Charcoal, Pattern::ShopFront), {}, {Size.x, 4.5f, Size.y});
  // Starts where the shop fronts end and takes 4.5 off its height, so the two wall bands together
  // reach exactly top.
  Walls(m.Paint(White, Pattern::Corrugated), {0, 4.5f, 0}, {Size.x, top - 4.5f, Size.y});
  FlatRoof(m, {0, top, 0}, Size, Orange);
  m.Paint(Sky, Pattern::CurtainWall).Block({0, 0, front - 1}, {21, top + 3.5f, 4});
  m.Paint(Glass, finish::Glass).Taper({0, top, -4}, {22, 12}, {12, 0}, 3);
  mall.Solid({}, {Size.x, top, Size.y});
  // The glass entrance stands 1 in front of the wall and 3.5 above the roof, beyond the main box,
  // so it needs a solid of its own.
  mall.Solid({0, 0, front - 1}, {21, top + 3.5f, 4});
  mall.Mesh(Batch::Detail).Paint(Orange, finish::Satin).Box({0, 4.6f, front + 1.2f}, {Size.x, 0.35f, 2.4f});
  Signboard(mall, {0, top - 1, front + 1.2f}, {19, 3.2f}, Red, "购物中心 MALL");
  Signboard(mall, {-25, 9.5f, front + 0.1f}, {18, 3}, Purple, "影院 Cinema");
  // The frame's face is at front + 0.3 and the screen hangs at front + 0.35, just clear of it,
  // with a black border of 0.4 all round.
  mall.Mesh(Batch::Detail).Paint(Black).Box({25, 9.2f, front}, {14.8f, 7.8f, 0.6f});
  mall.Fix(life::AdvertScreen({14, 7}), {25, 9.2f, front + 0.35f});
  for (const float x : {-30.f, -25.f}) mall.Fix(life::RoofFan(), {x, top, -8});
  mall.Install(life::Balloon("特价 SALE"), {-34, top, 8});
  dressing::Rosette(block.At(0, -21), 11, Color::Hex(0xA86F5C), Cream);
  buildings::RoofClutter(mall, {28, top, -6}, {16, 16});
  for (const float side : {-1.f, 1.f}) {
    for (const float z : {-38.f, -26.f, -14.f, -2.f}) block.Tree(side * 40.5f, z, TreeKind::Palm, 0.9f);
    for (const float z : {-32.f, -8.f}) dressing::Stall(block.At(side * 38.5f, z, side * -90));
    for (const float x : {15.f, 21.f, 27.f, 33.f}) dressing::CafeTable(block.At(side * x, 2.2f));
    for (const float x : {9.f, 30.f}) dressing::FlowerBed(block.At(side * x, -42.5f), {9, 2});
    fixtures::Lamp(block, {side * 37, -20}, side * -90);
  }
}

void BuildHelipadTower(Lot& block) {
  constexpr float Side = 40, Top = plan::TowerHeight, Lobby = 7;
  block.Pave({}, {Plot, Plot}, Pavement.Shaded(1.08f), Pattern::Paving);
  MeshBuilder& m = block.Mesh(Batch::Landmark);
  Walls(m.Paint(Charcoal, Pattern::ShopFront), {}, {Side - 2, Lobby, Side - 2});
  // The glass ends at Top - 0.5, inside the roof slab that fills Top - 1.6 to Top, so no gap shows
  // between them. The slab's upper face is exactly Top, the height the helipad and the solid use.
  Walls(m.Paint(Color::Hex(0x3F78B5), Pattern::CurtainWall), {0, Lobby, 0}, {Side - 1, Top - Lobby - 0.5f, Side - 1});
  for (float y = Lobby; y < Top - 10; y += 10 * StoreyHeight)
    m.Paint(White).Box({0, y, 0}, {Side - 0.4f, 1.2f, Side - 0.4f});
  m.Paint(Concrete, Pattern::Paving).Box({0, Top - 0.8f, 0}, {Side, 1.6f, Side});
  block.Mesh(Batch::Paint).Paint(Yellow).Floor({0, Top + PaintLift, Side / 2 - 0.5f}, {Side - 1, 0.4f});
  block.Solid({}, {Side, Top, Side});
  for (int side = 0; side < 4; ++side) {
    Lot edge = block.At(0, 0, side * 90.f);
    const float corner = Side / 2 - 1.1f;
    edge.Mesh(Batch::Landmark).Paint(White).Block({corner, 0, corner}, {2.4f, Top - 1.6f, 2.4f});
    edge.Tree(34, 34, TreeKind::Maple);
    edge.Prop(fixtures::Bench(), {14, 0, 30});
    for (const float x : {-12.f, 12.f}) dressing::FlowerBed(edge.At(x, 23), {12, 2.5f});
    // Side 0 stays without a parapet, and the yellow line marks that open edge instead. The other
    // three sides get a low wall with its own solid. Warning lights go up for sides 1 and 2 only,
    // which are the two corners away from the open edge.
    if (side == 0) continue;
    edge.Mesh(Batch::Detail).Paint(White).Block({0, Top, Side / 2 - 0.2f}, {Side, 0.6f, 0.4f});
    edge.Solid({0, Top, Side / 2 - 0.2f}, {Side, 0.6f, 0.4f});
    if (side < 3) edge.Fix(fixtures::WarningLight(), {corner, Top + 1, corner});
  }
  fixtures::Helipad(block.At(0, 0, 0, Top), 12);
}

void BuildPark(Lot& block) {
  constexpr Color Gravel = Color::Hex(0xDCC9A0);
  block.Pave({}, {Plot, Plot}, Grass);
  MeshBuilder& paths = block.Mesh(Batch::Marking).Paint(Gravel, Pattern::Grain);
  fixtures::Circle(paths, {0, PaintLift, 0}, 31, 3.5f);
  for (int side = 0; side < 4; ++side) {
    Lot quarter = block.At(0, 0, side * 90.f);
    // Runs from z 30.8 to 44, so it starts within the ring path, which covers 29.25 to 32.75, and
    // ends at the plot's edge.
    quarter.Pave({0, 37.4f}, {4, 13.2f}, Gravel, Pattern::Grain, 1);
    // The kind is an even number cast to TreeKind, so the park's mix depends on the order of that
    // enum: a kind inserted or moved there changes which trees grow here.
    for (const Vec2 at : {Vec2{36, 36}, {22, 38}, {38, 22}, {28, 28}})
      quarter.Tree(at.x, at.y, static_cast<TreeKind>(block.Luck.Int(0, 3) * 2));
    for (const float x : {-9.f, 9.f}) {
      quarter.Prop(fixtures::Bench(), {x, 0, 31.5f}, 180);
      quarter.Tree(x * 1.2f, 40, TreeKind::Bush);
      dressing::FlowerBed(quarter.At(x * 0.5f, 38), {2.6f, 8});
    }
    fixtures::Lamp(quarter, {3, 32}, 180);
  }
}

void BuildSquare(Lot& block) {
  block.Pave({}, {Plot, Plot}, Color::Hex(0xD6CDBD), Pattern::Paving);
  dressing::Rosette(block.At(0, 0), 12, Slate, White);
  for (const float radius : {17.f, 26.f})
    fixtures::Circle(block.Mesh(Batch::Marking).Paint(Color::Hex(0xA98878), Pattern::Paving), {0, PaintLift, 0}, radius,
                     2);
  for (int side = 0; side < 4; ++side) {
    Lot quarter = block.At(0, 0, side * 90.f);
    for (const float x : {-18.f, 18.f}) quarter.Tree(x, 38, TreeKind::Oak, 0.8f);
    for (const float x : {5.f, 11.f}) dressing::CafeTable(quarter.At(x, 33));
    dressing::Stall(quarter.At(6, 40, 180));
    dressing::FlowerBed(quarter.At(-8, 39), {10, 2.5f});
    quarter.Prop(fixtures::Bench(), {-8, 0, 34}, 180);
    // Pigeons go to quarters 0 and 2 and people to 1 and 3, so opposite quarters match; side * 3
    // gives the two chats different arguments, 3 and 9.
    if (side % 2 == 0) quarter.Prop(life::Pigeons(), {-4, 0, 28});
    if (side % 2) quarter.Prop(life::Chat(side * 3), {0, 0, 36}, 70);
    Lot fountain = quarter.At(32, 32);
    fountain.Mesh(Batch::Detail)
        .Paint(White)
        .Lathe({{5, 0}, {5, 0.6f}, {4.5f, 0.6f}, {4.5f, 0.3f}}, 12)
        .Lathe({{0.7f, 0}, {0.35f, 1.6f}, {1.7f, 2.1f}, {0, 2.1f}}, 8);
    // The water lies at 0.4, between the basin's floor at 0.3 and its rim at 0.6. Its radius of
    // 4.6 runs slightly into the wall, whose inner face is at 4.5, so no gap shows at the edge.
    fountain.Mesh(Batch::Detail).Paint(Shallows, finish::Glass).Disc({0, 0.4f, 0}, Vec3::Up, 4.6f);
    fountain.Solid({}, {8, 0.6f, 8});
    // The lambda captures nothing and works only on the node it is given, so it doesn't depend on
    // the fountain lot still existing when it runs.
    fountain.Fix({"Fountain", [](Node& node) {
                    node.SetLayer(SmallLayer).Add<DistanceMedium>().isDelaiDesactive = false;
                    effects::Spray(node.AddChild("Jet", {0, 2, 0}, Quat::Look(Vec3::Up))).StartLifetime = 1.3f;
                  }});
  }
}

void BuildPetrolStation(Lot& block) {
  block.PaveWithSlabs({}, {Plot, Plot});
  Lot station = block.At(0, -12, 180);
  MeshBuilder& m = station.Mesh(Batch::Building);
  m.Paint(Red, finish::NightLit)
      .BevelBox({0, 5.6f, 0}, {30, 1.1f, 14}, 0.25f)
      .Paint(White)
      .Block({0, 6.1f, 0}, {28, 0.2f, 12});
  // Only the roof slab is solid here, from 5 to 6.3, so cars can drive in under it. The pillars
  // and pumps get narrow boxes of their own below.
  station.Solid({0, 5, 0}, {30, 1.3f, 14});
  for (const float x : {-10.f, 0.f, 10.f}) {
    m.Paint(White).Block({x, 0, 0}, {0.6f, 5.1f, 0.6f});
    MeshBuilder& pumps = station.Mesh(Batch::Detail);
    for (const float z : {-2.f, 2.f}) {
      pumps.Paint(Red, finish::Satin)
          .BevelBox({x, 0.9f, z}, {0.7f, 1.8f, 1.1f}, 0.1f)
          .Paint(White, finish::NightLit)
          .Box({x, 1.3f, z}, {0.74f, 0.45f, 0.7f});
      station.Solid({x, 0, z}, {0.8f, 1.8f, 1.2f});
    }
    station.Solid({x, 0, 0}, {0.7f, 5, 0.7f});
    fixtures::LightPool(station, {x, 0}, 12);
  }
  station.Sign({0, 5.6f, 7.1f}, "加油站 FUEL", 0.85f);
  buildings::Apartments(block.At(-20, 24, 180), {30, 16}, 2);
  buildings::Warehouse(block.At(20, 26, 180), {24, 22}, 6, White);
  for (const float x : {34.f, 35.f, 37.f}) block.Prop(fixtures::Barrel(), {x, 0, 12});
}

void BuildCarPark(Lot& block) {
  block.Pave({}, {Plot, Plot}, Asphalt.Shaded(1.1f));
  for (const float z : {-24.f, 0.f, 24.f}) {
    // Gives 15 bays a row, from -32.2 to 32.2. The limit of 33 lies well between the last bay and
    // the next step at 36.8, so rounding in the repeated addition can't add or drop one.
    for (float x = -32.2f; x < 33; x += 4.6f) {
      fixtures::ParkingBay(block.At(x, z));
      if (block.Luck.Chance(0.25f)) fixtures::ParkedCar(block.At(x, z));
    }
    fixtures::Lamp(block, {0, z - 4}, 0);
  }
}

// Lays only the ground and two cones. Helipads are built later from spot rows, not from the
// block's letter, so moving the L in the table doesn't move any pad.
void BuildHelipadField(Lot& block) {
  block.PaveWithSlabs({}, {Plot, Plot});
  for (const float x : {-14.5f, 14.5f}) block.Prop(fixtures::Cone(), {x, 0, 0});
}

/// The house that stands alone behind a wide garden.
void BuildLoneHouse(Lot& block) {
  block.Pave({}, {Plot, Plot}, Grass);
  buildings::House(block.At(0, -12, 180));
  for (const float x : {-4.f, 4.f}) dressing::FlowerBed(block.At(x, -39), {2.5f, 8});
  for (const float x : {-12.5f, 12.5f}) block.Tree(x, -10, TreeKind::Oak, 0.8f);
  block.Pave({0, -30}, {3, 28}, Cream, Pattern::Paving, 1);
  // These two fill x 17 to 43 on either side and leave the middle 34 for the house and its garden.
  // The three behind are 29 wide and set 29 apart, so they form an unbroken row.
  for (const float x : {-30.f, 30.f}) buildings::Homestead(block.At(x, -22, 180), {26, 44});
  for (const float x : {-29.f, 0.f, 29.f}) buildings::Homestead(block.At(x, 22), {29, 44});
}

void BuildBlock(Lot& block, char kind) {
  // Comes before the switch because each case returns, so anything every block needs has to be
  // done here.
  BuildPavement(block, plan::BigCity);
  switch (kind) {
    case 't': return BuildTowers(block);
    case 'F': return BuildTerraces(block, Plot, 5, 10);
    case 'f': return BuildTerraces(block, Plot, 3, 5);
    case 'h': return BuildSuburb(block, Plot);
    case 'p': return BuildPark(block);
    case 'c': return BuildCarPark(block);
    case 'B': return BuildBank(block);
    case 'M': return BuildMall(block);
    case 'T': return BuildHelipadTower(block);
    case 'S': return BuildSquare(block);
    case 'G': return BuildPetrolStation(block);
    case 'H': return BuildLoneHouse(block);
    case 'L': return BuildHelipadField(block);
    // Q has no case of its own and ends up here, as does any unknown letter. A mistyped letter in
    // the table therefore builds another police block tied to the same door and parking spots.
    default:
      return BuildPoliceBlock(block, Plot, Place::HeadquartersDoor, SpotRow::HeadquartersParking, 5, "警察总部 POLICE");
  }
}

void BuildCityMarina(Scenery& scenery) {
  BuildMooring(scenery, plan::CityMarina);
  Lot quay(scenery, At(Place::CityMarina));
  quay.Install(life::Surf(), {0, 0, 35});
  quay.Prop(life::Chat(11), {17, 0, -12});
  // The last argument cancels the quay's own height, which puts the yacht at height 0: with the
  // quay at 2, the offset is -2. The buoys below do the same.
  quay.At(-110, 110, 30, -quay.Where.Position.y)
      .Install(life::Exhibit(static_cast<int>(Config::BoatEnum::YachtPrestige)));
  quay.Pave({0, -26}, {84, 52}, Pavement, Pattern::Paving);
  buildings::Apartments(quay.At(26, -36), {24, 14}, 2);
  for (const float x : {-38.f, -22.f, -8.f, 8.f, 22.f, 38.f}) quay.Tree(x, -2, TreeKind::Palm);
  for (const float x : {17.f, 23.f, 29.f, 35.f}) dressing::CafeTable(quay.At(x, -23));
  for (const float x : {-5.f, 5.f}) fixtures::Lamp(quay, {x, -4}, 180);
  for (const Anchor& bay : Spots(SpotRow::MarinaParking)) fixtures::ParkingBay(Lot(scenery, bay));
  for (const float x : {-70.f, 70.f}) quay.At(x, 170, 0, -quay.Where.Position.y).Fix(fixtures::Buoy());
}

}  // namespace

void BuildBigCity(Scenery& scenery) {
  const plan::Grid& grid = plan::BigCity;
  for (int row = 0; row < grid.Rows; ++row) {
    for (int column = 0; column < grid.Columns; ++column) {
      Lot block(scenery, {grid.Block(column, row)});
      // The table is written north first while grid rows count from the south, so the row is
      // flipped: with 8 rows, row 0 reads the last string, and the Q in the sixth string is row 2,
      // column 3. The table holds 8 strings of 8 letters, and nothing checks this against the
      // grid, so both have to change together.
      BuildBlock(block, Blocks[grid.Rows - 1 - row][column]);
    }
  }
  BuildHelipads(scenery, SpotRow::HeadquartersHelipads);
  BuildHelipads(scenery, SpotRow::CityHelipads);
  BuildCityMarina(scenery);
}

}  // namespace content
