/*
 * Models the trees and the grass tuft in code, each about an origin at ground level. Each tree
 * function returns two meshes, the full one and a few triangles for the distance, and the list of
 * them is indexed by tree kind. The dice in the crowns are seeded from the model's own
 * measurements, so the same shapes come out at each build.
 */
#include "content/map/trees.h"

#include "content/kit/mesh_builder.h"

namespace content {
namespace {

using namespace palette;

/// A lumpy ball of leaves, darker below.
void Crown(MeshBuilder& m, const Vec3& center, const Vec3& radii, const Color& color, int sides) {
  // A crown centred on {0, 7, 0} is seeded with 49. Moving a crown in x or y therefore changes its
  // lumps as well.
  Dice luck(RoundToInt(center.x * 50 + center.y * 7));
  std::vector<Ring> rings;
  for (const Vec2 level : {Vec2{0, -0.85f}, {0.9f, -0.4f}, {0.92f, 0.42f}, {0, 1}}) {
    Ring& ring = rings.emplace_back();
    for (int i = 0; i < sides; ++i) {
      // The ring is already in the list, so its size counts from 1 and each ring is turned 0.35 of
      // a side further than the one below. Where level.x is 0 the reach and the height jitter both
      // vanish, which closes the crown to a point at either end.
      const Vec3 out = DirectionOf(360.f * (i + rings.size() * 0.35f) / sides) * (level.x * luck.Range(0.9f, 1.15f));
      ring.push_back(center + Scaled(out.WithY(level.y + level.x * luck.Range(-0.12f, 0.12f)), radii));
    }
  }
  m.Loft(rings, false, [&](int band, int) { m.Paint(color.Shaded(1.02f + band * 0.05f + luck.Range(0, 0.06f))); });
}

void Trunk(MeshBuilder& m, float height, float radius, const Color& bark) {
  // Starts a metre below the origin, so that no gap shows under the trunk on sloping land.
  m.Paint(bark).Cone({0, -1, 0}, {0, height, 0}, radius, radius * 0.55f, 5, false);
}

/// The few triangles that stand for a tree from afar.
MeshPtr Diamond(float bottom, float waist, float top, float radius, const Color& color) {
  MeshBuilder m;
  m.Paint(Brown).Sheet({{-0.25f, 0, 0}, {0, waist, 0}, {0.25f, 0, 0}});
  return m.Paint(color.Shaded(1.1f)).Lathe({{0, bottom}, {radius, waist}, {0, top}}, 4).Build();
}

TerrainData::TreeKind Broadleaf(const Color& leaves) {
  MeshBuilder m;
  Trunk(m, 5, 0.45f, Brown);
  // Reaches down to 7 - 0.85 * 3.7, about 3.9, and so hides the trunk's end at 5.
  Crown(m, {0, 7, 0}, {4.2f, 3.7f, 4.2f}, leaves, 7);
  Crown(m, {2.6f, 5.4f, 1.2f}, {2.5f, 2, 2.5f}, leaves.Shaded(1.08f), 5);
  Crown(m, {-2.3f, 5.8f, -1.5f}, {2.6f, 2.1f, 2.6f}, leaves.Shaded(0.94f), 5);
  return {m.Build(), Diamond(4, 6.8f, 10.4f, 3.5f, leaves)};
}

TerrainData::TreeKind Conifer() {
  MeshBuilder m;
  Trunk(m, 3, 0.35f, Brown);
  for (int tier = 0; tier < 3; ++tier) {
    // The tiers start at 2.2, 5.3 and 8.4. Each is 6.2 tall, twice the step, so the upper half of
    // one stands inside the next.
    const float y = 2.2f + tier * 3.1f, radius = 3.9f - tier * 0.95f;
    m.Paint(Pine.Shaded(0.95f + tier * 0.1f)).Cone({0, y, 0}, {0, y + 6.2f, 0}, radius, 0, 7, tier == 0);
  }
  return {m.Build(), MeshBuilder().Paint(Pine.Shaded(1.05f)).Cone({0, 2.3f, 0}, {0, 13, 0}, 2.9f, 0, 4, false).Build()};
}

TerrainData::TreeKind Birch() {
  constexpr Color Leaves = Color::Hex(0x7FB648);
  MeshBuilder m;
  Trunk(m, 5.5f, 0.26f, Color::Hex(0xCFC8B8));
  Crown(m, {0, 7.6f, 0}, {2.9f, 4, 2.9f}, Leaves, 7);
  return {m.Build(), Diamond(4.4f, 7.4f, 11.2f, 2.4f, Leaves)};
}

TerrainData::TreeKind Palm() {
  constexpr Vec3 Top{0.9f, 8.5f, 0};
  MeshBuilder m;
  // Both cones must agree on the joint, {0.2, 4, 0} with radius 0.22, or the bent trunk comes
  // apart there.
  m.Paint(Wood).Cone({0, -1, 0}, {0.2f, 4, 0}, 0.32f, 0.22f, 5, false).Cone({0.2f, 4, 0}, Top, 0.22f, 0.16f, 5, false);
  for (int frond = 0; frond < 7; ++frond) {
    // Seven steps of 51.4 degrees make 359.8, a full circle. Odd fronds are tilted by 14 degrees
    // and painted lighter, which tells neighbours apart.
    m.At(Top, {frond % 2 * -14.f, frond * 51.4f, 0}, [&] {
      m.Paint(Leaf.Shaded(frond % 2 ? 1.15f : 1))
          .Sheet({{}, {-0.75f, 0.6f, 2}, {0.75f, 0.6f, 2}})
          .Sheet({{-0.75f, 0.6f, 2}, {0, -0.9f, 4.2f}, {0.75f, 0.6f, 2}});
    });
  }
  // From afar the palm is just its tuft, at the same Top as the fronds, without a trunk.
  return {m.Build(), MeshBuilder().Move(Top).Paint(Leaf).Lathe({{0, -0.5f}, {1.3f, 0.1f}, {0, 0.3f}}, 3).Build()};
}

TerrainData::TreeKind Bush() {
  MeshBuilder m;
  // The lowest point is 0.8 - 0.85 * 1.3, about -0.3, so the bush sits in the ground and needs no
  // trunk.
  Crown(m, {0, 0.8f, 0}, {1.7f, 1.3f, 1.7f}, Leaf.Shaded(0.95f), 6);
  return {m.Build(), MeshBuilder().Paint(Leaf).Cone({}, {0, 1.9f, 0}, 1.1f, 0, 3, false).Build()};
}

}  // namespace

std::vector<TerrainData::TreeKind> TreeModels() {
  // `Lot::Tree` stores the kind as a plain number, so a new or moved entry must be matched in the
  // enum. The orange broadleaf stands fifth, for Maple.
  return {Broadleaf(Leaf), Conifer(), Birch(), Palm(), Broadleaf(Color::Hex(0xD9923A)), Bush()};
}

MeshPtr GrassTuft() {
  auto tuft = std::make_shared<Mesh>();
  for (int blade = 0; blade < 3; ++blade) {
    const Vec3 out = DirectionOf(blade * 120.f), side = Cross(Vec3::Up, out) * 0.05f;
    // Lit as the ground is, and darker at the root.
    for (const Vec3 point : {out * 0.04f - side, out * 0.2f + Vec3::Up * (0.38f + blade * 0.08f), out * 0.04f + side}) {
      // Taken before the vertex is added, so the size is the index that vertex is about to get.
      tuft->Indices.push_back(static_cast<uint32_t>(tuft->Vertices.size()));
      tuft->Vertices.push_back({point, Vec3::Up, {}, Rgba::From(Color::White.Shaded(point.y > 0 ? 1 : 0.75f))});
    }
  }
  tuft->RecalculateBounds();
  return tuft;
}

}  // namespace content
