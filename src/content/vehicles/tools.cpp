/*
 * Builds what a helicopter or an aircraft carries: a magnet and a bucket on chains, a water tank,
 * a rocket pod and a ladder, and also the loads for the magnet and the rockets that are fired.
 * AddChain hangs the magnet and the bucket from a kinematic top through links jointed one to the
 * next, so physics alone makes them swing. In the space of those two tools the hook is at 0 and
 * the underside at -ToolHeight, and their meshes, colliders and triggers all count on it.
 */
#include "content/vehicles/tools.h"

#include "content/kit/effects.h"
#include "content/sounds/common_sounds.h"
#include "content/vehicles/rigging.h"
#include "content/vehicles/vehicle_sounds.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/marks.h"
#include "game/core/layers.h"

namespace content {

using namespace rigging;

namespace {

constexpr int Links = 3;
constexpr float ToolHeight = 1.3f;      // metres from its hook to its underside
constexpr float TopLinkHeight = 1.05f;  // above the skids
// Hanging straight, the tool's underside is ToolDrop below the skids. For a drop of 4, a link is
// (4 + 1.05 - 1.3) / 3 = 1.25 long, and 1.05 - 3 * 1.25 - 1.3 = -4. ToolDrop must be more than
// 0.25, or the links would have no length.
constexpr float LinkLength = (ToolDrop + TopLinkHeight - ToolHeight) / Links;

// Hangs the node from `above` by a ball joint. The inertia is set by hand to the mass about every
// axis, so it does not depend on the shape of the tool.
Body& AddSwingingBody(Node& node, float mass, Body& above) {
  Body& body = node.Add<Body>();
  body.Mass = mass;
  body.Drag = 0.45f;
  body.AngularDrag = 4;
  body.SetInertia(Vec3::One * mass);
  node.Add<BallJoint>().Connect(above);
  return body;
}

/// A chain with the tool's node at its end, whose origin is the hook. It is laid out sideways, since the helicopter
/// stands on the ground when it is hung on.
template <class Tool>
Tool& AddChain(Node& parent, std::string name) {
  Node& root = parent.AddChild(name + "Chain").SetLayer(HeliToolLayer);
  const Vec3 start = Vec3::Up * 0.5f;
  Node& top = root.AddChild("Top", start);
  // The top is kinematic, so the weight of the chain cannot pull it down. It holds the rest up and
  // goes only where it is moved.
  Body* above = &top.Add<Body>().SetKinematic(true);
  above->SetInertia(Vec3::One);
  const MeshPtr cable = CachedMesh("cable", [](MeshBuilder& m) {
    m.Paint(palette::Charcoal, finish::Satin)
        .Cylinder({}, Vec3::Right * LinkLength, 0.035f, 5)
        .Paint(palette::Yellow)
        .Sphere(Vec3::Right * LinkLength, 0.08f, 6);
  });
  // `above` moves on with each pass, so every link hangs from the one before it and the tool from
  // the last. A link's origin is its upper joint, at the end of the previous link, and its centre
  // of mass is halfway along.
  for (int i = 0; i < Links; ++i) {
    Node& link = root.AddChild("Link", start + Vec3::Right * (LinkLength * i));
    Show(link, cable);
    above = &AddSwingingBody(link, 5, *above);
    above->SetCentreOfMass(Vec3::Right * (LinkLength / 2));
  }
  // With its hook level with the top link, the tool would reach 1.3 - 1.05 = 0.25 below the skids
  // and into the ground. It is raised by just that much.
  Node& node = root.AddChild(std::move(name),
                             start + Vec3::Right * (LinkLength * Links) + Vec3::Up * (ToolHeight - TopLinkHeight));
  // The centre of mass is 1.3 * 0.75 = 0.975 below the hook, so the tool swings back upright.
  AddSwingingBody(node, 10, *above).SetCentreOfMass(Vec3::Down * (ToolHeight * 0.75f));
  Tool& tool = node.Add<Tool>();
  tool.firstJoin = top;
  return tool;
}

// A short stem from the hook and three legs, 120 degrees apart, that end `radius` out and `drop`
// down, which should match the top of the tool's own shape.
void Bridle(MeshBuilder& m, float radius, float drop) {
  m.Paint(palette::Charcoal).Beam({}, Vec3::Down * 0.3f, 0.06f);
  for (int i = 0; i < 3; ++i) m.Beam(Vec3::Down * 0.2f, DirectionOf(120.f * i) * radius + Vec3::Down * drop, 0.035f);
}

// Gives the bucket and the tank the same pouring effect and sounds. The effect is turned to fall
// straight down and waits to be played. audioGetWaterIdle uses the same rush of water, told apart
// by its lower pitch and volume.
void AddPouring(Node& node, WaterLoad& load, Vec3 outlet, float size) {
  ParticleEmitter& fall = effects::Waterfall(node.AddChild("Waterfall", outlet, Quat::Euler(90, 0, 0)), size);
  fall.PlayOnEnable = false;
  load.WaterFall = fall;
  load.audioWaterfall = AddVoice(node, sounds::WaterRush(), {.Volume = 0.7f, .Loop = true});
  load.audioGetWaterIdle = AddVoice(node, sounds::WaterRush(), {.Volume = 0.5f, .Loop = true});
  load.audioGetWaterIdle->Pitch = 0.6f;
}

// The rockets on the rack and those in flight share this mesh, so a fired one looks the same. The
// nose points along +z and the tail ends at -0.7.
MeshPtr RocketMesh() {
  return CachedMesh("helicopter rocket", [](MeshBuilder& m) {
    m.Paint(palette::White, finish::Gloss)
        .Cylinder({0, 0, -0.7f}, {0, 0, 0.5f}, 0.1f, 8)
        .Paint(palette::Red, finish::Gloss)
        .Cone({0, 0, 0.5f}, {0, 0, 0.85f}, 0.1f, 0.01f, 8);
    m.Box({0, 0, -0.6f}, {0.44f, 0.02f, 0.22f}).Box({0, 0, -0.6f}, {0.02f, 0.44f, 0.22f});
  });
}

}  // namespace

Aimant& AddMagnet(Node& parent) {
  Aimant& magnet = AddChain<Aimant>(parent, "Magnet");
  Node& node = magnet.Object();
  Show(node, CachedMesh("magnet", [](MeshBuilder& m) {
         Bridle(m, 0.6f, 0.9f);
         // The six points make five segments from the top's centre to the underside's: 0 and 1 are
         // the red lid, 2 the striped upright rim, 3 and 4 steel. The number of sides must stay
         // even for yellow and black to alternate all the way round.
         m.Lathe({{0, -0.82f}, {0.55f, -0.85f}, {0.85f, -1}, {0.85f, -1.18f}, {0.85f, -ToolHeight}, {0, -ToolHeight}},
                 14, [&](int segment, int side) {
                   m.Paint(segment < 2
                               ? palette::Red
                               : (segment == 2 ? (side % 2 ? palette::Yellow : palette::Black) : palette::Steel),
                           finish::Satin);
                 });
       }));
  // The box is centred 1.05 below the hook and 0.5 high, so it runs from -0.8 to -1.3 and ends
  // flush with the underside.
  node.Add<BoxCollider>(Vec3{1.5f, 0.5f, 1.5f}, Vec3::Down * (ToolHeight - 0.25f)).Friction = 0.2f;
  node.AddChild("Reach").Add<SphereCollider>(3.f, Vec3::Down * ToolHeight).SetTrigger();
  AddSound(node, sounds::MetalHit());
  return magnet;
}

Bucket& AddBucket(Node& parent) {
  Bucket& bucket = AddChain<Bucket>(parent, "Bucket");
  Node& node = bucket.Object();
  Show(node, CachedMesh("bucket", [](MeshBuilder& m) {
         Bridle(m, 0.65f, 0.5f);
         // Segment 0 is the flat disc inside the rim, which is painted as the surface of the
         // water.
         m.Lathe({{0, -0.6f}, {0.62f, -0.6f}, {0.7f, -0.45f}, {0.72f, -0.8f}, {0.45f, -ToolHeight}, {0, -ToolHeight}},
                 12, [&](int segment, int) { m.Paint(segment == 0 ? palette::Sea : palette::Orange, finish::Satin); });
       }));
  node.Add<BoxCollider>(Vec3{1.1f, 0.8f, 1.1f}, Vec3::Down * (ToolHeight - 0.4f)).Friction = 0.2f;
  // It reaches below the bucket, which therefore also fills while it rests on solid water.
  node.AddChild("Mouth").Add<SphereCollider>(1.3f, Vec3::Down * ToolHeight).SetTrigger();
  AddPouring(node, bucket, Vec3::Down * ToolHeight, 1.3f);
  bucket.audioGetWaterStart = AddVoice(node, sounds::Splash(), {.Volume = 0.6f});
  return bucket;
}

BucketAircraft& AddWaterTank(Node& parent) {
  Node& node = parent.AddChild("WaterTank").SetLayer(HeliToolLayer);
  // The tank has no chain. Being kinematic, its body neither falls nor swings and stays with the
  // parent.
  node.Add<Body>().SetKinematic(true);
  node.Add<SphereCollider>(1.5f).SetTrigger();
  BucketAircraft& tank = node.Add<BucketAircraft>();
  AddPouring(node, tank, {0, 0.3f, -1}, 2.4f);
  return tank;
}

WeaponSystem& AddRocketPod(Node& parent) {
  Node& node = parent.AddChild("RocketPod").SetLayer(HeliToolLayer);
  Show(node, CachedMesh("rocket rack", [](MeshBuilder& m) {
         m.Paint(palette::Charcoal, finish::Satin).BevelBox({0, 0.66f, 0.9f}, {4.1f, 0.1f, 0.5f}, 0.03f);
       }));
  WeaponSystem& pod = node.Add<WeaponSystem>();
  // The rockets hang close under the rack, whose lower face is at 0.61, with the tops of their
  // bodies at 0.5 + 0.1 = 0.6.
  const auto hang = [&](float x) -> Node& {
    return Show(node.AddChild("Rocket", {x, 0.5f, 1}), RocketMesh()).Object();
  };
  pod.m1 = hang(-1.9f);
  pod.m2 = hang(1.9f);
  pod.m3 = hang(-1.45f);
  pod.m4 = hang(1.45f);
  pod.RocketT = RocketTemplate();
  pod.ViseurPos = node.AddChild("Sight");
  const MeshPtr sight = CachedMesh("rocket sight", [](MeshBuilder& m) {
    m.Paint(palette::Lime.WithAlpha(0.85f)).Torus({}, Vec3::Forward, 1.3f, 0.08f, 20, 3);
    // Four bars cross the ring at quarter turns, each from 1.3 - 0.55 = 0.75 to 1.85 out, which
    // leaves the middle open for the target.
    for (int i = 0; i < 4; ++i) m.At({}, {0, 0, 90.f * i}, [&] { m.Box({1.3f, 0, 0}, {1.1f, 0.14f, 0.02f}); });
  });
  // OnTop keeps the sight visible in front of whatever lies between. The material is static, so it
  // is set up once and shared by all pods.
  static const MaterialPtr throughEverything = [] {
    const MaterialPtr material = materials::Tinted(Color::White, materials::Translucent());
    material->OnTop = true;
    return material;
  }();
  Show(*pod.ViseurPos, sight, throughEverything).CastsShadow = false;
  return pod;
}

Ladder& AddLadder(Node& parent, Node& attach) {
  Node& node = parent.AddChild("Ladder");
  AddSound(node, {});
  Ladder& ladder = node.Add<Ladder>();
  ladder.Target = attach;
  ladder.treuilDebut = sounds::Motor();
  ladder.treuilFin = sounds::Latch();
  // The template copies HeightLadder at this point, so a later change to the ladder does not reach
  // its segments. The rung mesh is cached under one name as well, so all ladders have to use the
  // same length.
  ladder.LadderRigged = {
      "Rung", [length = ladder.HeightLadder](Node& segment) {
        Body& body = segment.SetLayer(HeliToolLayer).Add<Body>().SetKinematic(true);
        body.Mass = 2;
        body.Drag = 0.6f;
        body.AngularDrag = 3;
        body.SetInertia(Vec3::One * 2);
        // The collider is on the rung, at 0.8 of the segment's length, while the rails run the
        // full length to meet those of the next segment.
        segment.Add<SphereCollider>(0.06f, Vec3::Down * (length * 0.8f));
        segment.Add<HingeJoint>();
        Show(segment, CachedMesh("ladder rung", [=](MeshBuilder& m) {
               m.Paint(palette::Orange).Box(Vec3::Down * (length * 0.8f), {0.46f, 0.04f, 0.05f});
               m.Paint(palette::Cream).Mirrored([&] { m.Beam({0.22f, 0, 0}, {0.22f, -length, 0}, 0.025f); });
             }));
      }};
  return ladder;
}

CanMagnet& AddMagnetLoad(Node& node, MeshPtr shape) {
  node.SetLayer(LooseLayer).Tag = Tag::Aimant;
  // The load starts kinematic, so it rests where it was placed and is not knocked about.
  Body& body = node.Add<Body>().SetKinematic(true);
  body.Mass = 80;
  body.Drag = 0.3f;
  body.AngularDrag = 2;
  // The collider takes the mesh's box, so `shape` must not be null. This has to come before
  // `shape` is moved into Show.
  node.Add<BoxCollider>(shape->Box.Size(), shape->Box.Centre());
  AddSound(node, {}, {.Range = 120});
  CanMagnet& load = node.Add<CanMagnet>();
  load.meshColor = Show(node, std::move(shape));
  load.clipGround = sounds::Thud();
  load.clipWater = sounds::Splash();
  return load;
}

Template RocketTemplate() {
  return {"Rocket", [](Node& node) {
            node.SetLayer(HeliToolLayer).Tag = Tag::Rocket;
            Body& body = node.Add<Body>();
            // Without gravity and with its rotation frozen, the rocket flies straight and keeps
            // its heading.
            body.UseGravity = false;
            body.FrozenAxes = FrozenRotation;
            node.Add<SphereCollider>(0.3f);
            Show(node, RocketMesh());
            // The flare and the smoke start 0.9 behind the centre, just past the tail at 0.7.
            // AddFlare leaves a flare dark, so it is lit here.
            AddFlare(node, Vec3::Back * 0.9f, palette::Orange, 1.8f).Brightness = 1;
            Trail& smoke = node.AddChild("Smoke", Vec3::Back * 0.9f).Add<Trail>();
            smoke.Time = 0.9f;
            smoke.StartWidth = 0.25f;
            smoke.EndWidth = 1.4f;
            smoke.StartColor = Color::White.WithAlpha(0.7f);
            smoke.MinDistance = 2;
            AddSound(node, sounds::RocketLaunch(), {.PlayOnEnable = true, .Range = 400});
            // The blast is a template of its own, so it is not tied to the rocket's node and
            // removes itself.
            node.Add<Rocket>().rocketExplosion = ExplosionTemplate(5);
          }};
}

}  // namespace content
