/*
 * Builds the signs that guide the player: beacons, pointers, chevrons, pad markings, life bars,
 * gates and the finish banner. The pattern is the same throughout: add a node, fetch a mesh from
 * the cache, show it without a shadow except for the banner, and attach the component that
 * animates it or reports a crossing. Simple meshes are modelled white at unit size, so one cached
 * copy serves many colours and sizes through the material's tint and the node's scale. Gates and
 * banners put their measurements into the cache key instead. Functions return the node or
 * component that the mission's script will drive.
 */
#include "content/missions/markers.h"

#include "content/kit/mesh_builder.h"
#include "engine/physics/collider.h"
#include "game/world/billboards.h"
#include "game/world/blinkers.h"
#include "game/world/lifetimes.h"
#include "game/world/movers.h"

namespace content {
namespace {

constexpr float BeamHeight = 160, RingSpacing = 12;  // metres
constexpr int BeaconRings = 3;

// The colour's alpha decides how far the mesh shows through. The view is returned so that a caller
// can reuse its material, as AddBeacon does for its rings.
MeshView& ShowGlowing(Node& node, MeshPtr mesh, Color color) {
  MeshView& view = Show(node, std::move(mesh), materials::Tinted(color, materials::Translucent()));
  view.CastsShadow = false;
  return view;
}

/// A level band of unit radius.
MeshPtr Hoop() {
  // The band runs from 0.88 to 1 of the radius and rises by 0.03, so under a scale of 20 it lies
  // between 17.6 and 20 m.
  return CachedMesh("marker/hoop", [](MeshBuilder& m) { m.Paint(Color::White).Lathe({{0.88f, 0}, {1, 0.03f}}, 28); });
}

MeshPtr Beam() {
  return CachedMesh("marker/beam", [](MeshBuilder& m) {
    // Five profile points make four bands, whose alpha falls with height: 0.30, 0.23, 0.16, 0.09.
    // The step is tied to that count, for a sixth band would come out below zero.
    m.Lathe({{1, 0}, {1, 0.25f}, {1, 0.5f}, {1, 0.75f}, {1, 1}}, 8,
            [&](int segment, int) { m.Paint(Color::White.WithAlpha(0.3f - 0.07f * segment)); });
  });
}

// A ring is a single torus about the node, its tube 6% of the radius, and is finished at the early
// return. The other styles get one post at +radius, which Mirrored repeats on the far side; buoys
// have the thicker base, and an arch adds the bar across the top.
void ModelPosts(MeshBuilder& m, GateStyle style, float radius) {
  if (style == GateStyle::Ring) {
    m.Paint(Color::White, finish::Glow).Torus({}, Vec3::Forward, radius, radius * 0.06f, 24, 5);
    return;
  }
  m.Mirrored([&] {
    m.At({radius, 0, 0}, {}, [&] {
      m.Paint(palette::Charcoal).Cylinder({0, -0.6f, 0}, {0, 0.5f, 0}, style == GateStyle::Buoys ? 1.5f : 0.55f);
      m.Paint(Color::White, finish::Glow).Cone({0, 0.5f, 0}, {0, 6, 0}, style == GateStyle::Buoys ? 1 : 0.3f, 0.22f, 8);
      m.Sphere({0, 6.3f, 0}, 0.5f, 8);
    });
  });
  if (style == GateStyle::Arch) m.Beam({-radius, 5.6f, 0}, {radius, 5.6f, 0}, 0.25f, 0.7f);
}

// The ring's curtain is a flat band from 72% of the radius outwards, stood upright, which leaves
// the middle open to look through. Elsewhere it is a plain sheet between the posts, 5.4 m high,
// ending just under the arch's bar at 5.6 m.
void ModelCurtain(MeshBuilder& m, GateStyle style, float radius) {
  m.Paint(Color::White);
  if (style == GateStyle::Ring) {
    m.At({}, {90, 0, 0}, [&] { m.Lathe({{radius * 0.72f, 0}, {radius, 0}}, 24); });
  } else {
    m.Quad({-radius, 0, 0}, {-radius, 5.4f, 0}, {radius, 5.4f, 0}, {radius, 0, 0});
  }
}

}  // namespace

Node& AddBeacon(Node& parent, float radius, Color color) {
  Node& node = parent.AddChild("Beacon");
  // The beam widens slowly with the circle: a radius of 2.5 gives 0.6 and a radius of 14 gives
  // 1.98, so small goals still have a beam that can be seen from afar.
  const float width = 0.3f + radius * 0.12f;
  ShowGlowing(node.AddChild("Beam", {0, 2.5f, 0}).SetLocalScale({width, BeamHeight, width}), Beam(), color);
  // The circle is lifted 0.15 m so that it doesn't flicker against the ground. Its material is
  // kept, and the rings above share it.
  const MaterialPtr glow = ShowGlowing(node.AddChild("Circle", {0, 0.15f, 0}).SetLocalScale(Vec3::One * radius), Hoop(),
                                       color.WithAlpha(0.8f))
                               .SharedMaterial();
  for (int i = 1; i <= BeaconRings; ++i) {
    // Rings start at 12, 24 and 36 m. The height is stretched four times because the flat band
    // would hardly show from the side: at a radius of 10 it becomes 0.72 m tall.
    Node& ring = node.AddChild("Ring", {0, i * RingSpacing, 0}).SetLocalScale(Vec3{1, 4, 1} * radius * 0.6f);
    Show(ring, Hoop(), glow).CastsShadow = false;
    ring.Add<BeaconRing>();
  }
  Beacon& beacon = node.Add<Beacon>();
  // This is the height of the top ring, 3 x 12 = 36. It comes from the same constants as the
  // rings, so changing the count or the spacing keeps the two in step.
  beacon.maxY = BeaconRings * RingSpacing;
  beacon.Speed = 14;
  beacon.HideCamIntro = false;
  return node;
}

Node& AddPointer(Node& parent, float height, float size, Color color) {
  Node& node = parent.AddChild("Fleche", {0, height, 0});
  auto& billboard = node.Add<BillBoardTarget>();
  billboard.ClampSize = {1, 12};
  billboard.DistanceRatio = 0.025f;
  // The outline has its tip at the origin and its body above, so a larger size grows the arrow
  // upwards while the tip stays on the spot. The second, black shape is slightly larger and lies
  // behind the white one, which gives the arrow a dark rim.
  const MeshPtr arrow = CachedMesh("marker/pointer", [](MeshBuilder& m) {
    const Outline shape{{0, 0}, {0.5f, 0.55f}, {0.2f, 0.55f}, {0.2f, 1}, {-0.2f, 1}, {-0.2f, 0.55f}, {-0.5f, 0.55f}};
    m.Paint(Color::White).ExtrudeZ(shape, -0.03f, 0);
    m.Move({0, -0.09f, 0}).Scale({1.22f, 1.15f, 1}).Paint(palette::Black).ExtrudeZ(shape, 0.03f, 0.06f);
  });
  Show(node.AddChild("Arrow").SetLocalScale(Vec3::One * size), arrow, materials::Tinted(color, materials::Emissive()))
      .CastsShadow = false;
  return node;
}

Node& AddChevrons(Node& parent, float size) {
  Node& node = parent.AddChild("Chevrons").SetLocalScale(Vec3::One * size);
  const MeshPtr chevrons = CachedMesh("marker/chevrons", [](MeshBuilder& m) {
    // The middle chevron has its tip at z = 0.5 and the three together reach from -1 to 1.2, so at
    // size 2 the marker is 4.4 m long and 2.4 m wide.
    for (const float z : {-0.7f, 0.f, 0.7f}) {
      m.Paint(Color::White)
          .ExtrudeY({{0, z + 0.5f}, {0.6f, z}, {0.6f, z - 0.3f}, {0, z + 0.2f}, {-0.6f, z - 0.3f}, {-0.6f, z}}, 0,
                    0.12f);
    }
  });
  ShowGlowing(node, chevrons, palette::Lime.WithAlpha(0.85f));
  node.Add<ClignoteMeshEnabled>();
  return node;
}

Node& AddHighlight(Node& parent, float side, Color color) {
  // The mesh spans -1 to 1, so the scale is half the side: 12 gives a scale of 6 and corners 6 m
  // from the middle. One corner is modelled and turned in quarter steps to make the rest.
  Node& node = parent.AddChild("Highlight", {0, 0.15f, 0}).SetLocalScale(Vec3::One * side / 2);
  const MeshPtr corners = CachedMesh("marker/corners", [](MeshBuilder& m) {
    for (const float turn : {0.f, 90.f, 180.f, 270.f}) {
      m.At({}, {0, turn, 0}, [&] {
        m.Paint(Color::White)
            .ExtrudeY({{1, 1}, {1, 0.45f}, {0.9f, 0.45f}, {0.9f, 0.9f}, {0.45f, 0.9f}, {0.45f, 1}}, 0, 0.03f);
      });
    }
  });
  ShowGlowing(node, corners, color);
  node.Add<ClignoteMeshEnabled>();
  return node;
}

ClignoteMesh& AddPadBlinker(Node& parent, float radius) {
  // Set at 0.25 m, above the beacon's circle at 0.15 m, so that the two don't fight for the same
  // surface where they share a pad.
  Node& node = parent.AddChild("Blinker", {0, 0.25f, 0}).SetLocalScale(Vec3::One * radius);
  ShowGlowing(node, Hoop(), palette::Lime);
  node.Add<HideAwake>();
  return node.Add<ClignoteMesh>();
}

Node& AddLifeBar(Node& parent, float height) {
  Node& frame = parent.AddChild("Life", {0, height, 0});
  auto& billboard = frame.Add<BillBoardTarget>();
  billboard.ClampSize = {1, 8};
  billboard.DistanceRatio = 0.04f;
  // The name is the cache key and holds neither colour nor size, so a plate of another shape needs
  // a name of its own or it would get the first one's mesh.
  const auto plate = [](const char* name, Color color, Vec3 centre, Vec3 size) {
    return CachedMesh(name, [=](MeshBuilder& m) { m.Paint(color).Box(centre, size); });
  };
  Show(frame, plate("marker/life frame", palette::Black, {0, 0, 0.04f}, {2.16f, 0.38f, 0.01f}), materials::Emissive())
      .CastsShadow = false;
  // The bar's node sits at the frame's left end and its box runs from 0 to 2 to the right of it.
  // Scaling x therefore shortens it from the right: at 0.25 it covers -1 to -0.5 of the frame.
  Node& bar = frame.AddChild("Bar", {-1, 0, 0});
  Show(bar, plate("marker/life", palette::Red, {1, 0, 0}, {2, 0.24f, 0.01f}), materials::Emissive()).CastsShadow =
      false;
  return bar;
}

// One set of four materials serves the whole course: opaque for frames, translucent for curtains,
// lime when active and orange when not. The waiting curtains are fainter, at 0.1 against 0.3, so
// the active gate stands out.
CheckMat& AddCourse(Node& node) {
  CheckMat& course = node.Add<CheckMat>();
  course.matActiveOpaque = materials::Tinted(palette::Lime, materials::Emissive());
  course.matInactiveOpaque = materials::Tinted(palette::Orange, materials::Emissive());
  course.matActiveTrans = materials::Tinted(palette::Lime.WithAlpha(0.3f), materials::Translucent());
  course.matInactiveTrans = materials::Tinted(palette::Orange.WithAlpha(0.1f), materials::Translucent());
  return course;
}

CheckOne& AddGate(Node& node, CheckMat& course, GateStyle style, float radius) {
  // Style and radius are both in the key because they shape the mesh; a ring of radius 22 gets
  // "marker/gate 2 22". Anything else that comes to alter the model has to join the key.
  const std::string key = Format("marker/gate {} {}", static_cast<int>(style), radius);
  Show(node, CachedMesh(key, [=](MeshBuilder& m) { ModelCurtain(m, style, radius); }), course.matInactiveTrans)
      .CastsShadow = false;
  const bool ring = style == GateStyle::Ring;
  // A ring's box is a square centred on the node, 44 by 44 m for a radius of 22. The other styles
  // reach from 2 m below the node to 8 m above it, which allows for a vehicle that dips or
  // bounces.
  node.Add<BoxCollider>(Vec3{2 * radius, ring ? 2 * radius : 10, 3}, Vec3{0, ring ? 0.f : 3.f, 0}).SetTrigger();
  CheckOne& gate = node.Add<CheckOne>();
  gate.myCheckmat = course;
  // The frame has its own node and view, since the gate node already shows the curtain. Both start
  // in the inactive look.
  gate.childRenderer =
      Show(node.AddChild("Frame"), CachedMesh(key + " frame", [=](MeshBuilder& m) { ModelPosts(m, style, radius); }),
           course.matInactiveOpaque);
  gate.childRenderer->CastsShadow = false;
  return gate;
}

Clignote& AddFinishBanner(Node& parent, float halfWidth) {
  Node& node = parent.AddChild("Finish");
  Show(node, CachedMesh(Format("marker/finish {}", halfWidth), [=](MeshBuilder& m) {
         m.Mirrored([&] { m.Paint(palette::Silver).Cylinder({halfWidth, -1, 0}, {halfWidth, 9.4f, 0}, 0.25f, 8); });
         // The count is rounded to whole squares and the side then adjusted to fill the width
         // exactly. A half width of 7.3 gives 15 columns of about 0.97 m, in two rows from 7.2 to
         // 9.2 m.
         const int columns = RoundToInt(halfWidth * 2);
         const float side = 2 * halfWidth / columns;
         for (int square = 0; square < 2 * columns; ++square) {
           const int column = square / 2, row = square % 2;
           const float x = column * side - halfWidth, y = 7.2f + row;
           m.Paint((column + row) % 2 ? palette::Black : palette::White)
               .Sheet({{x, y, 0}, {x, y + 1, 0}, {x + side, y + 1, 0}, {x + side, y, 0}});
         }
       }));
  Clignote& flasher = node.Add<Clignote>();
  // The banner starts out quiet, and the returned flasher lets the script switch it on.
  flasher.isWarning = false;
  flasher.colorWarn = palette::Lime;
  flasher.Hz = 0.4f;
  return flasher;
}

}  // namespace content
