/*
 * Models the furniture of squares and yards from painted primitives, in lot coordinates with the
 * ground at y = 0. A function draws into one of the lot's batched meshes and, where something
 * should stop a car, adds Solid boxes that are simpler than the drawing. Variety comes from draws
 * on lot.Luck, and nothing is kept between calls. What is loose or lit, such as the parasol, the
 * paint rings and the light pools, is borrowed from fixtures.
 */
#include "content/map/scenery/dressing.h"

#include "content/map/scenery/fixtures.h"

namespace content::dressing {
namespace {

using namespace palette;

constexpr Color Brights[] = {Red, Yellow, Pink, Orange, Purple, White};

// Draws one wheel and mirrors it across X. halfTrack is the outer face of the tyre: 1.2 with
// radius 0.85 spans x from 0.605 to 1.2. The centre lies one radius up, so any size touches the
// ground. The builder is left painting Tyre, so callers must paint again before their next shape.
void Axle(MeshBuilder& m, float z, float halfTrack, float radius) {
  m.Paint(Tyre).Mirrored([&] {
    m.Cylinder({halfTrack - radius * 0.7f, radius, z}, {halfTrack, radius, z}, radius, 7);
  });
}

}  // namespace

void FlowerBed(Lot&& lot, Vec2 size) {
  MeshBuilder& m = lot.Mesh(Batch::Detail);
  // Both sides of size must exceed 1: the top of the leaves is 0.9 smaller than the bed, and the
  // blooms spread over size less 1.
  m.Paint(White)
      .Block({}, {size.x, 0.16f, size.y})
      .Paint(Leaf, Pattern::Grain)
      .Taper({0, 0.16f, 0}, size - Vec2{0.4f, 0.4f}, size - Vec2{0.9f, 0.9f}, 0.2f);
  const Color blooms[] = {lot.Luck.Pick(Brights), lot.Luck.Pick(Brights)};
  // The count follows the area and is cut to a whole number: a bed of 4 by 2 gives 10.4, so 10
  // blooms, in two colours that may turn out the same.
  for (int i = 0; i < static_cast<int>(size.x * size.y * 1.3f); ++i) {
    const Vec3 at{lot.Luck.Range(-0.5f, 0.5f) * (size.x - 1), 0.36f, lot.Luck.Range(-0.5f, 0.5f) * (size.y - 1)};
    m.Paint(blooms[i % 2]).Disc(at + Vec3::Up * 0.1f, Vec3::Up + lot.Luck.InSphere() * 0.7f, 0.17f, 4);
  }
}

void Planter(Lot&& lot, TreeKind tree) {
  lot.Mesh(Batch::Detail)
      .Paint(Terracotta)
      .Taper({}, {1.8f, 1.8f}, {2.2f, 2.2f}, 0.7f)
      .Paint(Leaf)
      .Block({0, 0.7f, 0}, {1.8f, 0.1f, 1.8f});
  lot.Solid({}, {2, 0.8f, 2});
  lot.Tree(0, 0, tree, 0.6f);
}

void CafeTable(Lot&& lot) {
  MeshBuilder& m = lot.Mesh(Batch::Detail);
  // A lathe profile is a list of radius and height: a thin leg up to 0.7, flaring to a top of
  // radius 0.65 and closing at the axis.
  m.Paint(White).Lathe({{0.08f, 0}, {0.08f, 0.7f}, {0.65f, 0.75f}, {0, 0.76f}}, 6);
  m.Paint(Wood).Mirrored([&] {
    m.Block({1.05f, 0, 0}, {0.45f, 0.45f, 0.45f}).Block({1.3f, 0, 0}, {0.07f, 0.9f, 0.45f});
  });
  lot.Prop(fixtures::Parasol());
}

void Stall(Lot&& lot) {
  constexpr Color Canvases[] = {Red, Green, Blue, Orange};
  MeshBuilder& m = lot.Mesh(Batch::Detail);
  const Color canvas = lot.Luck.Pick(Canvases);
  m.Paint(Wood, Pattern::Planks).Block({}, {3.6f, 0.95f, 1.6f}).Paint(White).Mirrored([&] {
    m.Block({1.75f, 0, 0}, {0.08f, 2.7f, 0.08f});
  });
  for (int i = 0; i < 5; ++i) {
    // Five strips of 0.8 run from -2 to 2, overhanging the counter by 0.2 at each end. Even ones
    // take the canvas colour, so both outer strips match.
    const float left = i * 0.8f - 2, right = left + 0.8f;
    m.Paint(i % 2 ? White : canvas)
        .Sheet({{left, 3, -1.1f}, {right, 3, -1.1f}, {right, 2.35f, 1.4f}, {left, 2.35f, 1.4f}});
    // Goods stand under the four seams, at x = -1.2, -0.4, 0.4 and 1.2. A fifth heap would hang at
    // x = 2, past the counter's end at 1.8.
    if (i < 4) m.Paint(lot.Luck.Pick(Brights)).Taper({left + 0.8f, 0.95f, 0.2f}, {0.7f, 1}, {0.4f, 0.6f}, 0.25f);
  }
  // The height takes in the goods, 0.95 + 0.25; the canvas above has no solid.
  lot.Solid({}, {3.6f, 1.2f, 1.6f});
}

void Statue(Lot&& lot) {
  MeshBuilder& m = lot.Mesh(Batch::Detail);
  m.Paint(White).Block({}, {2.2f, 0.4f, 2.2f}).Taper({0, 0.4f, 0}, {1.5f, 1.5f}, {1.1f, 1.1f}, 1.7f);
  m.Paint(Gold, finish::Gloss)
      .Smooth()
      .Torus({0, 3.2f, 0}, Vec3::Forward, 1, 0.12f, 12, 4)
      .Sphere({0, 3.2f, 0}, 0.45f, 8);
  lot.Solid({}, {1.6f, 3, 1.6f});
}

void Rosette(Lot&& lot, float radius, const Color& dark, const Color& light) {
  constexpr int Points = 8;
  MeshBuilder& m = lot.Mesh(Batch::Paint);
  // Twice the lift keeps the rose above paint laid at a single PaintLift, as Patches is.
  const Vec3 middle = Vec3::Up * (PaintLift * 2);
  fixtures::Circle(m.Paint(dark, Pattern::Grain), middle, radius, radius * 0.07f);
  for (int i = 0; i < Points; ++i) {
    // Points stand 45 degrees apart, the odd ones shorter. Each is split along its spine into a
    // dark and a light half, whose feet lie 22.5 degrees to either side, so neighbours share a
    // foot and leave no gap.
    const float angle = 360.f * i / Points, half = 180.f / Points;
    const Vec3 tip = middle + DirectionOf(angle) * (radius * (i % 2 ? 0.62f : 0.88f));
    m.Paint(dark, Pattern::Grain).Triangle(middle, middle + DirectionOf(angle - half) * (radius * 0.3f), tip);
    m.Paint(light, Pattern::Grain).Triangle(middle, tip, middle + DirectionOf(angle + half) * (radius * 0.3f));
  }
}

void Patches(Lot&& lot, float radius, const Color& color) {
  constexpr int Count = 11, Corners = 8;
  // The square root spreads the centres evenly over the area: the first lies at 0.21 of the
  // radius, the last at 0.98.
  for (int i = 0; i < Count; ++i) {
    // On a spiral, so that no two overlap.
    const Vec3 middle = DirectionOf(i * 137.5f) * (radius * std::sqrt((i + 0.5f) / Count)) + Vec3::Up * PaintLift;
    const float size = radius * lot.Luck.Range(0.06f, 0.17f);
    Ring rim;
    for (int corner = 0; corner < Corners; ++corner)
      rim.push_back(middle + DirectionOf(360.f * corner / Corners) * (size * lot.Luck.Range(0.65f, 1.2f)));
    lot.Mesh(Batch::Paint).Paint(color.Shaded(lot.Luck.Range(0.95f, 1.05f)), Pattern::Grain).Face(rim, Vec3::Up);
  }
}

void Tent(Lot&& lot, const Color& color) {
  MeshBuilder& m = lot.Mesh(Batch::Building);
  m.Paint(color, Pattern::Grain).ExtrudeZ({{-2.6f, 0}, {-2.3f, 1.6f}, {0, 3.1f}, {2.3f, 1.6f}, {2.6f, 0}}, -3.5f, 3.5f);
  // The doorway hangs 0.05 in front of the end wall, or the two would flicker in one plane.
  m.Paint(Black).Face({{-0.9f, 0, 3.55f}, {0, 2.3f, 3.55f}, {0.9f, 0, 3.55f}}, Vec3::Forward);
  lot.Solid({}, {4.6f, 2.4f, 7});
}

void LogPile(Lot&& lot) {
  for (int layer = 0; layer < 3; ++layer) {
    // Rows of 4, 3 and 2 logs. Each row shifts by half a spacing, so it stays centred and lies in
    // the hollows below: x runs to 1.05, then 0.7, then 0.35.
    for (int i = 0; i < 4 - layer; ++i) {
      const Vec3 end{(i - 1.5f + layer * 0.5f) * 0.7f, 0.35f + layer * 0.6f, lot.Luck.Range(2.3f, 2.8f)};
      lot.Mesh(Batch::Detail)
          .Paint(Brown)
          .Cone(end.WithZ(-2.5f), end, 0.36f, 0.36f, 6)
          .Paint(Sand)
          .Disc(end + Vec3::Forward * 0.02f, Vec3::Forward, 0.3f, 6);
    }
  }
  lot.Solid({}, {2.6f, 1.6f, 5});
}

void Pallets(Lot&& lot, int count) {
  constexpr Color Goods[] = {Khaki, Sky, Olive, White, Rust};
  for (int i = 0; i < count; ++i) {
    // Centres the row on the lot: three pallets stand at -1.9, 0 and 1.9. Dividing by 2.f matters,
    // since an even count needs half steps.
    const Vec3 at{(i - (count - 1) / 2.f) * 1.9f, 0, lot.Luck.Range(-0.3f, 0.3f)};
    const float height = lot.Luck.Range(0.8f, 2);
    lot.Mesh(Batch::Detail)
        .Paint(Wood)
        .Block(at, {1.6f, 0.16f, 1.6f})
        .Paint(lot.Luck.Pick(Goods), Pattern::Bricks)
        .Block(at, {1.4f, height, 1.4f});
    lot.Solid(at, {1.5f, Min(height, 1.2f), 1.5f});
  }
}

void Tyres(Lot&& lot) {
  // The y of each entry is the height of the stack, not its place, hence Flat() below. The first
  // entry names its type so that the short ones can convert to it.
  for (const Vec3 stack : {Vec3{0, 1.2f, 0}, {1, 0.6f, 0.3f}, {0.3f, 0.9f, -1}}) {
    lot.Mesh(Batch::Detail)
        .Push()
        .Move(stack.Flat())
        .Paint(Tyre, Pattern::Planks)
        .Lathe({{0.46f, 0}, {0.46f, stack.y}, {0.24f, stack.y}, {0, stack.y - 0.4f}}, 7)
        .Pop();
  }
}

void Tractor(Lot&& lot) {
  MeshBuilder& m = lot.Mesh(Batch::Detail);
  m.Paint(Green, finish::Gloss)
      .BevelBox({0, 1.15f, 0.5f}, {1.1f, 0.9f, 3}, 0.15f)
      .Box({0, 2.65f, -0.6f}, {1.5f, 0.12f, 1.6f});
  m.Paint(Glass, finish::Glass)
      .Taper({0, 1.5f, -0.6f}, {1.3f, 1.5f}, {1.2f, 1.3f}, 1.1f)
      .Paint(Charcoal)
      .Block({0.35f, 1.5f, 1.2f}, {0.1f, 1.1f, 0.1f});
  Axle(m, -0.7f, 1.2f, 0.85f);
  Axle(m, 1.5f, 0.95f, 0.5f);
  lot.Solid({0, 0, 0.2f}, {2.3f, 2.6f, 3.6f});
}

void Tanker(Lot&& lot, const Color& color) {
  MeshBuilder& m = lot.Mesh(Batch::Detail);
  m.Paint(color, finish::Gloss)
      .BevelBox({0, 1.7f, 3}, {2.3f, 2.1f, 2}, 0.25f)
      .Paint(Glass, finish::Glass)
      .Box({0, 2.15f, 3.3f}, {2.34f, 0.7f, 1.45f});
  // Smooth is switched off again after the tank, so that the wheels drawn next do not inherit it.
  m.Paint(Charcoal)
      .Box({0, 0.8f, -0.4f}, {1.8f, 0.3f, 7})
      .Paint(Chrome, finish::Gloss)
      .Smooth()
      .Capsule({0, 2.05f, -3}, {0, 2.05f, 0.8f}, 1.15f, 1.15f)
      .Smooth(false);
  for (const float z : {2.9f, -1.7f, -2.9f}) Axle(m, z, 1.2f, 0.5f);
  lot.Solid({}, {2.4f, 3.1f, 8.2f});
}

void BaggageTrain(Lot&& lot) {
  MeshBuilder& m = lot.Mesh(Batch::Detail);
  m.Paint(Yellow, finish::Satin)
      .BevelBox({0, 0.7f, 0}, {1.4f, 0.8f, 2.4f}, 0.12f)
      .Paint(Glass, finish::Glass)
      .Taper({0, 1.1f, -0.4f}, {1.3f, 1.2f}, {1.1f, 1}, 0.9f);
  Axle(m, 0, 0.8f, 0.35f);
  for (const float z : {-3.2f, -6.4f, -9.6f}) {
    m.Paint(Steel).Box({0, 0.55f, z}, {1.5f, 0.12f, 2.6f});
    Axle(m, z, 0.8f, 0.25f);
    for (const float along : {-0.8f, 0.f, 0.8f})
      m.Paint(lot.Luck.Pick(Brights).Shaded(0.8f))
          .Block({0, 0.6f, z + along}, {1.1f, lot.Luck.Range(0.3f, 0.8f), 0.65f});
  }
  // One box for the whole train, from the tug's nose at z = 1.2 back to -10.8.
  lot.Solid({0, 0, -4.8f}, {1.5f, 1.3f, 12});
}

void Floodlight(Lot&& lot) {
  constexpr float Height = 20;
  MeshBuilder& m = lot.Mesh(Batch::Building);
  m.Paint(Silver).Cone({}, {0, Height, 0}, 0.35f, 0.18f, 5, false).Paint(Charcoal).Box({0, Height, 0}, {4, 1.4f, 0.4f});
  for (const float x : {-1.3f, 0.f, 1.3f})
    m.Paint(Headlight, finish::NightLit).Disc({x, Height, 0.25f}, Vec3::Forward, 0.55f, 6);
  lot.Solid({}, {0.6f, Height, 0.6f});
  fixtures::LightPool(lot, {0, 14}, 30);
}

void Transformer(Lot&& lot) {
  MeshBuilder& m = lot.Mesh(Batch::Detail);
  m.Paint(Steel, Pattern::Corrugated)
      .Block({}, {5, 3.4f, 3.4f})
      .Paint(Silver)
      .Cylinder({-2, 4.1f, -1}, {2, 4.1f, -1}, 0.6f, 6);
  for (const float x : {-1.5f, 0.f, 1.5f}) m.Paint(Rust).Cone({x, 3.4f, 0.7f}, {x, 5.6f, 0.7f}, 0.3f, 0.1f, 5, false);
  m.Paint(Yellow).Face({{-0.5f, 1.3f, 1.73f}, {0, 2.2f, 1.73f}, {0.5f, 1.3f, 1.73f}}, Vec3::Forward);
  lot.Solid({}, {5, 4, 3.4f});
}

void Pylon(Lot&& lot) {
  constexpr float Height = 30;
  MeshBuilder& m = lot.Mesh(Batch::Building).Paint(Silver);
  const auto strut = [&](const Vec3& from, const Vec3& to) { m.Cone(from, to, 0.2f, 0.2f, 3, false); };
  m.Mirrored([&] {
    for (const float z : {-1.f, 1.f}) {
      // Legs lean from the feet to a common tip. At a third of the height a leg has come in from 3
      // to 2, and at two thirds to 1, which is where the braces below meet the legs of the
      // opposite side.
      strut({3, 0, z * 3}, {0, Height, 0});
      strut({3, 0, z * 3}, {-2, Height / 3, z * 2});
      strut({2, Height / 3, z * 2}, {-1, Height * 2 / 3, z});
    }
    // Cross arms shorten with height: 6 long at y = 20, 4.5 at y = 25.
    for (const float y : {20.f, 25.f}) m.Sheet({{0, y, 0}, {0, y + 1.2f, 0}, {12 - y * 0.3f, y, 0}});
  });
  // Its feet: between them there is room to drive.
  for (const float x : {-2.8f, 2.8f})
    for (const float z : {-2.8f, 2.8f}) lot.Solid({x, 0, z}, {0.8f, 4, 0.8f});
}

void PipeRack(Lot&& lot, float length) {
  MeshBuilder& m = lot.Mesh(Batch::Building);
  for (const auto& [x, color] : {std::pair{-1.1f, Yellow}, {0.f, Silver}, {1.1f, Red}}) {
    m.Paint(color, finish::Satin).Cylinder({x, 5.5f, -length / 2}, {x, 5.5f, length / 2}, 0.45f, 6);
  }
  // Trestles start 1 from the end and repeat every 12: a length of 30 puts them at z = -14, -2 and
  // 10. A length of 1 or less gets none.
  for (float z = -length / 2 + 1; z < length / 2; z += 12) {
    // The trestle's top at 5.1 reaches just over the pipes' undersides at 5.05, so they rest
    // without a gap. Only its narrow foot is solid.
    m.Paint(Steel).Taper({0, 0, z}, {0.8f, 0.5f}, {3.4f, 0.5f}, 5.1f);
    lot.Solid({0, 0, z}, {1, 5, 0.5f});
  }
}

}  // namespace content::dressing
