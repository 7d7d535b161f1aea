/*
 * Builds houses, flats, offices, sheds and a police station from painted primitives, with sizes
 * and colours varied by the lot's dice. A building function takes over a Lot, draws its choices
 * from lot.Luck, then fills the lot's meshes, batch by batch, and registers simpler solids beside
 * them. The shared pieces (walls, roofs, doors, signs) work in local coordinates with +Z as the
 * front, so callers place them by offsets from the lot's middle. Choices are taken from one
 * running sequence of dice, so adding, dropping or moving a draw changes the ones after it.
 */
#include "content/map/scenery/buildings.h"

#include "content/map/scenery/fixtures.h"
#include "content/map/scenery/life.h"

namespace content::buildings {
namespace {

using namespace palette;

constexpr Color Renders[] = {Color::Hex(0xEAD9BC), Color::Hex(0xE3B48C), Color::Hex(0xC97B5F), Color::Hex(0xD9DCDD),
                             Color::Hex(0xB9CBD6), Color::Hex(0xEBCB85), Color::Hex(0xB46A58), Color::Hex(0xC5CDB0),
                             Color::Hex(0xE6BDB0), Color::Hex(0xF0EAE0)};
constexpr Color Claddings[] = {Color::Hex(0xDADFE3), Color::Hex(0x8FA5B8), Color::Hex(0xD8C9AE), Color::Hex(0x5C7189),
                               Color::Hex(0xB98F76), Color::Hex(0x86B2B0), Color::Hex(0xEFEDE6)};
constexpr Color Tiles[] = {Terracotta, Slate, Color::Hex(0xA64B3A), Color::Hex(0x7C5E50), Color::Hex(0xD17C4B)};
constexpr Color Awnings[] = {Red, Green, Blue, Orange, Teal, Maroon, Yellow};
// Shaft roofs use the first entry; FlatRoof picks among them all.
constexpr Color Decks[] = {Color::Hex(0x8E9094), Color::Hex(0x777C84), Color::Hex(0xA39C92)};
constexpr const char* Shops[] = {"咖啡 Café",   "面馆 Noodles", "书店 Books", "药房 Pharmacy",
                                 "市场 Market", "花店 Flowers", "酒店 Hotel", "面包 Bakery"};

// BevelRing works in a plane of x and y, so its second coordinate becomes z here and the height is
// put between them.
Ring Octagon(Vec2 size, float cut, float y) {
  Ring ring = BevelRing({}, size.x, size.y, cut);
  for (Vec3& point : ring) point = {point.x, y, point.y};
  return ring;
}

/// A shaft with cut corners, which are plain piers when they are narrow.
void Shaft(MeshBuilder& m, Vec2 size, float cut, float from, float to, const Color& color, Pattern facade) {
  // Even-numbered sides are the corner cuts. With a cut of 1 they are painted plain and slightly
  // lighter; with 4.2 they are wide enough to carry the facade as well.
  m.Loft({Octagon(size, cut, from), Octagon(size, cut, to)}, false,
         [&](int, int side) { side % 2 == 0 && cut < 2 ? m.Paint(color.Shaded(1.06f)) : m.Paint(color, facade); });
  // The parapet stands 0.35 m proud of the shaft on each side. It ends 0.9 m above `to`, so
  // whatever stands on this roof must start at that height.
  const Vec2 rim = size + Vec2{0.7f, 0.7f};
  m.Paint(color.Shaded(1.08f)).Loft({Octagon(rim, cut, to - 0.2f), Octagon(rim, cut, to + 0.9f)}, false);
  m.Face(Octagon(rim, cut, to - 0.2f), Vec3::Down)
      .Paint(Decks[0], Pattern::Grain)
      .Face(Octagon(rim, cut, to + 0.9f), Vec3::Up);
}

// The cloth falls from 3.15 m at the wall to 2.65 m at 1.4 m out, and a darker valance hangs
// another 0.25 m from its front edge.
void Awning(MeshBuilder& m, float x, float z, float width, const Color& color) {
  const float left = x - width / 2, right = x + width / 2;
  m.Paint(color).Sheet({{left, 3.15f, z}, {right, 3.15f, z}, {right, 2.65f, z + 1.4f}, {left, 2.65f, z + 1.4f}});
  m.Paint(color.Shaded(0.8f))
      .Face({{left, 2.65f, z + 1.4f}, {right, 2.65f, z + 1.4f}, {right, 2.4f, z + 1.4f}, {left, 2.4f, z + 1.4f}},
            Vec3::Forward);
}

void Shopfronts(Lot& lot, Vec2 size) {
  MeshBuilder& m = lot.Mesh(Batch::Detail);
  const float front = size.y / 2;
  // The front is divided into a whole number of bays, so it must be wide enough to round to at
  // least one. The door needs the middle of a bay: that is x = 0 for an odd count, but half a bay
  // to the right for an even one. Four bays on 20 m have their edges at -10, -5, 0, 5 and 10, so
  // the door goes to 2.5.
  const float bay = size.x / Round(size.x / BayWidth), middle = RoundToInt(size.x / BayWidth) % 2 ? 0 : bay / 2;
  const Color color = lot.Luck.Pick(Awnings);
  Door(m, {middle, 0, front}, {2, 2.6f}, Glass, finish::Glass);
  for (const float side : {-1.f, 1.f}) {
    // Each awning spans two bays, starting half a bay from the door's middle, which leaves the
    // door's own bay open. On a five-bay front the pair ends 0.15 m short of the corners.
    const float x = middle + side * bay * 1.5f;
    Awning(m, x, front, bay * 2 - 0.3f, color);
    // The box is given by the middle of its base: from 2.4 m up to 3.15 m it encloses both the
    // cloth and the valance.
    lot.Sight({x, 2.4f, front + 0.7f}, {bay * 2 - 0.3f, 0.75f, 1.4f});
  }
  if (lot.Luck.Chance(0.3f))
    Signboard(lot, {middle, 3.9f, front + 0.2f}, {6, 0.95f}, color.Shaded(0.75f), lot.Luck.Pick(Shops));
}

// Balconies fill the second bay from each corner, from floor index 2 upwards, so the shops and the
// storey over them stay bare and a building of two storeys gets none. The bay is worked out as in
// Shopfronts, which keeps both in line.
void Balconies(MeshBuilder& m, Vec2 size, int storeys, const Color& color) {
  const float bay = size.x / Round(size.x / BayWidth);
  m.Paint(color).Mirrored([&] {
    for (int floor = 2; floor < storeys; ++floor)
      m.Box({size.x / 2 - bay * 1.5f, floor * StoreyHeight + 0.55f, size.y / 2 + 0.55f}, {bay * 0.95f, 1, 1.1f});
  });
}

/// How far a blocker keeps inside the faces that wrap it.
constexpr float BlockerInset = 0.3f;

/// Says that the walls about the footprint `inner`, from the ground to `height`, and the roof over them, wrap a box,
/// and that nothing of that shell lies outside `outer` or above `roof`.
void Hides(MeshBuilder& m, Vec2 inner, float height, Vec2 outer, float roof) {
  // The box shrinks by 0.3 m at every face, so it stays behind the walls and roof that are drawn.
  // Walls of 20 x 20 m and 10 m high give a box 19.4 x 9.4 x 19.4 m, starting 0.3 m up. Footprints
  // too small to leave anything declare nothing.
  const Vec2 core = inner - Vec2{BlockerInset * 2, BlockerInset * 2};
  if (core.x <= 0 || core.y <= 0 || height <= BlockerInset * 2) return;
  m.Hides({0, BlockerInset, 0}, {core.x, height - BlockerInset * 2, core.y}, {}, {outer.x, roof, outer.y});
}

}  // namespace

// `base` is the middle of the footprint at the foot of the walls. The loft is left uncapped, so a
// caller has to add the roof.
void Walls(MeshBuilder& m, const Vec3& base, const Vec3& size) {
  const auto ring = [&](float y) {
    const float x = size.x / 2, z = size.z / 2;
    return Ring{base + Vec3{-x, y, -z}, base + Vec3{-x, y, z}, base + Vec3{x, y, z}, base + Vec3{x, y, -z}};
  };
  m.Loft({ring(0), ring(size.y)}, false);
}

void FlatRoof(MeshBuilder& m, const Vec3& base, Vec2 size, const Color& trim) {
  // The slab's top lies 0.02 m below `base` and the deck 0.04 m above it; the gap keeps the two
  // surfaces from flickering through each other. The cornice reaches 0.4 m beyond the walls.
  m.Paint(trim).Box(base + Vec3::Down * 0.32f, {size.x + 0.8f, 0.6f, size.y + 0.8f});
  // There is no lot here to draw from, so the dice are seeded from the width and the height. Equal
  // roofs at equal heights get the same deck, and the lot's own sequence is not disturbed.
  Dice luck(RoundToInt(size.x * 7 + base.y * 3));
  m.Paint(luck.Pick(Decks), Pattern::Grain).Floor(base + Vec3::Up * 0.04f, size - Vec2{0.6f, 0.6f});
}

void GableRoof(MeshBuilder& m, const Vec3& base, Vec2 size, float rise, const Color& roof, const Color& gable,
               Pattern cover) {
  constexpr float Eaves = 0.55f;
  // The slope carries on past the wall at the same pitch, so the eaves end below `base`. A rise of
  // 3 over a half width of 4.5 drops 0.55 * 3 / 4.5 = 0.37 m. The width must not be zero.
  const float x = size.x / 2, z = size.y / 2, drop = Eaves * rise / x;
  m.Push().Move(base);
  for (const float end : {-z, z}) m.Paint(gable).Face({{-x, 0, end}, {0, rise, end}, {x, 0, end}}, {0, 0, end});
  // One slope is described and mirrored for the other. The white underside and the cover 0.2 m
  // above it give the roof its thickness, and the strips at both gable ends close the gap between
  // them.
  m.Mirrored([&] {
    const Ring slope{
        {0, rise, -z - Eaves}, {0, rise, z + Eaves}, {x + Eaves, -drop, z + Eaves}, {x + Eaves, -drop, -z - Eaves}};
    m.Paint(White).Face(slope, Vec3::Down);
    m.Push().Move({0, 0.2f, 0}).Paint(roof, cover).Face(slope, Vec3::Up).Pop();
    m.Paint(White);
    for (const float end : {-z - Eaves, z + Eaves}) {
      m.Face({{0, rise, end}, {0, rise + 0.2f, end}, {x + Eaves, 0.2f - drop, end}, {x + Eaves, -drop, end}},
             {0, 0, end});
    }
  });
  m.Pop();
}

void RoofClutter(Lot& lot, const Vec3& base, Vec2 size) {
  // Every call draws a new place in the middle 60% of the roof. On a roof 20 m wide the centres
  // stay within 6 m of the middle, so the 4 m stair head stops at least 2 m from the edge.
  const auto spot = [&] {
    return base + Vec3{lot.Luck.Range(-0.3f, 0.3f) * size.x, 0, lot.Luck.Range(-0.3f, 0.3f) * size.y};
  };
  lot.Mesh(Batch::Building).Paint(lot.Luck.Pick(Renders)).Block(spot(), {4, 2.8f, 3.2f});
  MeshBuilder& m = lot.Mesh(Batch::Detail);
  for (int i = 0; i < 2; ++i) m.Paint(Silver, Pattern::Corrugated).Block(spot(), {2.2f, 1.2f, 1.5f});
  if (lot.Luck.Chance(0.4f))
    m.Push().Move(spot()).Paint(Wood).Lathe({{0.5f, 0}, {1.4f, 1.2f}, {1.4f, 3.6f}, {0, 4.4f}}, 6).Pop();
}

void Door(MeshBuilder& m, const Vec3& base, Vec2 size, const Color& leaf, Finish surface) {
  // The frame is a solid block that shows 0.18 m at the sides and top. Its front is at 0.1 m and
  // the leaf is a single face at 0.12 m, just enough to be seen in front of it.
  m.Paint(White).Block(base, {size.x + 0.36f, size.y + 0.18f, 0.2f}).Paint(leaf, surface);
  const float x = size.x / 2;
  m.Push()
      .Move(base + Vec3{0, 0, 0.12f})
      .Face({{-x, 0, 0}, {-x, size.y, 0}, {x, size.y, 0}, {x, 0, 0}}, Vec3::Forward)
      .Pop();
}

void Signboard(Lot& lot, const Vec3& center, Vec2 size, const Color& board, const std::string& text) {
  lot.Mesh(Batch::Detail).Paint(board, finish::NightLit).Box(center, {size.x, size.y, 0.3f});
  // Sight takes the middle of the base, while Box takes the centre, hence the shift by half the
  // height. The lettering sits 0.05 m in front of the board's face.
  lot.Sight(center - Vec3{0, size.y / 2, 0}, {size.x, size.y, 0.5f});
  lot.Sign(center + Vec3{0, 0, 0.2f}, text, size.y * 0.64f);
}

// The podium fills the plot for three storeys; one or two narrower shafts rise from it, and a
// crown closes the last. At least 6 storeys are needed for the lower shaft always to clear the
// podium, as 0.6 * 6 rounds to 4.
void Tower(Lot&& lot, Vec2 size, int storeys) {
  constexpr Pattern Facades[] = {Pattern::CurtainWall, Pattern::CurtainWall, Pattern::RibbonWindows,
                                 Pattern::TallWindows};
  constexpr float Podium = 3 * StoreyHeight;
  Dice& luck = lot.Luck;
  MeshBuilder& m = lot.Mesh(Batch::Landmark);
  const Color color = luck.Pick(Claddings), stone = luck.Pick(Renders);
  const Pattern facade = luck.Pick(Facades);
  Walls(m.Paint(stone.Shaded(0.85f), Pattern::ShopFront), {}, {size.x, StoreyHeight, size.y});
  Walls(m.Paint(stone, Pattern::RibbonWindows), {0, StoreyHeight, 0}, {size.x, Podium - StoreyHeight, size.y});
  FlatRoof(m, {0, Podium + 0.4f, 0}, size, White);
  const Vec2 hull = size + Vec2{1, 1};  // the podium's cornice
  Hides(m, size, Podium, hull, Podium + 0.5f);
  lot.Solid({}, {size.x, Podium + 0.4f, size.y});
  Shopfronts(lot, size);

  // A cut of 1 makes Shaft draw plain piers, and 4.2 makes broad glazed corners.
  const float cut = luck.Chance(0.4f) ? 4.2f : 1, top = storeys * StoreyHeight;
  Vec2 shaft = size - Vec2{luck.Range(4, 11), luck.Range(4, 11)};
  float floor = Podium;
  // The shares are the heights at which shafts end, and a first share of 0 means no setback. With
  // 20 storeys and a share of 0.7, the lower shaft runs from storey 3 to 14 and the upper from 14
  // to 20.
  for (const float share : {luck.Chance(0.6f) ? luck.Range(0.6f, 0.8f) : 0, 1.f}) {
    if (share == 0) continue;
    const float ceiling = Round(storeys * share) * StoreyHeight;
    Shaft(m, shaft, cut, floor, ceiling, color, facade);
    // Within the cut corners, and down through the podium, which closes it from below.
    Hides(m, shaft - Vec2{cut, cut}, ceiling, hull, ceiling + 1);
    // The extra 0.9 m takes in the parapet that Shaft adds.
    lot.Solid({0, floor, 0}, {shaft.x, ceiling - floor + 0.9f, shaft.y});
    floor = ceiling;
    // Shrinking only after a lower shaft leaves `shaft` at the size of the topmost one, which the
    // crown below relies on.
    if (share < 1) shaft *= 0.76f;
  }
  if (luck.Chance(0.3f)) {
    m.Paint(luck.Chance(0.5f) ? Teal.Shaded(0.8f) : Slate, finish::Satin)
        .Taper({0, top + 0.9f, 0}, shaft * 0.8f, {1, 1}, shaft.x * 0.5f);
  } else {
    m.Paint(color.Shaded(0.85f), Pattern::Corrugated).Block({0, top + 0.9f, 0}, {shaft.x * 0.45f, 4, shaft.y * 0.4f});
    RoofClutter(lot, {0, top + 0.9f, 0}, shaft);
  }
  if (storeys < 22) return;
  // The mast starts at the shaft's top, inside the crown, so no gap shows under it. The light's
  // height must follow the mast's tip.
  m.Paint(Silver).Cone({0, top, 0}, {0, top + 22, 0}, 0.6f, 0.15f, 4, false);
  lot.Fix(fixtures::WarningLight(), {0, top + 22, 0});
}

void Apartments(Lot&& lot, Vec2 size, int storeys) {
  constexpr Pattern Facades[] = {Pattern::Windows, Pattern::Windows, Pattern::TallWindows, Pattern::Shutters};
  Dice& luck = lot.Luck;
  MeshBuilder& m = lot.Mesh(Batch::Landmark);
  const Color color = luck.Pick(Renders);
  // The walls stop 0.4 m below `top`, and the cornice or the eaves fill that space.
  const float top = storeys * StoreyHeight + 0.4f;
  Walls(m.Paint(luck.Chance(0.5f) ? color.Shaded(0.75f) : Cream, Pattern::ShopFront), {},
        {size.x, StoreyHeight, size.y});
  Walls(m.Paint(color, luck.Pick(Facades)), {0, StoreyHeight, 0}, {size.x, top - StoreyHeight - 0.4f, size.y});
  // The white band covers the seam where the shopfront wall meets the storeys above.
  lot.Mesh(Batch::Detail).Paint(White).Box({0, StoreyHeight, 0}, {size.x + 0.35f, 0.3f, size.y + 0.35f});
  // Under a flat roof or a pitched one, whose eaves reach out 0.45 m and up to the top.
  Hides(m, size, top - 0.4f, size + Vec2{1, 1}, top + 0.1f);
  lot.Solid({}, {size.x, top, size.y});
  Shopfronts(lot, size);
  if (luck.Chance(0.35f))
    Balconies(lot.Mesh(Batch::Detail), size, storeys, luck.Chance(0.5f) ? White : color.Shaded(0.8f));
  if (storeys > 5 || luck.Chance(0.35f)) {
    FlatRoof(m, {0, top, 0}, size, Lerp(color, White, 0.6f));
    return RoofClutter(lot, {0, top, 0}, size);
  }
  // Taking the same length off both sides gives two roofs from one shape. On 20 x 12 m, 0.98
  // leaves a top of 8.24 x 0.24 m, nearly a ridge, while 0.4 leaves a flat top of 15.2 x 7.2 m.
  const float inset = Min(size.x, size.y) * (luck.Chance(0.5f) ? 0.98f : 0.4f);
  m.Paint(White).Box({0, top - 0.25f, 0}, {size.x + 0.9f, 0.5f, size.y + 0.9f});
  m.Paint(luck.Pick(Tiles), Pattern::RoofTiles)
      .Taper({0, top, 0}, size + Vec2{0.8f, 0.8f}, size - Vec2{inset, inset}, 3.8f);
  lot.Mesh(Batch::Detail).Paint(Brick, Pattern::Bricks).Block({size.x * 0.25f, top, size.y * 0.15f}, {1.6f, 5, 0.9f});
}

void House(Lot&& lot) {
  Dice& luck = lot.Luck;
  MeshBuilder &m = lot.Mesh(Batch::Building), &detail = lot.Mesh(Batch::Detail);
  const Color wall = luck.Pick(Renders), roof = luck.Pick(Tiles);
  const Vec2 size{luck.Chance(0.5f) ? 9.f : 15.f, 9};
  const float height = luck.Chance(0.6f) ? 6.2f : 3.3f;
  Walls(m.Paint(wall, luck.Chance(0.6f) ? Pattern::Shutters : Pattern::Windows), {}, {size.x, height, size.y});
  // GableRoof runs its ridge along Z, so a ridge along the front needs a quarter turn and swapped
  // sizes. The 15 m house always gets one, which keeps the roof's span at 9 m.
  const bool ridgeAcross = size.x > 10 || luck.Chance(0.4f);
  m.At({}, {0, ridgeAcross ? 90.f : 0, 0}, [&] {
    GableRoof(m, {0, height, 0}, ridgeAcross ? Vec2{size.y, size.x} : size, 3, roof, wall);
  });
  lot.Solid({}, {size.x, height + 1.5f, size.y});
  // The plinth starts 1 m below ground, so uneven land does not show a gap under the walls.
  detail.Paint(Concrete).Block({0, -1, 0}, {size.x + 0.2f, 1.35f, size.y + 0.2f});
  detail.Paint(Brick, Pattern::Bricks).Block({size.x * 0.25f, height, -1.5f}, {0.9f, 3.6f, 0.9f});
  Door(detail, {0, 0.2f, size.y / 2 + 0.05f}, {1.5f, 2.3f}, luck.Pick(Awnings).Shaded(0.7f));
  // The porch starts at z = 4.5, the front wall of a house 9 m deep, so these numbers must change
  // with the depth. At the posts, z = 5.9, the roof is 2.76 m up, just over their 2.75 m.
  detail.Paint(roof, Pattern::RoofTiles)
      .Sheet({{-1.6f, 3.2f, 4.5f}, {1.6f, 3.2f, 4.5f}, {1.6f, 2.7f, 6.1f}, {-1.6f, 2.7f, 6.1f}});
  detail.Paint(White).Mirrored([&] { Walls(detail, {1.4f, 0, 5.9f}, {0.14f, 2.75f, 0.14f}); });
}

void Homestead(Lot&& lot, Vec2 plot) {
  const float front = plot.y / 2, side = plot.x / 2;
  // With its middle 13 m from the front edge, the house has its front wall 8.5 m back, and the 8.4
  // m path ends just before it.
  House(lot.At(0, front - 13));
  lot.Pave({0, front - 4.2f}, {2, 8.4f}, Cream, Pattern::Paving, 1);
  MeshBuilder& m = lot.Mesh(Batch::Detail);
  lot.Luck.Chance(0.65f) ? m.Paint(Leaf.Shaded(0.85f), Pattern::Grain) : m.Paint(White, Pattern::Planks);
  // Each front piece runs from 1.5 m off the middle to 0.1 m from the side edge, leaving a 3 m
  // opening for the path. The side pieces stop 0.8 m from the front, where these begin.
  m.Mirrored([&] { m.Block({side / 2 + 0.7f, 0, front - 0.5f}, {side - 1.6f, 0.95f, 0.6f}); });
  m.Block({side - 0.3f, 0, -0.4f}, {0.6f, 0.95f, plot.y - 0.8f});
  // Doubling the draw allows only even-numbered kinds, so reordering TreeKind changes what grows
  // here.
  lot.Tree(lot.Luck.Range(-0.7f, 0.7f) * side, 5 - front, static_cast<TreeKind>(lot.Luck.Int(0, 3) * 2), 0.85f);
  lot.Tree(side * (lot.Luck.Chance(0.5f) ? 0.65f : -0.65f), front - 4,
           lot.Luck.Chance(0.5f) ? TreeKind::Bush : TreeKind::Birch, 0.65f);
}

void Warehouse(Lot&& lot, Vec2 size, float height, const Color& color) {
  MeshBuilder &m = lot.Mesh(Batch::Building), &detail = lot.Mesh(Batch::Detail);
  Walls(m.Paint(color, Pattern::Corrugated), {}, {size.x, height, size.y});
  GableRoof(m, {0, height, 0}, size, size.x * 0.13f, Lerp(color, Silver, 0.7f), color.Shaded(0.9f),
            Pattern::Corrugated);
  // The solid ends below the ridge, at 0.05 of the width against the roof's rise of 0.13, as a
  // compromise for a sloping top.
  lot.Solid({}, {size.x, height + size.x * 0.05f, size.y});
  Walls(detail.Paint(Concrete, Pattern::Bricks), {0, -1, 0}, {size.x + 0.16f, 2.1f, size.y + 0.16f});
  // There is one door for each full 11 m, and at least one, set 9 m apart about the middle: 33 m
  // gives three, at -9, 0 and 9. Narrow or low sheds get smaller doors.
  const int doors = std::max(static_cast<int>(size.x / 11), 1);
  for (int i = 0; i < doors; ++i) {
    Door(detail, {(i - (doors - 1) / 2.f) * 9, 0, size.y / 2 + 0.05f},
         {Min(5, size.x * 0.45f), Min(4.5f, height - 0.8f)}, Steel, finish::Of(Pattern::Planks));
  }
  // The box is 0.05 m wider than the walls on each side but shorter than the building, so it shows
  // only as strips of window along the sides.
  detail.Paint(Glass, finish::Glass).Box({0, height - 1.3f, 0}, {size.x + 0.1f, 0.9f, size.y * 0.8f});
}

void Barn(Lot&& lot, Vec2 size, const Color& color) {
  constexpr float Height = 4.4f;
  MeshBuilder& m = lot.Mesh(Batch::Building);
  Walls(m.Paint(color, Pattern::Planks), {0, -1, 0}, {size.x, Height + 1, size.y});
  GableRoof(m, {0, Height, 0}, size, size.x * 0.36f, lot.Luck.Chance(0.5f) ? Steel : Rust, color, Pattern::Corrugated);
  lot.Solid({}, {size.x, Height + 1, size.y});
  MeshBuilder& detail = lot.Mesh(Batch::Detail);
  const float z = size.y / 2;
  Door(detail, {0, 0, z}, {4, 3.6f}, color.Shaded(0.75f), finish::Of(Pattern::Planks));
  // The beam runs from corner to corner of the 4 x 3.6 m door, and its mirror image completes the
  // cross. Its offset keeps it in front of the leaf.
  detail.Paint(White).Mirrored([&] { detail.Beam({-2, 0, z + 0.15f}, {2, 3.6f, z + 0.15f}, 0.08f, 0.2f); });
  detail.Paint(Charcoal).Box({0, Height + 1.1f, z}, {1.2f, 1.2f, 0.1f});
}

void Hangar(Lot&& lot, Vec2 size, float height) {
  constexpr int Facets = 8;
  MeshBuilder& m = lot.Mesh(Batch::Landmark);
  // Points run from the left foot (i = 0) over the crown (i = 4) to the right foot (i = 8). The
  // power of 0.7 fills out the shoulders: at 45 degrees the height is 0.78 of the full one rather
  // than 0.71. Max guards the feet, where rounding could make the sine slightly negative and pow
  // would return NaN.
  const auto arch = [&](int i, float z, float grow = 0) {
    return Vec3{-CosDeg(180.f * i / Facets) * (size.x / 2 + grow),
                std::pow(Max(SinDeg(180.f * i / Facets), 0), 0.7f) * (height + grow), z};
  };
  const float z = size.y / 2;
  Ring back;
  for (int i = 0; i <= Facets; ++i) back.push_back(arch(i, -z));
  m.Paint(Silver.Shaded(0.85f), Pattern::Corrugated).Sheet(back);
  for (int i = 0; i < Facets; ++i) {
    m.Paint(Silver, Pattern::Corrugated).Sheet({arch(i, -z), arch(i, z), arch(i + 1, z), arch(i + 1, -z)});
    m.Paint(Blue).Sheet({arch(i, z, 0.7f), arch(i, z, -0.9f), arch(i + 1, z, -0.9f), arch(i + 1, z, 0.7f)});
    // Each facet gets its own sloping surface, so the hall stays hollow; the one upright solid is
    // at the back, leaving the mouth open.
    lot.Slope(arch(i, 0), arch(i + 1, 0), size.y);
  }
  lot.Solid({0, 0, -z}, {size.x * 0.9f, height * 0.8f, 0.5f});
}

void Tank(Lot&& lot, float radius, float height, const Color& color) {
  MeshBuilder& m = lot.Mesh(Batch::Building).Smooth();
  // Three points share one radius only to mark off band 1, from 0.78 to 0.88 of the height, which
  // is painted red. The profile starts 1 m underground.
  m.Lathe({{radius, -1},
           {radius, height * 0.78f},
           {radius, height * 0.88f},
           {radius, height},
           {radius * 0.7f, height + radius * 0.25f},
           {0, height + radius * 0.38f}},
          12, [&](int band, int) { m.Paint(band == 1 ? Red : color, finish::Satin); });
  lot.Mesh(Batch::Detail).Paint(Steel).Block({0, 0, radius}, {0.6f, height, 0.3f});
  // A square of 1.7 radii is a middle course: its sides lie inside the round wall and its corners
  // stick out a little.
  lot.Solid({}, {radius * 1.7f, height + radius * 0.3f, radius * 1.7f});
}

void PoliceStation(Lot&& lot, float width, int storeys, const std::string& name) {
  constexpr float Depth = 26, Gap = 0.5f;
  // The body lies between z = -26.5 and -0.5, which leaves the origin just in front of the doors.
  const float top = storeys * StoreyHeight, middle = -Gap - Depth / 2;
  MeshBuilder &m = lot.Mesh(Batch::Landmark), &detail = lot.Mesh(Batch::Detail);
  Walls(m.Paint(Color::Hex(0x3D62A8), Pattern::Windows), {0, 0, middle}, {width, StoreyHeight, Depth});
  Walls(m.Paint(White, Pattern::RibbonWindows), {0, StoreyHeight, middle}, {width, top - StoreyHeight, Depth});
  FlatRoof(m, {0, top, middle}, {width, Depth}, PoliceBlue);
  m.Paint(Navy.Shaded(1.35f), Pattern::Paving)
      .Block({0, 0, -1.3f}, {9, top + 2.2f, 1.8f})
      .Block({0, top - 4, -0.9f}, {9, 6.2f, 1.9f});
  lot.Solid({0, 0, middle}, {width, top, Depth});
  m.Paint(Silver).Cone({-width * 0.35f, top, -20}, {-width * 0.35f, top + 12, -20}, 0.35f, 0.08f, 4, false);
  lot.Fix(fixtures::WarningLight(), {-width * 0.35f, top + 12, -20});

  detail.Paint(PoliceBlue, finish::Satin).BevelBox({0, 4, 2}, {13, 0.7f, 5}, 0.15f);
  Signboard(lot, {0, 5.05f, 4.2f}, {12, 1.5f}, PoliceBlue, name);
  detail.Mirrored([&] {
    Door(detail, {0.95f, 0, -0.42f}, {1.6f, 2.8f}, Color::Hex(0x7FB4D8), finish::Glass);
    detail.Paint(White).Cylinder({5.8f, 0, 3.8f}, {5.8f, 3.7f, 3.8f}, 0.25f, 8);

    // Planters run from 7.2 m off the middle to 0.8 m short of the corners: 7.2 to 19.2 m when the
    // width is 40. The width must exceed 18 m, or the hedge's top has no length left.
    detail.Paint(Concrete).Block({width / 4 + 3.2f, 0, 0.9f}, {width / 2 - 8, 0.45f, 2});
    detail.Paint(Leaf, Pattern::Grain)
        .Taper({width / 4 + 3.2f, 0.45f, 0.9f}, {width / 2 - 8.5f, 1.5f}, {width / 2 - 9, 1}, 0.6f);
  });
  const float badge = top - 1.2f;
  detail.Paint(Gold, finish::NightLit)
      .ExtrudeZ({{0, badge - 2.2f},
                 {1.7f, badge - 0.6f},
                 {1.7f, badge + 1.6f},
                 {0, badge + 2.1f},
                 {-1.7f, badge + 1.6f},
                 {-1.7f, badge - 0.6f}},
                0, 0.25f);
  Outline star;
  // Ten points 36 degrees apart alternate between radii of 1.25 and 0.5, starting straight up,
  // which makes a five-pointed star. It is extruded from 0.25 m, where the shield's front ends.
  for (int i = 0; i < 10; ++i)
    star.push_back(Vec2{SinDeg(i * 36), CosDeg(i * 36)} * (i % 2 ? 0.5f : 1.25f) + Vec2{0, badge + 0.2f});
  detail.Paint(PoliceBlue).ExtrudeZ(star, 0.25f, 0.35f);
  for (const float x : {-3.2f, 3.2f}) lot.Fix(life::BlueLamp(), {x, 2.7f, -0.1f});
  fixtures::LightPool(lot, {0, 4}, 11);
}

}  // namespace content::buildings
