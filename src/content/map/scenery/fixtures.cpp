/*
 * Supplies the small objects of the map in two forms: templates, which fill in a node each time
 * one is placed, and functions that draw straight into a lot's meshes. Props that can be knocked
 * over go through Loose, which builds the mesh once, gives each node a box to hit and hands its
 * weight and break effect to AddRigidbody. The exported templates without a parameter are function
 * statics, made on the first call and shared from then on. Other props wire up game components by
 * hand, so the references between those components are set here.
 */
#include "content/map/scenery/fixtures.h"

#include "content/kit/effects.h"
#include "content/map/ambience.h"
#include "content/models/vehicles/car_model.h"
#include "content/sounds/common_sounds.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "game/core/layers.h"
#include "game/world/distance_culling.h"
#include "game/world/flashes.h"
#include "game/world/gates.h"
#include "game/world/lifetimes.h"
#include "game/world/movers.h"
#include "game/world/physical_props.h"
#include "game/world/sound_cues.h"

namespace content::fixtures {
namespace {

using namespace palette;
using Model = std::function<void(MeshBuilder&)>;

MeshPtr Modelled(const Model& model) {
  MeshBuilder m;
  model(m);
  return m.Build();
}

// Callers fill this with designated initialisers, which must follow the order of the fields;
// moving a field breaks them.
struct PropRules {
  float Weight = 20;
  int Layer = SmallLayer;
  Vec3 Post;  // the part that can be hit, when it is not the whole
  Template Effect;
};

// The mesh is built in the capture, once, when the template is made, and every node made from it
// shares that mesh. The model itself must not be captured by reference: it is a temporary that is
// gone by the time a node is filled in.
Template Loose(const std::string& name, const PropRules& rules, const Model& model) {
  return {name, [rules, mesh = Modelled(model)](Node& node) {
            node.SetLayer(rules.Layer).Tag = Tag::RigidKine;
            Show(node, mesh).IsFine = true;
            // A Post with no height means that the whole model can be hit. A street lamp passes a
            // post of 0.3 by 7 by 0.3 instead, or its arm would widen the box over the road.
            const Vec3 size = rules.Post.y > 0 ? rules.Post : mesh->Box.Size();
            // The box is centred on the node's axis and starts at y = 0, so a model must stand on
            // the ground around its origin for the two to match.
            node.Add<BoxCollider>(size, Vec3::Up * (size.y / 2));
            // No Body is added here: the prop starts as a bare collider, and the component holds
            // what it needs to know.
            auto& loose = node.Add<AddRigidbody>();
            loose.Weight = rules.Weight;
            loose.AddEfect = rules.Effect;
          }};
}

// The colour is captured by value, because the template outlives the call.
Template Splinters(const Color& color) {
  return {"Splinters", [color](Node& node) {
            effects::Chips(node.AddChild("Chips", {0, 0.5f, 0}, Quat::Look(Vec3::Up)), 2, color);
            AddSound(node, sounds::WoodHit(), {.Volume = 0.4f, .Range = 50});
            node.Add<AudioPlayDelayed>().delay = 0.6f;  // as the pieces land
            node.Add<DestroyTime>();
          }};
}

Template Gush() {
  return {"Gush", [](Node& node) {
            effects::Spray(node.AddChild("Water", {}, Quat::Look(Vec3::Up)), 1.2f).StartSpeed = {6, 9};
            auto& noise = node.Add<PlaySoundsSliced>();
            noise.audio1 = AddSound(node, sounds::Splash(), {.Range = 60});
            // The rain loops and has no end of its own; the ten seconds set below bound it.
            noise.audio2 = AddSound(node, sounds::Rain(), {.Loop = true, .Range = 40});
            node.Add<DestroyTime>().timeDestroy = 10;
          }};
}

// Returns the flare so that a caller can hand it to another component, as WarningLight does.
Flare& AddFlare(Node& node, const Color& color, float size) {
  auto& flare = node.Add<Flare>();
  flare.Tint = color;
  flare.Size = size;
  return flare;
}

Template Shards() {
  return {"Shards", [](Node& node) {
            // The cache goes by name, so one shard mesh serves all eight pieces and every broken
            // pane. A name must not be used for two different shapes.
            const MeshPtr shard = CachedMesh("map/shard", [](MeshBuilder& m) {
              m.Paint(Sky.WithAlpha(0.5f)).Sheet({{-0.4f, -0.4f, 0}, {-0.1f, 0.45f, 0}, {0.4f, -0.2f, 0}});
            });
            for (int i = 0; i < 8; ++i) {
              // Two rows of four: x runs -1.35, -0.45, 0.45, 1.35, and the whole-number i / 4
              // gives heights of 0.7 and 1.7. That covers the pane they replace, which is 3.8 wide
              // and reaches from 0.25 to 2.25.
              Node& piece =
                  node.AddChild("Shard", Vec3(i % 4 * 0.9f - 1.35f, i / 4 + 0.7f, 0), Quat::Euler(0, 0, i * 90))
                      .SetLayer(SmallLayer);
              Show(piece, shard);
              // The drawn shard is a flat sheet; the box gives it some thickness to collide with.
              piece.Add<BoxCollider>(Vec3{0.6f, 0.6f, 0.06f});
              piece.Add<Body>();
            }
          }};
}

}  // namespace

const Template& StreetLamp() {
  static const Template lamp =
      Loose("StreetLamp", {.Weight = 60, .Layer = MediumLayer, .Post = {0.3f, 7, 0.3f}}, [](MeshBuilder& m) {
        m.Paint(Steel)
            .Cone({}, {0, 7, 0}, 0.13f, 0.07f, 4, false)
            .Cone({0, 6.95f, 0}, {0, 7.6f, 1.5f}, 0.07f, 0.05f, 3, false);
        m.Taper({0, 7.55f, 1.9f}, {0.42f, 1}, {0.2f, 0.8f}, 0.14f);
        // The lens starts from a point at 7.4 and widens to 0.42 by 1 at 7.55, exactly the
        // underside of the hood.
        m.Paint(palette::Lamp, finish::NightLit).Taper({0, 7.4f, 1.9f}, {0, 0}, {0.42f, 1}, 0.15f);
      });
  return lamp;
}

const Template& TrafficLight() {
  static const Template light = Loose("TrafficLight", {.Weight = 50, .Post = {0.3f, 4, 0.3f}}, [](MeshBuilder& m) {
    m.Paint(Charcoal).Cone({}, {0, 3, 0}, 0.08f, 0.07f, 4, false).Box({0, 3.5f, 0}, {0.4f, 1.1f, 0.3f});
    // The signal is part of the mesh and does not change: red and amber are dull paint, and only
    // green glows. The discs sit 0.01 in front of the housing so that they are not hidden in its
    // face.
    m.Paint(Maroon)
        .Disc({0, 3.84f, 0.16f}, Vec3::Forward, 0.13f, 6)
        .Paint(Brown)
        .Disc({0, 3.5f, 0.16f}, Vec3::Forward, 0.13f, 6);
    m.Paint(Color{0.3f, 1, 0.5f}, finish::Glow).Disc({0, 3.16f, 0.16f}, Vec3::Forward, 0.13f, 6);
  });
  return light;
}

const Template& Bench() {
  static const Template bench = Loose("Bench", {.Weight = 35, .Effect = Splinters(Wood)}, [](MeshBuilder& m) {
    m.Paint(Wood, Pattern::Planks)
        .Box({0, 0.45f, 0}, {1.8f, 0.07f, 0.5f})
        .Box({0, 0.74f, -0.25f}, {1.8f, 0.36f, 0.06f});
    m.Paint(Charcoal).Mirrored([&] { m.Block({0.75f, 0, -0.03f}, {0.07f, 0.44f, 0.5f}); });
  });
  return bench;
}

const Template& Bin() {
  static const Template bin = Loose("Bin", {.Weight = 15, .Effect = Splinters(White)}, [](MeshBuilder& m) {
    m.Paint(Pine, finish::Satin).Lathe({{0.24f, 0}, {0.31f, 0.85f}, {0, 1}}, 6);
  });
  return bin;
}

const Template& Hydrant() {
  static const Template hydrant = Loose("Hydrant", {.Weight = 30, .Effect = Gush()}, [](MeshBuilder& m) {
    m.Paint(Red, finish::Satin)
        .Lathe({{0.14f, 0}, {0.13f, 0.65f}, {0, 0.82f}}, 6)
        .Box({0, 0.52f, 0}, {0.44f, 0.12f, 0.12f});
  });
  return hydrant;
}

const Template& Cone() {
  static const Template cone = Loose("Cone", {.Weight = 8}, [](MeshBuilder& m) {
    m.Paint(Orange).Block({}, {0.45f, 0.04f, 0.45f});
    // The callback paints each band before it is drawn. Band 1 joins the second and third points
    // of the profile, here the stretch from 0.3 to 0.45.
    m.Lathe({{0.17f, 0}, {0.11f, 0.3f}, {0.08f, 0.45f}, {0, 0.75f}}, 6,
            [&](int band, int) { m.Paint(band == 1 ? White : Orange); });
  });
  return cone;
}

const Template& Barrel() {
  static const Template barrel = Loose("Barrel", {.Weight = 40}, [](MeshBuilder& m) {
    m.Lathe({{0.32f, 0}, {0.33f, 0.33f}, {0.33f, 0.62f}, {0.32f, 0.95f}, {0, 0.93f}}, 8,
            [&](int band, int) { m.Paint(band == 1 ? White : Blue, finish::Satin); });
  });
  return barrel;
}

const Template& Crate() {
  static const Template crate = Loose("Crate", {.Weight = 30, .Effect = Splinters(Wood)}, [](MeshBuilder& m) {
    m.Paint(Wood, Pattern::Planks).Box({0, 0.55f, 0}, {1.04f, 1.04f, 1.04f}).Paint(Brown);
    // The frames stand out 0.04 beyond the planks on each side and make up the full height, from 0
    // to 1.1.
    for (const float y : {0.07f, 1.03f}) m.Box({0, y, 0}, {1.12f, 0.14f, 1.12f});
  });
  return crate;
}

const Template& HayBale() {
  static const Template bale =
      Loose("HayBale", {.Weight = 80, .Layer = MediumLayer, .Effect = Splinters(Gold)}, [](MeshBuilder& m) {
        // The flats of a nine-sided cylinder of radius 0.8 lie about 0.75 from its axis, which is
        // the height given to the axis here.
        m.Paint(Color::Hex(0xDDBE62), Pattern::Grain).Cylinder({-0.65f, 0.75f, 0}, {0.65f, 0.75f, 0}, 0.8f, 9);
      });
  return bale;
}

const Template& Parasol() {
  static const Template parasol =
      Loose("Parasol", {.Weight = 10, .Layer = MediumLayer, .Post = {0.25f, 2.4f, 0.25f}}, [](MeshBuilder& m) {
        m.Paint(White).Cone({}, {0, 2.3f, 0}, 0.04f, 0.04f, 3, false);
        // The colour goes by side, so the number of sides must be even, or two panels of one
        // colour would meet.
        m.Lathe({{0, 2.25f}, {1.6f, 2.1f}, {0, 2.7f}}, 8, [&](int, int side) { m.Paint(side % 2 ? White : Red); });
      });
  return parasol;
}

const Template& GlassPane() {
  // Does not go through Loose: the pane is a trigger, which reports a touch without stopping what
  // passes through. BreakableGlass holds what appears in its place and the sound of it.
  static const Template pane{
      "GlassPane", [](Node& node) {
        const Vec3 size{3.8f, 2, 0.05f}, middle{0, 1.25f, 0};
        // The mesh and the collider are made from the same size and middle; the pane hangs 0.25
        // above the ground.
        Show(node.SetLayer(SmallLayer),
             CachedMesh("map/pane", [&](MeshBuilder& m) { m.Paint(Sky.WithAlpha(0.3f)).Box(middle, size); }),
             materials::Glass());
        node.Add<BoxCollider>(size, middle).SetTrigger();
        AddSound(node, {}, {.Range = 60});
        auto& glass = node.Add<BreakableGlass>();
        glass.Replacements = {Shards()};
        glass.ShatterSoundClips = {sounds::Shatter()};
      }};
  return pane;
}

const Template& Buoy() {
  static const Template buoy{
      "Buoy", [](Node& node) {
        Show(node.SetLayer(MediumLayer), CachedMesh("map/buoy", [](MeshBuilder& m) {
               // The profile starts below zero so that the hull reaches under the waterline. Band
               // 3, from 1.5 to 2.1, is the white one.
               m.Lathe({{0.7f, -0.3f}, {0.95f, 0.45f}, {0.45f, 0.7f}, {0.3f, 1.5f}, {0.2f, 2.1f}, {0, 2.6f}}, 8,
                       [&](int band, int) { m.Paint(band == 3 ? White : Red, finish::Satin); });
             }));
        node.Tag = Tag::NoDamage;
        node.Add<SphereCollider>(0.8f, Vec3::Up * 0.9f);
        auto& body = node.Add<Body>();
        body.Mass = 12;
        body.Drag = 1.2f;
        // Without gravity and with its height and rotation frozen, the body can only slide across
        // the water, where drag slows it down. Dropping either setting would let it sink or tip
        // over.
        body.UseGravity = false;
        body.FrozenAxes = FrozenY | FrozenRotation;
        node.Add<BuoySpring>().SetEnabled(false);
        node.Add<DistanceMedium>().isDelaiDesactive = false;
        Node& top = node.AddChild("Light", {0, 2.7f, 0});
        AddFlare(top, Yellow, 2.5f);
        auto& pulse = top.Add<FlareLerp>();
        pulse.col2 = 1;
        pulse.Hz = 2.5f;
      }};
  return buoy;
}

const Template& WarningLight() {
  static const Template light{
      "WarningLight", [](Node& node) {
        // In an assignment the right side is evaluated first, so the flare is on the node before
        // the component that refers to it.
        node.SetLayer(ExtraLayer).Add<LightClignotement>().myLens = AddFlare(node, {1, 0.15f, 0.1f}, 7);
      }};
  return light;
}

Template Barrier(float roadWidth) {
  return {"Barrier", [roadWidth](Node& node) {
            // The trigger spans the road and reaches 15 to either side along it, so a vehicle is
            // noticed well before the arm.
            node.SetLayer(MediumLayer).Add<BoxCollider>(Vec3{roadWidth, 3, 30}, Vec3::Up * 1.8f).SetTrigger();
            node.Add<DistanceObject>();
            AddSound(node, sounds::Servo(), {.Range = 60});
            // The post stands half a unit outside the left edge, turned so that its +Z, along
            // which the arm is modelled, points across the road. For a width of 10 it stands at
            // -5.5 and the arm ends at 4.5.
            Node& post = node.AddChild("Post", {-roadWidth / 2 - 0.5f, 0, 0}, Quat::Yaw(90));
            Show(post, CachedMesh("map/barrier post", [](MeshBuilder& m) {
                   m.Paint(Yellow, finish::Satin).BevelBox({0, 0.6f, 0}, {0.5f, 1.2f, 0.5f}, 0.06f);
                 }));
            auto& barrier = node.Add<PassageBarrier>();
            // The arm is a node of its own with its hinge at the origin, so turning that node
            // swings it about the post.
            barrier.Barriere = post.AddChild("Arm", {0, 1, 0});
            Show(*barrier.Barriere, BarrierArm(roadWidth));
            // The light starts hidden.
            barrier.LightFlare = post.AddChild("Light", {0, 1.35f, 0}).SetActive(false);
            AddFlare(*barrier.LightFlare, Orange, 1.5f);
          }};
}

MeshPtr BarrierArm(float length) {
  // The length is part of the cached name, or every road would get the arm of the first width
  // asked for.
  return CachedMesh(Format("map/arm {}", length), [&](MeshBuilder& m) {
    // An odd number of stripes makes both ends red.
    constexpr int Stripes = 7;
    for (int i = 0; i < Stripes; ++i)
      m.Paint(i % 2 ? White : Red).Box({0, 0, (i + 0.5f) * length / Stripes}, {0.1f, 0.18f, length / Stripes});
  });
}

const Template& SpeedCamera() {
  static const Template camera =
      Loose("SpeedCamera", {.Weight = 70, .Layer = MediumLayer, .Post = {0.4f, 3.4f, 0.4f}}, [](MeshBuilder& m) {
        m.Paint(Steel)
            .Cylinder({}, {0, 2.7f, 0}, 0.1f, 6)
            .Paint(Yellow, finish::Satin)
            .BevelBox({0, 3.05f, 0}, {0.7f, 0.8f, 0.7f}, 0.08f);
        m.Paint(Glass, finish::Glass).Disc({0, 3.15f, 0.36f}, Vec3::Forward, 0.18f, 8);
      });
  return camera;
}

const Template& WindSock() {
  static const Template sock{
      "WindSock", [](Node& node) {
        Show(node.SetLayer(MediumLayer), CachedMesh("map/wind sock", [](MeshBuilder& m) {
               m.Paint(White).Cylinder({}, {0, 7, 0}, 0.09f, 5);
               for (int i = 0; i < 5; ++i) {
                 // Points on a drooping curve: y falls from 6.6 at n = 0 to 5.85 at n = 5, while z
                 // reaches 3.5. Each cone ends at the next one's start with the same radius, 0.48
                 // after the first, so the sock has no steps.
                 const auto at = [](float n) { return Vec3{0, 6.6f - n * n * 0.03f, n * 0.7f}; };
                 m.Paint(i % 2 ? White : Orange).Cone(at(i), at(i + 1), 0.55f - i * 0.07f, 0.48f - i * 0.07f, 7);
               }
             }));
        node.Add<SinRotate>().DistX = 14;
        node.Add<DistanceObject>();
      }};
  return sock;
}

const Template& RadarDish() {
  static const Template dish{"RadarDish", [](Node& node) {
                               // Mast and dish are one mesh and turn together; the mast stands on
                               // the axis, so it stays in place.
                               Show(node.SetLayer(LargeLayer), CachedMesh("map/radar", [](MeshBuilder& m) {
                                      m.Paint(Steel)
                                          .Cylinder({}, {0, 1.4f, 0}, 0.3f, 6)
                                          .Paint(Orange)
                                          .Ellipsoid({0, 2, 0.2f}, {3, 0.9f, 0.3f}, 8);
                                    }));
                               node.Add<RotationModel>().speed = 90;
                               node.Add<DistanceRunway>();
                             }};
  return dish;
}

void LightPool(Lot& lot, Vec2 center, float radius) {
  // Floor takes the full size, hence twice the radius. The 0.06 keeps the glow clear of the
  // ground.
  lot.Mesh(Batch::Glow)
      .Paint({1, 0.75f, 0.42f, 0.55f}, finish::NightLit)
      .Floor({center.x, 0.06f, center.y}, Vec2{2, 2} * radius);
}

void Lamp(Lot& lot, Vec2 at, float turn) {
  lot.Prop(StreetLamp(), {at.x, 0, at.y}, turn);
  // The pool lies 4 out from the post, on the side the arm points to.
  LightPool(lot, at + DirectionOf(turn).XZ() * 4, 12);
}

void BusShelter(Lot&& lot) {
  MeshBuilder& m = lot.Mesh(Batch::Detail);
  m.Paint(Teal, finish::Satin).Box({0, 2.5f, 0.6f}, {4.4f, 0.14f, 1.7f});
  // The same box as the roof above; change the two together.
  lot.Sight({0, 2.43f, 0.6f}, {4.4f, 0.14f, 1.7f});
  m.Paint(Charcoal).Mirrored([&] { m.Block({2, 0, 0}, {0.1f, 2.45f, 0.1f}); });
  // The pane reaches 1.9 to each side and so fits between the posts, whose inner faces are at
  // 1.95.
  lot.Prop(GlassPane());
}

void ParkedCar(Lot&& lot) {
  constexpr int Looks = 8;
  // The look is drawn while the lot is furnished and then captured, so the template always gives
  // the same car.
  lot.Prop({"ParkedCar", [look = lot.Luck.Int(0, Looks)](Node& node) {
              const VehicleModel& model = CarModel(EverydayCar(look));
              const MeshPtr& whole = model.Whole;
              MeshView& view = Show(node.SetLayer(MediumLayer), whole);
              view.Materials.push_back(materials::Glass());
              // Beyond CoarseFrom the simpler mesh stands in for the whole one.
              view.Farther = {{CoarseFrom, model.Coarse}};
              node.Add<BoxCollider>(whole->Box.Size(), whole->Box.Centre());
            }});
}

// Draws in whatever paint the builder holds. The width goes inwards from the radius, and each quad
// ends at the angle where the next begins, so the ring closes.
void Circle(MeshBuilder& m, const Vec3& center, float radius, float width) {
  constexpr int Sides = 20;
  for (int i = 0; i < Sides; ++i) {
    const Vec3 a = DirectionOf(360.f * i / Sides), b = DirectionOf(360.f * (i + 1) / Sides);
    m.Quad(center + a * (radius - width), center + a * radius, center + b * radius, center + b * (radius - width));
  }
}

void Helipad(Lot&& lot, float radius) {
  lot.Mesh(Batch::Marking).Paint(Color::Hex(0x3F5A58), Pattern::Grain).Disc(Vec3::Up * PaintLift, Vec3::Up, radius, 20);
  MeshBuilder& m = lot.Mesh(Batch::Paint);
  // The marks are laid out for a radius of 9, where unit is 1, and scale from there. The
  // crossbar's half length of 1.6 overlaps the uprights, which begin at 1.55.
  const float y = PaintLift * 2, unit = radius / 9;
  Circle(m.Paint(Yellow, finish::NightLit), {0, y, 0}, radius * 0.88f, 0.5f * unit);
  m.Paint(White).Floor({0, y, 0}, Vec2{3.2f, 0.9f} * unit).Mirrored([&] {
    m.Floor({2 * unit, y, 0}, Vec2{0.9f, 7} * unit);
  });
}

void ParkingBay(Lot&& lot) {
  MeshBuilder& m = lot.Mesh(Batch::Paint).Paint(White);
  // A line at the back and one down each side; the +Z end stays open.
  m.Floor({0, PaintLift * 2, -3.2f}, {4.6f, 0.15f}).Mirrored([&] { m.Floor({2.3f, PaintLift * 2, 0}, {0.15f, 6.4f}); });
}

void Container(Lot&& lot) {
  constexpr Color Liveries[] = {Red, Blue, Orange, Teal, Rust, Green, Silver, Yellow};
  const Vec3 size{2.5f, 2.6f, 12};
  // The height goes into the seed, so that containers stacked on lots with equal luck can still
  // differ: heights of 2.6 and 5.2 add 3 and 5.
  Dice luck(lot.Luck.Next() + RoundToInt(lot.Where.Position.y));
  lot.Mesh(Batch::Building).Paint(luck.Pick(Liveries).Shaded(0.9f), Pattern::Corrugated).Block({}, size);
  lot.Solid({}, size);
}

void Fence(Lot& lot, Vec2 from, Vec2 to, float height, const Color& color, Pattern pattern) {
  const Vec2 middle = (from + to) / 2, along = to - from;
  // The run's own Z lies along the fence. The two ends must be apart, since the length sets the
  // number of posts and that number is a divisor below.
  Lot run = lot.At(middle.x, middle.y, HeadingOf({along.x, 0, along.y}));
  const float length = along.Length();
  // The panel starts half a unit below ground, to close gaps where the ground dips, and its top
  // still ends at height.
  run.Mesh(Batch::Building).Paint(color, pattern).Block({0, -0.5f, 0}, {0.2f, height + 0.5f, length});
  // Bays are at most 9 long: a fence of 20 gets 3 bays and 4 posts, at -10, -3.33, 3.33 and 10.
  const int posts = CeilToInt(length / 9);
  for (int i = 0; i <= posts; ++i)
    run.Mesh(Batch::Detail)
        .Paint(color.Shaded(0.8f))
        .Block({0, 0, length * i / posts - length / 2}, {0.4f, height + 0.2f, 0.4f});
  run.Solid({}, {0.3f, height, length});
}

}  // namespace content::fixtures
